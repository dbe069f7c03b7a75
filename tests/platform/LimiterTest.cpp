// The limiter at the end of the mix: under the ceiling it only adds its
// make-up gain; over it, nothing gets through above -1 dBFS, however many
// sounds pile up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "assets/Catalogue.h"
#include "platform/Audio.h"
#include "platform/GainFollower.h"
#include "platform/Limiter.h"

namespace {

constexpr int kRate = 44100;
const int kMinusOneDb = static_cast<int>(32767 * std::pow(10.0, -1.0 / 20));

plat::Limiter::Settings mixerSettings() {
  plat::Limiter::Settings s;
  s.makeupGain = plat::Mixer::kMakeupGain;
  s.ceiling = plat::Mixer::kCeiling;
  return s;
}

int peakOf(const std::vector<std::int16_t>& s) {
  int peak = 0;
  for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

TEST(Limiter, BelowTheCeilingItOnlyAddsTheMakeUpGain) {
  plat::Limiter limiter(kRate, 2, mixerSettings());
  std::vector<std::int16_t> in(2 * 4410);
  for (size_t f = 0; f < in.size() / 2; ++f) {
    const double v = 12000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(f) / kRate);
    in[2 * f] = static_cast<std::int16_t>(v);
    in[2 * f + 1] = static_cast<std::int16_t>(-v / 2);
  }
  std::vector<std::int16_t> out = in;
  limiter.process(out.data(), out.size() / 2);
  const size_t lag = static_cast<size_t>(std::lround(kRate * mixerSettings().lookAheadSeconds));
  for (size_t i = 0; i + 2 * lag < in.size(); ++i)
    ASSERT_EQ(out[i + 2 * lag], std::lround(in[i] * plat::Mixer::kMakeupGain)) << "sample " << i;
}

// Every effect of the game started together over the loudest track, at the
// mixer's voice levels and panned hard to one side, summed and clipped as the
// device's mixer does; then a full-scale square wave on top.
TEST(Limiter, HoldsAWorstCaseMixUnderMinusOneDbfs) {
  const assets::Catalogue cat = assets::makeCatalogue();
  const size_t frames = kRate * 2;
  std::vector<double> left(frames, 0), right(frames, 0);
  int effects = 0;
  for (const auto& [name, asset] : cat.sounds()) {
    std::vector<float> made = cat.synthesize(name, kRate);
    const double level = (asset.music ? plat::Mixer::kMusicVolume : plat::Mixer::kEffectVolume) / 128.0;
    // Effects start in two waves, so their attacks meet the limiter at different gains.
    const size_t at = asset.music ? 0 : static_cast<size_t>(effects++ % 2) * kRate / 3;
    const auto ch = static_cast<size_t>(asset.channels);
    for (size_t i = 0; i + at < frames && ch * i + ch - 1 < made.size(); ++i) {
      left[i + at] += 32767.0 * level * made[ch * i];
      if (ch == 2) right[i + at] += 32767.0 * level * made[ch * i + 1];
    }
  }
  ASSERT_GT(effects, 10);
  std::vector<std::int16_t> mix(2 * frames);
  for (size_t f = 0; f < frames; ++f) {
    const double square = f > frames * 3 / 4 ? ((f / 50) % 2 ? 32767.0 : -32767.0) : 0.0;
    mix[2 * f] = static_cast<std::int16_t>(std::clamp(left[f] + square, -32768.0, 32767.0));
    mix[2 * f + 1] = static_cast<std::int16_t>(std::clamp(right[f] + square, -32768.0, 32767.0));
  }
  ASSERT_GT(peakOf(mix) * plat::Mixer::kMakeupGain, 32767) << "not a worst case: the gained-up mix would not clip";

  plat::Limiter limiter(kRate, 2, mixerSettings());
  // In device-sized pieces, as the mixer hands them over.
  for (size_t f = 0; f < frames; f += plat::Mixer::kBufferFrames)
    limiter.process(mix.data() + 2 * f, std::min<size_t>(plat::Mixer::kBufferFrames, frames - f));
  EXPECT_LT(peakOf(mix), kMinusOneDb);
  EXPECT_GT(peakOf(mix), kMinusOneDb * 9 / 10) << "the limiter squashed the mix far under its ceiling";
}

}  // namespace

// The pause's fade: a steady signal falls to silence over exactly the fade's
// length in small even steps (no click), and comes back the same way.
TEST(GainFollower, FadesDownAndUpOverItsLengthWithoutASuddenStep) {
  constexpr int kFadeFrames = kRate * 15 / 100;  // 0.15 s
  plat::GainFollower gain(kRate, 2, 0.15);
  std::vector<std::int16_t> down(2 * (kFadeFrames + 100), 16000);
  // In device-sized pieces, as the mixer hands them over.
  for (size_t f = 0; f < down.size() / 2; f += plat::Mixer::kBufferFrames)
    gain.process(down.data() + 2 * f, std::min<size_t>(plat::Mixer::kBufferFrames, down.size() / 2 - f), 0);
  int biggestStep = 0;
  for (size_t i = 2; i < down.size(); ++i) biggestStep = std::max(biggestStep, std::abs(down[i] - down[i - 2]));
  EXPECT_LE(biggestStep, 3) << "a step of a 16000 signal fading over 6615 frames";
  EXPECT_GT(down[2 * (kFadeFrames - 10)], 0) << "silent before the fade's end";
  EXPECT_EQ(down[2 * (kFadeFrames + 1)], 0);
  EXPECT_EQ(gain.gain(), 0);

  std::vector<std::int16_t> up(2 * (kFadeFrames + 100), 16000);
  gain.process(up.data(), up.size() / 2, 1);
  EXPECT_LE(up.front(), 3);
  EXPECT_EQ(up.back(), 16000);
  EXPECT_LT(up[2 * (kFadeFrames / 2)], 9000);
  EXPECT_GT(up[2 * (kFadeFrames / 2)], 7000);
}
