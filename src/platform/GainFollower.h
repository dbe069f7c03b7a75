#pragma once
// One voice's gain on its way to a level (the pause's fade): it moves at a
// fixed slope, sample by sample, so a change of level never clicks. No SDL
// here: it works on plain 16-bit interleaved frames, so tests can feed it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace plat {

class GainFollower {
 public:
  // From `gain` now; a full swing (0 to 1) takes `seconds`.
  GainFollower(int sampleRate, int channels, double seconds, float gain = 1)
      : channels_(channels),
        gain_(gain),
        step_(static_cast<float>(1.0 / std::max(1.0, sampleRate * seconds))) {}

  void process(std::int16_t* samples, size_t frames, float target) {
    if (gain_ == 1 && target == 1) return;
    for (size_t i = 0; i < frames; ++i) {
      if (gain_ < target)
        gain_ = std::min(target, gain_ + step_);
      else if (gain_ > target)
        gain_ = std::max(target, gain_ - step_);
      for (int c = 0; c < channels_; ++c) {
        std::int16_t& v = samples[i * static_cast<size_t>(channels_) + static_cast<size_t>(c)];
        v = static_cast<std::int16_t>(std::lround(v * gain_));
      }
    }
  }
  float gain() const { return gain_; }

 private:
  int channels_;
  float gain_;
  float step_;
};

}  // namespace plat
