// The built-in player keeps the four goats going well past the first fruit.
#include "ClassicWorld.h"
#include "classic/Bonus.h"

using classic_test::ClassicWorld;

namespace {

TEST(ClassicAutoplay, ScoresThirtyPointsWithSeveralSeeds) {
  for (std::uint64_t seed : {1u, 2u, 3u, 42u, 777u}) {
    ClassicWorld w(seed);
    w.game->enableAutoplay("");
    w.startGame();
    EXPECT_TRUE(w.stepUntil([&] { return w.gs.Score >= 30 || w.gs.Pause != 0; }, 6000)) << "seed " << seed;
    EXPECT_GE(w.gs.Score, 30) << "seed " << seed;
    EXPECT_EQ(w.gs.Pause, 0) << "seed " << seed;
  }
}

}  // namespace
