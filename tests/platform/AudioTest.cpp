// The mixer on SDL's audio drivers: what reaches the device when the game
// asks for sound, and that a missing device changes nothing for the game.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/Audio.h"
#include "platform/Preparation.h"

namespace {

using Kind = eng::SoundCommand::Kind;

// What the device was handed, as 16-bit samples (the mixer asks for them),
// up to `limit` of them.
struct Capture {
  explicit Capture(size_t limit = SIZE_MAX) : limit(limit) {}
  std::mutex lock;
  std::vector<std::int16_t> samples;
  size_t limit;
  static void SDLCALL post(void* self, Uint8* stream, int len) {
    auto* c = static_cast<Capture*>(self);
    std::lock_guard<std::mutex> hold(c->lock);
    const size_t n = std::min(static_cast<size_t>(len) / sizeof(std::int16_t), c->limit - c->samples.size());
    const size_t at = c->samples.size();
    c->samples.resize(at + n);
    std::memcpy(c->samples.data() + at, stream, n * sizeof(std::int16_t));
  }
  size_t size() {
    std::lock_guard<std::mutex> hold(lock);
    return samples.size();
  }
};

// The mixer's device, mixed offline: SDL's disk driver writing to nowhere
// with no delay, so a second of sound is made as fast as the machine can and
// no clock paces it. Commands are given with the device held, so they take
// effect at the start of the next buffer, where a capture begins; what is
// captured is the same however busy the machine is. The waits below only
// guard against a device that never mixes.
class OfflineDevice {
 public:
  OfflineDevice() {
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  }
  ~OfflineDevice() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  // The device SDL_mixer opened (the only one open).
  static SDL_AudioDeviceID device() {
    for (SDL_AudioDeviceID id = 1; id < 64; ++id)
      if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
    return 0;
  }
  // Runs `fn` between two buffers of the mix.
  template <class F>
  static void between(F fn) {
    const SDL_AudioDeviceID id = device();
    SDL_LockAudioDevice(id);
    fn();
    SDL_UnlockAudioDevice(id);
  }
  static bool waitFor(Capture& c, size_t n) {
    for (int i = 0; c.size() < n && i < 60000; ++i) SDL_Delay(1);
    return c.size() >= n;
  }
  // Until every channel is halted (a stopped sound is halted once its fade is through).
  static void waitForQuiet() {
    for (int i = 0; Mix_Playing(-1) > 0 && i < 60000; ++i) SDL_Delay(1);
  }
};

class MixerTest : public ::testing::Test {
 protected:
  void TearDown() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
  assets::Catalogue catalogue_ = assets::makeCatalogue();
};

TEST_F(MixerTest, WithoutADeviceEverythingIsQuiet) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  plat::Mixer mixer(catalogue_);
  EXPECT_FALSE(mixer.open());
  EXPECT_FALSE(mixer.audible());
  mixer.apply({{Kind::Loop, "snd_Music"}, {Kind::Play, "snd_JumpWav"}, {Kind::Stop, "snd_Music"},
               {Kind::StopAll, ""}});
  mixer.pause();
  mixer.resume();
}

// Four goats jumping in the same frame over the music: one jump is heard, and
// the sum stays inside what the device can play.
TEST_F(MixerTest, OneEffectStartedSeveralTimesInAFrameDoesNotClip) {
  OfflineDevice offline;
  plat::Mixer mixer(catalogue_);
  ASSERT_TRUE(mixer.open());
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  ASSERT_EQ(format, AUDIO_S16SYS);
  ASSERT_NE(OfflineDevice::device(), 0u);

  // The jump lasts 0.34 s: half a second from its start.
  Capture capture(static_cast<size_t>(rate * channels) / 2);
  OfflineDevice::between([&] {
    mixer.apply({{Kind::Loop, "snd_Music"}});
    Mix_SetPostMix(&Capture::post, &capture);
    mixer.apply({{Kind::Play, "snd_JumpWav"},
                 {Kind::Play, "snd_JumpWav"},
                 {Kind::Play, "snd_JumpWav"},
                 {Kind::Play, "snd_JumpWav"}});
    EXPECT_EQ(Mix_Playing(-1), 2);  // the music and one jump
  });
  ASSERT_TRUE(OfflineDevice::waitFor(capture, capture.limit));
  OfflineDevice::between([] { Mix_SetPostMix(nullptr, nullptr); });
  int peak = 0;
  for (std::int16_t s : capture.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_LT(peak, 32767) << "the mix clips";
  EXPECT_GT(peak, 32767 / 3) << "the mix is nearly silent";
}

// The track runs on from its end into its start, so it does not begin on
// silence, and a stop comes at any point of its wave: both ramp instead of
// jumping.
TEST_F(MixerTest, MusicStartsAndStopsWithoutAClick) {
  OfflineDevice offline;
  plat::Mixer mixer(catalogue_);
  ASSERT_TRUE(mixer.open());
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  ASSERT_EQ(format, AUDIO_S16SYS);
  ASSERT_NE(OfflineDevice::device(), 0u);
  const size_t tenthOfASecond = static_cast<size_t>(rate * channels) / 10;

  Capture capture;
  size_t mark = 0;
  OfflineDevice::between([&] { Mix_SetPostMix(&Capture::post, &capture); });
  ASSERT_TRUE(OfflineDevice::waitFor(capture, tenthOfASecond));  // silence first
  OfflineDevice::between([&] {
    mixer.apply({{Kind::Loop, "snd_Music"}});
    mark = capture.size();
  });
  ASSERT_TRUE(OfflineDevice::waitFor(capture, mark + 3 * tenthOfASecond));
  OfflineDevice::between([&] {
    mixer.apply({{Kind::StopAll, ""}});
    mark = capture.size();
  });
  ASSERT_TRUE(OfflineDevice::waitFor(capture, mark + 2 * tenthOfASecond));
  OfflineDevice::between([] { Mix_SetPostMix(nullptr, nullptr); });

  const std::vector<std::int16_t>& s = capture.samples;
  size_t first = 0, last = 0;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] != 0) {
      if (first == 0) first = i;
      last = i;
    }
  ASSERT_GT(first, 0u);
  ASSERT_LT(last + tenthOfASecond, s.size()) << "the music went on after the stop";
  // One percent of full scale at the edges; the track itself is far louder.
  const int quiet = 328;
  int loudest = 0;
  for (size_t i = first; i <= last; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(s[i])));
  EXPECT_GT(loudest, 10 * quiet);
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_LT(std::abs(static_cast<int>(s[first + k])), quiet) << "start, sample " << k;
    EXPECT_LT(std::abs(static_cast<int>(s[last - k])), quiet) << "end, sample " << k;
  }
}

// Made between frames, a track asked for before its job ran waits for that
// job instead of being made on the spot; effects are made when played, and a
// stop before the track is made means it never starts.
TEST_F(MixerTest, ATrackWaitsForItsJobWhereTracksWait) {
  OfflineDevice offline;
  plat::Mixer mixer(catalogue_);
  plat::Preparation preparation;
  const int lane = preparation.addLane();
  mixer.prepare(preparation, lane);
  preparation.runSlice(0);  // the first job: the device opens
  ASSERT_TRUE(mixer.audible());
  ASSERT_NE(OfflineDevice::device(), 0u);

  OfflineDevice::between([&] {
    mixer.apply({{Kind::Loop, "snd_Music"}, {Kind::Play, "snd_JumpWav"}}, true);
    EXPECT_EQ(Mix_Playing(-1), 1) << "only the effect plays";
    EXPECT_TRUE(mixer.waiting());
    mixer.startWaiting(false);
    EXPECT_EQ(Mix_Playing(-1), 1) << "the track is not made yet";
  });
  preparation.finish();  // every sound made
  OfflineDevice::between([&] {
    const int before = Mix_Playing(-1);  // the effect may be over by now
    mixer.startWaiting(false);
    EXPECT_FALSE(mixer.waiting());
    EXPECT_EQ(Mix_Playing(-1), before + 1) << "the track plays once made";
    mixer.apply({{Kind::StopAll, ""}}, true);
  });
  OfflineDevice::waitForQuiet();

  // Stopped while it waits: it never starts, however it is made later.
  plat::Mixer other(catalogue_);
  ASSERT_TRUE(other.open());
  OfflineDevice::between([&] {
    other.apply({{Kind::Loop, "snd_Music"}}, true);
    other.apply({{Kind::Stop, "snd_Music"}}, true);
    EXPECT_FALSE(other.waiting());
    other.apply({{Kind::Loop, "snd_Music"}, {Kind::StopAll, ""}}, true);
    other.startWaiting(true);
    EXPECT_EQ(Mix_Playing(-1), 0);
  });
}

}  // namespace

namespace {

// An effect at the right edge of the screen is heard from the right; the
// music stays in the middle.
TEST_F(MixerTest, EffectsArePannedByWhereTheyHappen) {
  OfflineDevice offline;
  plat::Mixer mixer(catalogue_);
  ASSERT_TRUE(mixer.open());
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  ASSERT_EQ(channels, 2);
  ASSERT_NE(OfflineDevice::device(), 0u);
  // A quarter of a second from where the sound starts, then silence until
  // it is gone, so nothing of it reaches the next capture.
  auto levels = [&](std::vector<eng::SoundCommand> commands) {
    Capture capture(static_cast<size_t>(rate * channels) / 4);
    OfflineDevice::between([&] {
      Mix_SetPostMix(&Capture::post, &capture);
      mixer.apply(commands);
    });
    EXPECT_TRUE(OfflineDevice::waitFor(capture, capture.limit));
    OfflineDevice::between([&] {
      Mix_SetPostMix(nullptr, nullptr);
      mixer.apply({{Kind::StopAll, ""}});
    });
    OfflineDevice::waitForQuiet();
    double left = 0, right = 0;
    for (size_t i = 0; i + 1 < capture.samples.size(); i += 2) {
      left += std::abs(capture.samples[i]);
      right += std::abs(capture.samples[i + 1]);
    }
    return std::pair{left, right};
  };
  eng::SoundCommand jumpRight{Kind::Play, "snd_JumpWav", 1.0};
  const auto [l1, r1] = levels({jumpRight});
  EXPECT_GT(r1, 2 * l1);
  eng::SoundCommand jumpLeft{Kind::Play, "snd_JumpWav", -1.0};
  const auto [l2, r2] = levels({jumpLeft});
  EXPECT_GT(l2, 2 * r2);
  // The channel the right-hand jump used plays the music unpanned: the
  // track's own stereo image leans a little, a leftover pan would lean 2:1.
  const auto [l3, r3] = levels({{Kind::Loop, "snd_Music"}});
  ASSERT_GT(r3, 0) << "the music was not heard";
  EXPECT_GT(l3 / r3, 0.7);
  EXPECT_LT(l3 / r3, 1.4);
}

}  // namespace
