// The built-in player takes a whole run through the intro and scores in stage 3.
#include "RunWorld.h"

namespace {

using run_test::RunOptions;
using run_test::RunWorld;

// Waits for the stages in order, each with its own step limit, so a failure names the seed and the
// stage where the player got stuck.
TEST(Autoplay, PlaysThroughTheIntroAndScoresInStageThree) {
  struct Case {
    std::uint64_t seed;
    plat::OsKind os;
  };
  for (const Case c : {Case{1, plat::OsKind::Windows}, Case{2, plat::OsKind::Windows},
                       Case{5, plat::OsKind::Windows}, Case{3, plat::OsKind::Android}}) {
    // A new world for each case, so no score or lives carry over between seeds.
    RunWorld w({.os = c.os, .seed = c.seed});
    w.game->enableAutoplay("");
    ASSERT_TRUE(w.stepUntil([&] { return w.gs.Stage == 2; }, 3000)) << "seed " << c.seed << ": stage 1";
    ASSERT_TRUE(w.stepUntil([&] { return w.gs.Stage == 3; }, 3000)) << "seed " << c.seed << ": stage 2";
    EXPECT_EQ(w.gs.PlayIntro, 1);
    ASSERT_TRUE(w.stepUntil([&] { return w.gs.Score >= 10; }, 4000)) << "seed " << c.seed << ": stage 3";
    EXPECT_EQ(w.gs.Lives, 3) << "seed " << c.seed << ": no hole missed";
  }
}

TEST(Autoplay, WithTheIntroOptionTheRunEndsInStageThreeByItself) {
  RunWorld w({.playIntro = 1});
  w.game->enableAutoplay("intro");
  // A pause alone could have another cause; the check for zero lives after it shows that the run
  // really was lost.
  ASSERT_TRUE(w.stepUntil([&] { return w.gs.Pause == 1; }, 6000));
  EXPECT_EQ(w.gs.Lives, 0);
}

}  // namespace
