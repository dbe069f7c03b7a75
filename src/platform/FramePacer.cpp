#include "platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

double secondsSince(Uint64 counter) {
  return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

void FramePacer::restart() {
  lastCounter_ = SDL_GetPerformanceCounter();
  accumulated_ = 0;
  stepTimes_.clear();
  rateSince_ = SDL_GetTicks64();
}

void FramePacer::tick() {
  const Uint64 now = SDL_GetPerformanceCounter();
  double dt = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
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
  return std::max(0.0, kStepSeconds - accumulated_ - secondsSince(lastCounter_));
}

double FramePacer::countStep() {
  const Uint64 now = SDL_GetTicks64();
  stepTimes_.push_back(now);
  while (!stepTimes_.empty() && stepTimes_.front() + 1000 <= now) stepTimes_.pop_front();
  return now - rateSince_ >= 1000 ? static_cast<double>(stepTimes_.size()) : 0;
}

}  // namespace plat
