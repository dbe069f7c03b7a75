// What the controller brings in along the two rows, with fixed seeds.
#include <map>

#include "ClassicWorld.h"
#include "classic/Bonus.h"
#include "classic/ClassicLayout.h"
#include "classic/ScrollingEntity.h"

using classic_test::ClassicWorld;

namespace {

// No goats: nothing ends the game and no fruit is caught.
struct EmptyRows : ClassicWorld {
  explicit EmptyRows(std::uint64_t seed) : ClassicWorld(seed) {
    startGame();
    // The controller stays, so the rows go on filling as in a normal game.
    for (classic::ClassicGoat* g : all<classic::ClassicGoat>()) g->destroy();
  }
};

TEST(ClassicSpawn, HolesOfARowComeAtLeastThreeSecondsApartAndTheGroundHasNoGaps) {
  for (std::uint64_t seed : {1u, 7u, 2024u}) {
    EmptyRows w(seed);
    // A hole is met again in every frame it lives, so its id makes sure that only its first
    // sighting is recorded.
    std::map<std::uint64_t, bool> seen;
    // The row's y serves as an exact key, which works because holes stand on precisely the ground
    // constants used for the lookup below.
    std::map<double, std::vector<long>> spawnFrames;  // row -> frames
    for (int f = 0; f < 3000; ++f) {
      w.step();
      for (classic::Hole* h : w.all<classic::Hole>())
        if (!seen[h->id()]) {
          seen[h->id()] = true;
          spawnFrames[h->y].push_back(w.game->frame());
          // Holes are first seen right after the step that spawned them, still at their starting x
          // and not yet scrolled.
          EXPECT_EQ(h->x, 850);
        }
      for (double row : {classic::kTopGround, classic::kBottomGround})
        for (double x = 0; x < 800; x += 5)
          ASSERT_NE(w.game->scene().at<classic::Land>(x, row), nullptr) << "gap at " << x << " seed " << seed;
    }
    for (double row : {classic::kTopGround, classic::kBottomGround}) {
      const auto& frames = spawnFrames[row];
      // Keeps the spacing check from passing on an empty list. With 180 frames between holes, 3000
      // frames have room for about 17, so 8 is a modest demand.
      ASSERT_GE(frames.size(), 8u) << "seed " << seed;
      for (size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i] - frames[i - 1], 180) << "seed " << seed;
    }
  }
}

TEST(ClassicSpawn, FruitOnlyAfterTenPointsAndOneAtATime) {
  EmptyRows w(3);
  for (int f = 0; f < 2000; ++f) {
    // Set anew before each step to hold the score exactly at the limit: 10 is not yet enough, 11
    // is.
    w.gs.Score = 10;
    w.step();
    ASSERT_EQ(w.count<classic::Bonus>(), 0);
  }
  int fruitFrames = 0;
  for (int f = 0; f < 4000; ++f) {
    w.gs.Score = 11;
    w.step();
    const int n = w.count<classic::Bonus>();
    ASSERT_LE(n, 1);
    EXPECT_EQ(w.gs.Bonus, n);  // also back to 0 once a fruit has left on the left
    fruitFrames += n;
    for (classic::Bonus* b : w.all<classic::Bonus>()) EXPECT_TRUE(b->y == 75 || b->y == 300);
  }
  // Without a single fruit the checks in the loop would prove nothing.
  EXPECT_GT(fruitFrames, 0);
}

TEST(ClassicSpawn, EverythingStandsStillOnceTheGameIsOverButTheLocksRunOut) {
  EmptyRows w(5);
  ASSERT_TRUE(w.stepUntil([&] { return w.gs.TopLeft == 1 && w.gs.BotLeft == 1; }, 2000));
  w.gs.Pause = 1;
  w.step();  // the scrollers see the halt in their draw
  // Keyed by id, so an entity that appears after the halt has no entry and is left out of the
  // comparison.
  std::map<std::uint64_t, double> xs;
  for (eng::Entity* e : w.game->scene().allEntities()) xs[e->id()] = e->x;
  // Longer than the 180 frames that separate two holes of a row, so both locks have time to run
  // out.
  w.step(200);
  for (eng::Entity* e : w.game->scene().allEntities())
    if (xs.count(e->id())) {
      EXPECT_EQ(e->x, xs[e->id()]) << e->typeName();
    }
  EXPECT_EQ(w.gs.TopLeft, 0);
  EXPECT_EQ(w.gs.BotLeft, 0);
}

}  // namespace
