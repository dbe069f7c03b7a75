#pragma once
// A clock for windowed tests: time passes only as the program waits between
// frames, never while it works, so a busy machine runs the same frames.
#include "platform/FramePacer.h"

struct TestClock final : plat::PacerClock {
  double now = 0;
  double seconds() const override { return now; }
  void wait(double s) override { now += s > 0 ? s : 0; }
};
