// The tap zones: which input each accepts, when, and for which runner.
#include "RunWorld.h"

namespace {

using run_test::RunOptions;
using run_test::RunWorld;

TEST(Zones, EachZoneOfStagesTwoAndThreeSteersTheRunnerItCovers) {
  RunWorld w({.holes = false});
  w.step();
  auto twoLane = w.all<RevGoat_01_2J_V2>();
  auto twoZones = w.all<TwoFrameTrigger1>();
  ASSERT_EQ(twoZones.size(), 2u);
  // Zones and runners are matched by their order in the scene, so spawning either in a different
  // order would make a tap steer the wrong lane. The count is asserted first because the loop
  // indexes both lists.
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(twoZones[i]->Goat.get(), twoLane[i]);
  auto fourLane = w.all<RevGoat_01_4J1_V2>();
  auto fourZones = w.all<FourFrameTrigger1>();
  ASSERT_EQ(fourZones.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(fourZones[i]->Goat.get(), fourLane[i]);
}

TEST(Zones, ThePressOfATouchJumpsAndItsTapGestureFindsTheRunnerInTheAir) {
  RunWorld w({.holes = false});
  w.step();
  RevGoat_01_V2& goat = *w.first<RevGoat_01_V2>();
  w.tapZoneOf(goat);
  w.step();
  EXPECT_EQ(goat.IsJumping, RevRunner::kRising);
  w.step(5);
  // A tap delivers a press and then a gesture. The press starts the jump, and the gesture must not
  // start or sound a second one while the runner is in the air.
  EXPECT_EQ(w.plays("snd_JumpWav"), 1) << "one jump, one sound";
}

TEST(Zones, NoZoneStartsAJumpWhileTheRunIsPaused) {
  RunWorld w({.holes = false});
  w.step();
  w.gs.Pause = 1;
  RevGoat_01_V2& goat = *w.first<RevGoat_01_V2>();
  w.tapZoneOf(goat);
  w.step(5);
  EXPECT_EQ(goat.IsJumping, RevRunner::kOnGround);
}

TEST(Zones, AZoneJumpsItsRunnerEvenWhenItIsNotInPlay) {
  RunWorld w({.holes = false});
  w.gs.Stage = 2;
  w.step(2);
  // The second runner is still walking in at this point, which the assertion below confirms before
  // the tap.
  RevGoat_01_2J_V2& goat = *w.all<RevGoat_01_2J_V2>()[1];
  ASSERT_EQ(goat.IsFocused, RevRunner::kEntering);
  w.tapZoneOf(goat);
  w.step();
  EXPECT_EQ(goat.IsJumping, RevRunner::kRising);
  EXPECT_EQ(w.all<RevGoat_01_2J_V2>()[0]->IsJumping, RevRunner::kOnGround);
}

// Stage 3 ignores taps in its zones' first 0.2 s, then takes the press on the
// desktop and the tap gesture on Android.
TEST(Zones, StageThreeTakesThePressOnTheDesktopAndTheGestureOnAndroidAfterAFifthOfASecond) {
  struct Case {
    plat::OsKind os;
    bool jumpsOnPress;
  };
  for (const Case c : {Case{plat::OsKind::Windows, true}, Case{plat::OsKind::Android, false}}) {
    RunWorld w({.playIntro = 1, .os = c.os, .holes = false});
    w.step();
    RevGoat_01_4J1_V2& goat = *w.all<RevGoat_01_4J1_V2>()[3];
    // Too early: pressed and lifted within the first 0.2 s.
    w.pressZoneOf(goat);
    // The press and release span only a few frames, well inside the 12 that make up 0.2 s.
    w.step(2);
    w.releaseZoneOf(goat);
    w.step();
    EXPECT_EQ(goat.IsJumping, RevRunner::kOnGround);
    EXPECT_EQ(w.first<FourFrameTrigger1>()->Enabled, 0);

    // Together with the frames already run, this takes the zones past their delay.
    w.step(12);
    ASSERT_EQ(w.first<FourFrameTrigger1>()->Enabled, 1);
    w.pressZoneOf(goat);
    w.step();
    EXPECT_EQ(goat.IsJumping != RevRunner::kOnGround, c.jumpsOnPress);
    // Keeps the finger down a little before lifting it, so that the press and the gesture fall on
    // different frames and each system's trigger can be seen separately.
    w.step(2);
    w.releaseZoneOf(goat);
    w.step();
    EXPECT_NE(goat.IsJumping, RevRunner::kOnGround)
        << "the gesture jumps on Android, finds it jumping on the desktop";
  }
  // Any other system takes no stage-3 taps at all.
  RunWorld w({.playIntro = 1, .os = plat::OsKind::Other, .holes = false});
  // Waits out the delay first, so that only the system can be the reason the tap is ignored.
  w.step(20);
  RevGoat_01_4J1_V2& goat = *w.all<RevGoat_01_4J1_V2>()[0];
  w.tapZoneOf(goat);
  w.step(5);
  EXPECT_EQ(goat.IsJumping, RevRunner::kOnGround);
}

TEST(Zones, StagesOneAndTwoTakeThePressOnAndroidToo) {
  RunWorld w({.os = plat::OsKind::Android, .holes = false});
  w.step();
  RevGoat_01_V2& goat = *w.first<RevGoat_01_V2>();
  // The finger is never lifted, so no tap gesture can arrive and the jump must come from the press
  // alone.
  w.pressZoneOf(goat);
  w.step();
  EXPECT_EQ(goat.IsJumping, RevRunner::kRising);
}

}  // namespace
