// The sound procedures, MusicLoop, and the synthesised sounds themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/audio/SynthKit.h"
#include "core/Procedures.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;
using Kind = eng::SoundCommand::Kind;

// Counts the requests to loop a sound, not whether it is playing. A track left running across two
// MusicLoop calls gives 1 and a restarted one gives 2, which isPlaying alone can't tell apart.
int loops(TestWorld& w, const std::string& name) {
  int n = 0;
  for (const auto& c : w.sound().history())
    if (c.kind == Kind::Loop && c.name == name) ++n;
  return n;
}

// Each case runs twice in a world of its own, unmuted and then muted, so no sound or setting
// carries over. A case with a null sound expects an empty history in both runs.
TEST(Effects, EachProcedurePlaysItsSoundUnlessMuted) {
  struct Case {
    const char* what;
    std::function<void(eng::Game&)> proc;
    double skin;
    const char* sound;  // nullptr: none
  };
  const std::vector<Case> cases = {
      {"MenuClick", MenuClick, 0, "snd_MenuClick"},
      {"MenuClick_V2", MenuClick_V2, 0, "snd_ClickWav"},
      {"JetPackPickup", [](eng::Game& g) { JetPackPickup(g); }, 0, "snd_JetpackPickup"},
      {"jump, goat", [](eng::Game& g) { JumpSounds(g); }, 0, "snd_JumpWav"},
      {"jump, dog", [](eng::Game& g) { JumpSounds(g); }, 1, "snd_WhiskeyDogLand"},
      {"jump, bike", [](eng::Game& g) { JumpSounds(g); }, 2, "snd_BikeJump"},
      {"jump, unknown skin", [](eng::Game& g) { JumpSounds(g); }, 3, nullptr},
      {"death, goat", [](eng::Game& g) { DeathSounds(g); }, 0, "snd_DeathWav"},
      {"death, dog", [](eng::Game& g) { DeathSounds(g); }, 1, "snd_WhiskyDogDie"},
      {"death, bike", [](eng::Game& g) { DeathSounds(g); }, 2, "snd_BikeCrash"},
      {"death, unknown skin", [](eng::Game& g) { DeathSounds(g); }, -1, nullptr},
  };
  for (const Case& c : cases) {
    for (double mute : {0.0, 1.0}) {
      TestWorld w;
      w.enter("rm_MainMenu_Rev");
      w.sound().stopAll();
      // Cleared after stopAll, so that nothing recorded while entering the scene or stopping its
      // sounds is counted against the procedure.
      w.sound().clearHistory();
      w.gs.GoatSkin = c.skin;
      w.gs.SoundMute = mute;
      c.proc(*w.game);
      const auto& h = w.sound().history();
      if (c.sound && mute == 0) {
        // Must be an ASSERT: with an empty history, reading h[0] below would be out of bounds.
        ASSERT_EQ(h.size(), 1u) << c.what;
        EXPECT_EQ(h[0].kind, Kind::Play) << c.what;
        EXPECT_EQ(h[0].name, c.sound) << c.what;
      } else {
        EXPECT_TRUE(h.empty()) << c.what << " mute " << mute;
      }
    }
  }
}

// A world already in the given scene, with its sounds stopped and its history empty, so what a
// test finds there comes from its own calls.
struct MusicFixture {
  TestWorld w;
  explicit MusicFixture(const char* scene = "rm_Scores") {
    w.enter(scene);
    w.sound().stopAll();
    w.sound().clearHistory();
  }
};

TEST(MusicLoop, StartsTheChosenTrackAndKeepsItAcrossCalls) {
  MusicFixture f;
  f.w.gs.GoatSong = 1;
  f.w.gs.SoundMute = 1;  // effects off does not touch the music
  MusicLoop(*f.w.game);
  f.w.step(30);
  MusicLoop(*f.w.game);
  EXPECT_TRUE(f.w.sound().isPlaying("snd_Music_Baahlectronica"));
  // Still 1 after two calls 30 frames apart: the second found the track playing and left it alone.
  EXPECT_EQ(loops(f.w, "snd_Music_Baahlectronica"), 1);

  f.w.gs.GoatSong = 2;  // another choice replaces it
  MusicLoop(*f.w.game);
  EXPECT_FALSE(f.w.sound().isPlaying("snd_Music_Baahlectronica"));
  EXPECT_TRUE(f.w.sound().isPlaying("snd_AlienWalk"));
}

// In this scene two calls in a row ask for the loop twice, where the test above gets a single
// request from the same pattern.
TEST(MusicLoop, BlitzRestartsTheTrackFromTheTop) {
  MusicFixture f("rm_RevolutionMode_v2");
  f.w.gs.GoatSong = 0;
  MusicLoop(*f.w.game);
  MusicLoop(*f.w.game);
  EXPECT_EQ(loops(f.w, "snd_Music"), 2);
  EXPECT_TRUE(f.w.sound().isPlaying("snd_Music"));
}

TEST(MusicLoop, MutedMusicSilencesEverything) {
  MusicFixture f;
  f.w.sound().loop("snd_Music");
  f.w.sound().play("snd_MenuClick");
  f.w.gs.MusicMute = 1;
  MusicLoop(*f.w.game);
  EXPECT_FALSE(f.w.sound().isPlaying("snd_Music"));
  EXPECT_FALSE(f.w.sound().isPlaying("snd_MenuClick"));
  // The one request is the test's own, made before the mute; MusicLoop added none.
  EXPECT_EQ(loops(f.w, "snd_Music"), 1);
}

// The history is cleared after the test starts its track, so an empty one shows that an unknown
// choice neither starts a track nor stops the one playing.
TEST(MusicLoop, UnknownTrackStartsNothing) {
  MusicFixture f;
  f.w.sound().loop("snd_AlienWalk");
  f.w.sound().clearHistory();
  f.w.gs.GoatSong = 3;
  MusicLoop(*f.w.game);
  EXPECT_TRUE(f.w.sound().history().empty());
  EXPECT_TRUE(f.w.sound().isPlaying("snd_AlienWalk"));
}

// Every sound the game plays.
const char* const kEffects[] = {
    "snd_MenuClick",  "snd_ClickWav",     "snd_JumpWav",        "snd_DeathWav",       "snd_LandingWav",
    "snd_BonusWav",   "snd_FruitPickup",  "snd_CornShoot",      "snd_CornHit",        "snd_ExtraLife",
    "snd_JetpackPickup", "snd_BeeHit",    "snd_WhiskeyDogLand", "snd_WhiskyDogDie",   "snd_BikeJump",
    "snd_BikeCrash"};
// In the order of GoatSong: 0, 1 and 2 choose these in the tests above.
const char* const kMusic[] = {"snd_Music", "snd_Music_Baahlectronica", "snd_AlienWalk"};

TEST(SoundAssets, EverySoundSynthesisesCleanlyToItsLength) {
  const assets::Catalogue cat = assets::makeCatalogue();
  std::vector<std::pair<std::string, std::vector<float>>> made;
  // A failed ASSERT in here leaves only this lambda, so the remaining sounds are still checked,
  // but the failed one never reaches made.
  auto check = [&](const char* name, bool music, int rate) {
    const assets::SoundAsset* a = cat.sound(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->music, music) << name;
    EXPECT_GT(a->seconds, 0) << name;
    if (music) {
      EXPECT_GE(a->seconds, 15.0) << name;
    }
    // Lengths are in frames at 60 a second, rounded up so the sound model never ends a sound
    // early: 0.51 s is 30.6 frames and counts as 31.
    EXPECT_EQ(cat.soundLibrary().lengthFrames(name), static_cast<int>(std::ceil(a->seconds * 60))) << name;
    std::vector<float> s = cat.synthesize(name, rate);
    // The music is stereo, left and right interleaved; effects are mono and panned as they play.
    const size_t ch = music ? 2 : 1;
    EXPECT_EQ(a->channels, static_cast<int>(ch)) << name;
    ASSERT_EQ(s.size(), ch * assets::synth::sampleCount(a->seconds, rate)) << name << " at " << rate;
    float peak = 0, biggestStep = 0;
    double sum = 0, mid = 0, side = 0, leftEnergy = 0, rightEnergy = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      // Checked before the peak is taken, since std::max keeps its first argument when the second
      // is NaN and would hide it.
      ASSERT_TRUE(std::isfinite(s[i])) << name << " sample " << i;
      peak = std::max(peak, std::fabs(s[i]));
      sum += s[i];
      // Steps are measured within one channel: in stereo, sample i is set against i - 2, as i - 1
      // belongs to the other side.
      if (i >= ch) biggestStep = std::max(biggestStep, std::fabs(s[i] - s[i - ch]));
      // An odd index completes a pair, with left at i - 1 and right at i.
      if (ch == 2 && i % 2 == 1) {
        leftEnergy += s[i - 1] * s[i - 1];
        rightEnergy += s[i] * s[i];
        mid += (s[i - 1] + s[i]) * (s[i - 1] + s[i]);
        side += (s[i - 1] - s[i]) * (s[i - 1] - s[i]);
      }
    }
    if (music) {
      // A stereo image, yet one that still sounds whole on one speaker: the
      // side is well under the middle.
      const double width = 10 * std::log10(side / mid);
      // Width is a power ratio in decibels. A steady left of 1 and right of 0.5 give a middle of
      // 2.25 and a side of 0.25, about -9.5 dB, which passes. Two identical channels give a side
      // of 0 and minus infinity, which fails here.
      EXPECT_GT(width, -24) << name << " is nearly mono";
      EXPECT_LT(width, -6) << name << " falls apart in mono";
      // Half a decibel lets one side carry about 12% more energy than the other.
      EXPECT_NEAR(10 * std::log10(leftEnergy / rightEnergy), 0, 0.5) << name << " leans to one side";
    }
    EXPECT_LE(peak, 1.0f) << name;
    // No constant offset: it wastes the mix's headroom and thumps when the sound starts or stops.
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.01) << name;
    EXPECT_GT(peak, 0.3f) << name << " is nearly silent";
    if (music) {
      // The loop point is no louder a jump than any step inside the track.
      for (size_t c = 0; c < ch; ++c)
        EXPECT_LE(std::fabs(s[c] - s[s.size() - ch + c]), biggestStep) << name;
    } else {
      // Effects fade out, so being cut off or ending never clicks.
      EXPECT_LT(std::fabs(s.back()), 0.02f) << name;
    }
    // Only one rate is kept, so each sound appears once in the comparison below. The move empties
    // s and has to stay last.
    if (rate == 44100) made.emplace_back(name, std::move(s));
  };
  for (int rate : {44100, 22050}) {
    for (const char* n : kEffects) check(n, false, rate);
    for (const char* n : kMusic) check(n, true, rate);
  }
  // Starting b after a compares each pair once and no sound with itself: 19 sounds make 171 pairs.
  for (size_t a = 0; a < made.size(); ++a)
    for (size_t b = a + 1; b < made.size(); ++b)
      EXPECT_NE(made[a].second, made[b].second) << made[a].first << " sounds like " << made[b].first;
}

// Made a piece at a time, every track's pieces taken in turn with the
// others', each sound comes out as made in one go; a track takes many
// pieces, so no piece holds a whole track, and the longest effects a few.
TEST(SoundAssets, SoundsMadeInPiecesAreThoseMadeInOne) {
  const assets::Catalogue cat = assets::makeCatalogue();
  // One sound in the making: step is called again and again with the same out, adding to it until
  // it returns true.
  struct Making {
    std::string name;
    assets::SynthStep step;
    std::vector<float> out;
    int pieces = 0;
    bool done = false;
  };
  std::vector<Making> all;
  // Goes through the catalogue itself rather than the lists above, so a newly added sound is
  // covered without a change here.
  for (const auto& [name, asset] : cat.sounds()) all.push_back({name, cat.synthesizeInSteps(name, 44100), {}, 0, false});
  // Each round takes one piece of every unfinished sound. A round that finds none left leaves busy
  // false and ends the loop. Taking turns would show up any state that the steps of different
  // sounds wrongly shared.
  for (bool busy = true; busy;) {
    busy = false;
    for (Making& m : all)
      if (!m.done) {
        m.done = m.step(m.out);
        ++m.pieces;
        busy = true;
      }
  }
  for (const Making& m : all) {
    // The samples must match exactly, with no tolerance, so the steps have to do the same
    // arithmetic in the same order as the whole.
    EXPECT_TRUE(m.out == cat.synthesize(m.name, 44100)) << m.name;
    if (cat.sound(m.name)->music) {
      EXPECT_GT(m.pieces, 100) << m.name;
    }
    // Pieces counts calls to step, the last one included.
    if (m.name == "snd_WhiskyDogDie" || m.name == "snd_BikeCrash") {
      EXPECT_GE(m.pieces, 6) << m.name;
    }
  }
}

}  // namespace
