#pragma once
// The last stage of the mix: a make-up gain, then a look-ahead peak limiter
// that keeps every sample under the ceiling. The voices are summed with room
// to spare (see Mixer), so this is where the mix gets its loudness back
// without ever reaching full scale. No SDL here: it works on plain 16-bit
// interleaved frames, so tests can feed it any mix.
#include <cstdint>
#include <cstddef>
#include <vector>

namespace plat {

class Limiter {
 public:
  struct Settings {
    double makeupGain = 1.0;
    double ceiling = 0.891;          // of full scale (-1 dBFS)
    double lookAheadSeconds = 0.0015;
    double releaseSeconds = 0.12;
  };

  Limiter(int sampleRate, int channels, Settings settings);

  // Limits `frames` interleaved frames in place. The output lags the input by
  // the look-ahead.
  void process(std::int16_t* samples, size_t frames);

  int channels() const { return channels_; }
  // Ceiling as a sample value.
  int ceilingSample() const { return ceilingSample_; }

 private:
  int channels_;
  Settings settings_;
  int ceilingSample_;
  size_t lookAhead_;      // frames
  double attackStep_;     // most the gain falls per frame, as a fraction of the way
  double releaseCoeff_;
  double gain_ = 1.0;
  // Delay line of gained-up frames, and the gain each needs.
  std::vector<double> delay_;
  std::vector<double> need_;
  size_t head_ = 0;
};

}  // namespace plat
