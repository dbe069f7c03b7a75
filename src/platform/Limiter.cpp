#include "platform/Limiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plat {

Limiter::Limiter(int sampleRate, int channels, Settings settings)
    : channels_(std::max(1, channels)),
      settings_(settings),
      ceilingSample_(static_cast<int>(std::floor(32767.0 * settings.ceiling))),
      lookAhead_(std::max<size_t>(1, static_cast<size_t>(std::lround(sampleRate * settings.lookAheadSeconds)))),
      // Most of the way down within the look-ahead, so a peak meets a gain
      // that is already there; the hard stop below catches the rest.
      attackStep_(1.0 - std::exp(-5.0 / static_cast<double>(lookAhead_))),
      releaseCoeff_(1.0 - std::exp(-1.0 / (std::max(1, sampleRate) * std::max(1e-4, settings.releaseSeconds)))),
      delay_(lookAhead_ * static_cast<size_t>(channels_), 0.0),
      need_(lookAhead_, 1.0) {}

void Limiter::process(std::int16_t* samples, size_t frames) {
  const size_t ch = static_cast<size_t>(channels_);
  const double ceiling = ceilingSample_;
  for (size_t f = 0; f < frames; ++f) {
    std::int16_t* frame = samples + f * ch;
    double* slot = &delay_[head_ * ch];
    double peak = 0;
    for (size_t c = 0; c < ch; ++c) {
      // Out goes the frame that came in a look-ahead ago; in comes this one, gained up.
      const double in = frame[c] * settings_.makeupGain;
      const double out = slot[c] * gain_;
      // The gain is nearly always there already; the clamp only trims what
      // the smooth attack left over, so no sample ever passes the ceiling.
      frame[c] = static_cast<std::int16_t>(std::lround(std::clamp(out, -ceiling, ceiling)));
      slot[c] = in;
      peak = std::max(peak, std::abs(in));
    }
    need_[head_] = peak > ceiling ? ceiling / peak : 1.0;
    head_ = (head_ + 1) % lookAhead_;

    // The lowest gain any frame now waiting will need.
    const double target = *std::min_element(need_.begin(), need_.end());
    gain_ += (target - gain_) * (target < gain_ ? attackStep_ : releaseCoeff_);
  }
}

}  // namespace plat
