#include "platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

double realSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

double FramePacer::now() const { return clock_ ? clock_->seconds() : realSeconds(); }

void FramePacer::restart() {
  last_ = now();
  accumulated_ = 0;
  stepTimes_.clear();
  rateSince_ = last_;
}

void FramePacer::tick() {
  const double t = now();
  double dt = t - last_;
  last_ = t;
  // A display at (a multiple of) 60 Hz jitters around whole steps; snap so it runs one a refresh.
  // A frame far shorter than a step is never snapped to nothing, or a display
  // whose presents return at once would stop the game.
  const double steps = dt / kStepSeconds;
  if (std::round(steps) >= 1 && std::abs(steps - std::round(steps)) < 0.02) dt = std::round(steps) * kStepSeconds;
  accumulated_ += dt;
}

void FramePacer::dropBacklog() {
  if (accumulated_ >= kStepSeconds) accumulated_ = 0;
}

double FramePacer::secondsToNextStep(bool vsync, int ranThisFrame) const {
  // Without vsync, or when no step was due (a display faster than 60 Hz, or a
  // hidden window whose presents no longer wait), sleep until the next step
  // is due rather than spin.
  if (vsync && ranThisFrame != 0) return 0;
  return std::max(0.0, kStepSeconds - accumulated_ - (now() - last_));
}

double FramePacer::countStep() {
  const double t = now();
  stepTimes_.push_back(t);
  while (!stepTimes_.empty() && stepTimes_.front() + 1 <= t) stepTimes_.pop_front();
  return t - rateSince_ >= 1 ? static_cast<double>(stepTimes_.size()) : 0;
}

}  // namespace plat
