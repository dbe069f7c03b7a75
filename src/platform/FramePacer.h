#pragma once
// Frame pacing: real time accumulates and is spent in whole fixed 1/60 s
// steps, however fast or slow the display presents; and the measured step
// rate that timers may run at.
#include <SDL.h>

#include <deque>

#include "engine/Game.h"

namespace plat {

// Where the pacer reads the time and the program waits between frames: the
// real clock, or a test's own, which lets time pass only as it is told.
class PacerClock {
 public:
  virtual ~PacerClock() = default;
  // Seconds since some fixed moment.
  virtual double seconds() const = 0;
  // Lets `s` seconds pass before the next frame.
  virtual void wait(double s) = 0;
};

class FramePacer {
 public:
  static constexpr double kStepSeconds = 1.0 / eng::kTargetFps;
  // A stall runs at most this many steps in one display frame, then the backlog is dropped.
  static constexpr int kMaxStepsPerFrame = 5;

  // Starts counting from now, with no time owed: at start and on the return
  // to the foreground, so the time away is never caught up.
  void restart();
  // Adds the real time since the last call.
  void tick();
  // Whether another step is due in this display frame (at most kMaxStepsPerFrame).
  bool stepDue(int ranThisFrame) const {
    return accumulated_ >= kStepSeconds && ranThisFrame < kMaxStepsPerFrame;
  }
  void stepTaken() { accumulated_ -= kStepSeconds; }
  // After the frame's steps: a backlog left is a stall, dropped rather than fast-forwarded.
  void dropBacklog();
  // Without vsync, or when no step was due, the time left until the next step
  // is due, to sleep rather than spin; 0 otherwise.
  double secondsToNextStep(bool vsync, int ranThisFrame) const;

  // The game steps in the last real second, once a full second has been counted; 0 before.
  double countStep();

  // The clock to read from now on (nullptr: the real one); the caller keeps it.
  void useClock(PacerClock* clock) { clock_ = clock; }

 private:
  double now() const;
  PacerClock* clock_ = nullptr;
  double last_ = 0;
  double accumulated_ = 0;
  std::deque<double> stepTimes_;  // the steps in the last real second
  double rateSince_ = 0;
};

}  // namespace plat
