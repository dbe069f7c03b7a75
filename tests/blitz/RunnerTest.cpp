// The runner model: the jump, the deaths of the three runner types, the
// return of the two- and four-lane runners, the jet pack and the stage-1
// runner stepping aside for the transition.
#include "RunWorld.h"

namespace {

using run_test::RunOptions;
using run_test::RunWorld;

TEST(Runner, JumpRisesHangsForAFifthOfASecondAndFallsBack) {
  RunWorld w({.holes = false});
  w.step();
  RevGoat_01_V2& goat = *w.first<RevGoat_01_V2>();
  w.tapZoneOf(goat);
  w.step();
  EXPECT_EQ(goat.IsJumping, RevRunner::kRising);
  EXPECT_EQ(goat.CanScore, 1);
  EXPECT_EQ(goat.y, 608 - 9);

  int rising = 1;
  while (goat.IsJumping == RevRunner::kRising) {
    w.step();
    ++rising;
  }
  EXPECT_EQ(goat.IsJumping, RevRunner::kHanging);
  EXPECT_EQ(goat.y, goat.JumpHeight);
  EXPECT_EQ(rising, 24);  // 208 units at 9 a frame, the last step cut short

  int hanging = 0;
  while (goat.IsJumping == RevRunner::kHanging) {
    w.step();
    ++hanging;
  }
  EXPECT_EQ(hanging, 12);  // 0.2 s at 60 frames a second
  EXPECT_EQ(goat.IsJumping, RevRunner::kFalling);

  ASSERT_TRUE(w.stepUntil([&] { return goat.IsJumping == RevRunner::kOnGround; }, 30));
  EXPECT_EQ(goat.y, goat.ystart);
  EXPECT_EQ(goat.CanScore, 1) << "a jump over open ground keeps its point for the next post";
}

TEST(Runner, PauseHoldsAJumpWhereItIsButTheHangStillEnds) {
  RunWorld w({.holes = false});
  w.step();
  RevGoat_01_V2& goat = *w.first<RevGoat_01_V2>();
  w.tapZoneOf(goat);
  ASSERT_TRUE(w.stepUntil([&] { return goat.IsJumping == RevRunner::kHanging; }, 40));
  w.gs.Pause = 1;
  w.step(20);
  EXPECT_EQ(goat.IsJumping, RevRunner::kFalling);
  EXPECT_EQ(goat.y, goat.JumpHeight);
}

TEST(Runner, OneLaneDeathSlidesIntoTheHoleAndRestartsStageOneKeepingTheScore) {
  RunWorld w;
  w.gs.Score = 4;
  w.step();
  RevGoat_01_V2* goat = w.first<RevGoat_01_V2>();
  ASSERT_TRUE(w.stepUntil([&] { return goat->IsDead == 1; }, 600));
  EXPECT_EQ(goat->GoalX, w.nextHoleFor(*goat)->x + 64);
  // A fresh scene may reuse the old one's memory: its instance tells them apart.
  const long before = w.game->sceneInstance();

  // It reaches the hole's middle and sinks there; the track keeps scrolling.
  ASSERT_TRUE(w.stepUntil([&] { return goat->x == goat->GoalX && goat->y > goat->ystart; }, 60));
  const double y = goat->y;
  w.step();
  EXPECT_EQ(goat->y, y + 4);

  // The restarted scene's goat may stand where the old one stood in memory.
  ASSERT_TRUE(w.stepUntil([&] { return w.game->sceneInstance() != before; }, 120)) << "the scene restarted";
  EXPECT_EQ(w.gs.Stage, 1);
  EXPECT_EQ(w.gs.Lives, 2);
  EXPECT_EQ(w.gs.Score, 4);
  w.step();
  EXPECT_EQ(w.gs.Counter, 4) << "the fresh controller takes the kept score as the start score";
}

TEST(Runner, OneLaneStruckByAnObstacleIsKnockedRightNotIntoAHole) {
  RunWorld w({.holes = false});
  w.step();
  RevGoat_01_V2& goat = *w.first<RevGoat_01_V2>();
  goat.CanColide = 1;  // as after an obstacle
  goat.IsDead = 1;
  goat.y = goat.ystart - 10;
  const double x = goat.x;
  w.step();
  EXPECT_EQ(goat.x, x + 5);
  EXPECT_EQ(goat.y, goat.ystart - 8);
  EXPECT_EQ(goat.spin, -4);
  EXPECT_DOUBLE_EQ(goat.fade, 0.99);
}

TEST(Runner, LeavingStageOneBacksOffToTheLeftAndIsOutOfPlay) {
  RunWorld w({.holes = false});
  w.step();
  RevGoat_01_V2& goat = *w.first<RevGoat_01_V2>();
  goat.x = 162;
  w.gs.StartTransition = 1;
  w.gs.Pause = 1;  // it also leaves while paused
  w.step();
  EXPECT_EQ(goat.IsFocused, RevRunner::kLeaving);
  EXPECT_EQ(goat.x, 158);
  w.step(5);
  EXPECT_EQ(goat.x, 158);
}

// Stage 2: a death costs a life at once; the runner tumbles right and comes back fading in.
TEST(Runner, TwoLaneDeathTakesALifeTumblesAwayAndReturns) {
  RunWorld w({.holes = false});
  w.gs.Stage = 2;
  w.step();
  RevGoat_01_2J_V2& goat = *w.all<RevGoat_01_2J_V2>().front();
  ASSERT_TRUE(w.stepUntil([&] { return goat.IsFocused == RevRunner::kInPlay; }, 120));
  EXPECT_DOUBLE_EQ(goat.fadein, 1.0000000000000007);

  goat.IsDead = 1;
  const double x = goat.x;
  w.step();
  EXPECT_EQ(w.gs.Lives, 2);
  EXPECT_EQ(goat.x, x + 12);
  w.step();
  EXPECT_EQ(w.gs.Lives, 2) << "one life per death";

  ASSERT_TRUE(w.stepUntil([&] { return goat.IsDead == 0; }, 120));
  EXPECT_EQ(goat.IsFocused, RevRunner::kEntering);
  w.step();
  EXPECT_EQ(goat.x, goat.xstart);
  EXPECT_EQ(goat.fadein, 0.01);
  EXPECT_EQ(goat.CanScore, 0);
  ASSERT_TRUE(w.stepUntil([&] { return goat.IsFocused == RevRunner::kInPlay; }, 120));
}

TEST(Runner, TwoDeathsInStageTwoAreRefilledByTheFloor) {
  RunWorld w({.holes = false});
  w.gs.Stage = 2;
  w.step();
  auto goats = w.all<RevGoat_01_2J_V2>();
  ASSERT_TRUE(w.stepUntil([&] { return goats[0]->IsFocused == RevRunner::kInPlay; }, 120));
  goats[0]->IsDead = 1;
  goats[1]->IsDead = 1;
  w.step();
  // Both took their life (3 -> 1); the controller's floor runs first in the next frame.
  EXPECT_EQ(w.gs.Lives, 1);
  w.step();
  EXPECT_EQ(w.gs.Lives, 3);
}

// Stage 3: a hole plays the death sound and counts towards the ten deaths; the
// last life gone, the runner stays in its death and the run stops.
TEST(Runner, FourLaneDeathsCountAndTheLastLifeEndsTheRun) {
  RunWorld w({.playIntro = 1});
  w.step();
  auto goats = w.all<RevGoat_01_4J1_V2>();
  ASSERT_EQ(goats.size(), 4u);
  for (auto* g : goats) EXPECT_EQ(g->scaleX, RevGoat_01_4J1_V2::kScale);
  EXPECT_EQ(goats[0]->JumpHeight, 90);
  EXPECT_EQ(goats[2]->JumpHeight, 430);

  w.gs.Lives = 1;
  RevGoat_01_4J1_V2& goat = *goats[1];
  ASSERT_TRUE(w.stepUntil([&] { return goat.IsDead == 1; }, 2000));
  int dead = 0;
  for (auto* g : goats) dead += g->IsDead == 1;
  EXPECT_EQ(w.gs.Achievement_10Deaths, dead) << "each runner that falls counts";
  EXPECT_GE(w.plays("snd_DeathWav"), 1);
  ASSERT_TRUE(w.stepUntil([&] { return w.gs.Pause == 1; }, 5));
  EXPECT_EQ(w.gs.Lives, 0);

  // Its animation runs out but it does not come back.
  w.step(150);
  EXPECT_EQ(goat.IsDead, 1);
  EXPECT_LT(goat.fade, 0);
  EXPECT_EQ(w.gs.Lives, 0);
}

TEST(Runner, TheTenDeathsCountStopsOnceEarned) {
  RunWorld w({.playIntro = 1});
  w.gs.Achievement_10Deaths_Earned = 1;
  w.step();
  ASSERT_TRUE(w.stepUntil([&] { return w.gs.Lives < 3; }, 2000));
  EXPECT_EQ(w.gs.Achievement_10Deaths, 0);
}

TEST(Runner, JetPackHoversScoresEveryPostAndEndsWithAReturn) {
  RunWorld w({.playIntro = 1});
  w.step();
  RevGoat_01_4J1_V2& goat = *w.all<RevGoat_01_4J1_V2>().front();
  ASSERT_TRUE(w.stepUntil([&] { return goat.IsFocused == RevRunner::kInPlay; }, 120));
  w.gs.Lives = 100;  // the runners nobody taps for keep the run going
  w.gs.Score = 0;
  goat.JetPack = 1;
  w.step();
  EXPECT_EQ(goat.CanScore, 1);
  EXPECT_EQ(goat.JetPackTimer, 1);
  EXPECT_GE(goat.ystart - goat.y, 66);
  EXPECT_LE(goat.ystart - goat.y, 75);

  // Ten seconds of flight over holes: points at posts, never a death.
  for (int i = 0; i < 600; ++i) {
    w.step();
    ASSERT_EQ(goat.IsDead, 0);
  }
  EXPECT_GE(w.gs.Score, 3);
  EXPECT_EQ(goat.JetPack, 0);
  EXPECT_EQ(goat.IsFocused, RevRunner::kEntering);
  w.step();
  EXPECT_EQ(goat.y, goat.ystart);
  EXPECT_EQ(goat.JetPackTimer, 0);
}

TEST(Runner, QuadrantFollowsTheStartPositionInStageThree) {
  RunWorld w({.playIntro = 1});
  w.step();
  auto goats = w.all<RevGoat_01_4J1_V2>();  // upper left, upper right, lower left, lower right
  EXPECT_EQ(goats[0]->Quad, 1);
  EXPECT_EQ(goats[1]->Quad, 3);
  EXPECT_EQ(goats[2]->Quad, 2);
  EXPECT_EQ(goats[3]->Quad, 4);
}

// What each skin draws, living and dying.
TEST(Runner, SkinsDrawTheirImagesAndThePixelBikeIsTintedByQuadrant) {
  struct Case {
    double skin;
    const char* living;
    const char* under;  // tinted under-layer, or nullptr
  };
  const Case cases[] = {
      {0, "spr_Goat1_Walk128x128", nullptr},
      {1, "spr_Whiskey_Dog_Doodle_Walk128x128", nullptr},
      {2, "spr_PixelBike_RunningA_128x128", "spr_PixelBike_RunningB_128x128"},
  };
  for (const Case& c : cases) {
    RunWorld w({.holes = false});
    w.gs.GoatSkin = c.skin;
    w.step();
    RevGoat_01_V2& goat = *w.first<RevGoat_01_V2>();
    // The runner's own draws (the transition goat draws the same images elsewhere).
    auto at = [&](const char* image) {
      std::vector<const eng::DrawCmd*> out;
      for (const eng::DrawCmd* d : w.drawn().sprites(image))
        if (d->x == goat.x && d->y == goat.y) out.push_back(d);
      return out;
    };
    ASSERT_EQ(at(c.living).size(), 1u) << c.living;
    if (c.under) {
      auto under = at(c.under);
      ASSERT_EQ(under.size(), 1u);
      EXPECT_EQ(under.front()->tint, eng::kYellow) << "quadrant 1";
    }
    goat.CanColide = 1;
    goat.IsDead = 1;
    w.step(10);
    auto dying = at(c.living);
    ASSERT_EQ(dying.size(), 1u) << "skin " << c.skin;
    EXPECT_EQ(dying.front()->angle, goat.spin);
    EXPECT_DOUBLE_EQ(dying.front()->alpha, c.skin == 2 ? 1 : goat.fade) << "the pixel bike only turns";
  }
  RunWorld w({.holes = false});
  w.gs.GoatSkin = 3;
  w.step();
  const RevGoat_01_V2& goat = *w.first<RevGoat_01_V2>();
  for (const eng::DrawCmd& d : w.drawn().cmds())
    EXPECT_FALSE(d.kind == eng::DrawCmd::Kind::Sprite && d.x == goat.x && d.y == goat.y)
        << "an unknown skin draws nothing";
}

}  // namespace

// The runners' reach: at the top of its jump a runner meets the fruit that fly
// along its row (wherever the fruit's small random shift puts it), and on its
// way up or down it meets the special pickups; standing on the ground it meets neither.
TEST(Runner, JumpsReachTheFruitAndPickupsOfTheirRowAndTheGroundDoesNot) {
  struct Case {
    const char* name;
    double stage;
    int runner;
    double fruitY, pickupY;  // where the spawner sends them
  };
  const Case cases[] = {
      {"two lane", 2, 1, 1080, 0},
      {"upper row", 3, 1, 1560, 1592},
      {"lower row", 3, 3, 1880, 1912},
  };
  for (const Case& c : cases) {
    RunWorld w({.playIntro = c.stage == 3 ? 1.0 : 0.0, .holes = false});
    if (c.stage == 2) w.gs.Stage = 2;
    w.step();
    RevRunner* r = c.stage == 2 ? static_cast<RevRunner*>(w.all<RevGoat_01_2J_V2>()[c.runner])
                                : w.all<RevGoat_01_4J1_V2>()[c.runner];
    const double top = w.game->scene().camera(c.stage == 2 ? 1 : 2).y + r->JumpHeight;
    eng::Entity* fruit = w.game->scene().spawnByName("BonusPoints", r->x, c.fruitY, "Goat");
    ASSERT_TRUE(fruit);
    for (double shift : {-5.0, 0.0, 5.0}) {
      fruit->y = c.fruitY + shift;
      r->y = top;
      EXPECT_TRUE(r->overlaps(*fruit)) << c.name << ", fruit shifted " << shift;
      r->y = r->ystart;
      EXPECT_FALSE(r->overlaps(*fruit)) << c.name << " on the ground";
    }
    if (c.pickupY == 0) continue;
    eng::Entity* pickup = w.game->scene().spawnByName("JetPackPickUp", r->x, c.pickupY, "BigBonuses");
    ASSERT_TRUE(pickup);
    bool met = false;
    for (double y = r->ystart; y >= top; y -= RevRunner::kJumpStep) {
      r->y = y;
      met = met || r->overlaps(*pickup);
    }
    EXPECT_TRUE(met) << c.name;
    r->y = r->ystart;
    EXPECT_FALSE(r->overlaps(*pickup)) << c.name << " on the ground";
  }
}
