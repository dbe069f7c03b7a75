// Fruit, cornucopias, jet packs and extra lives: what the spawner sends in,
// what catching each one does, and the small effects that go with them.
#include <gtest/gtest.h>

#include <set>

#include "BonusWorld.h"
#include "blitz/BigBonus.h"
#include "blitz/BonusControler.h"
#include "blitz/BonusPoints.h"
#include "blitz/JetPack.h"
#include "blitz/JetPackPickUp.h"
#include "blitz/OneUpPickUp.h"
#include "blitz/RevGoat_01_2J_V2.h"
#include "blitz/RevGoat_01_4J1_V2.h"
#include "blitz/RevolutionControler_v2.h"
#include "blitz/Sparkles.h"
#include "core/Procedures.h"
#include "play/Impact.h"
#include "play/PlusOne.h"

using bonus_test::BlitzWorld;
using bonus_test::centreOn;

namespace {

// Stage 3 running, its runners drawn once (so they have their images), nothing sent in yet.
struct StageThree : BlitzWorld {
  // The spawner is held before the fruit already sent in is destroyed, so that it cannot send a
  // replacement. The last step lets the destroyed fruit leave the scene before a test counts
  // anything.
  StageThree() {
    step(3);
    holdTheSpawner();
    for (BonusPoints* f : all<BonusPoints>()) f->destroy();
    step();
  }
  RevGoat_01_4J1_V2& runner(size_t i = 0) { return *all<RevGoat_01_4J1_V2>().at(i); }

  // Puts a T on the runner and runs the frame in which they meet. A handle,
  // since a T taken in that frame is freed at its end.
  template <class T, class Init>
  eng::Handle<T> meet(RevGoat_01_4J1_V2& r, Init init) {
    // The init sets the fields of the new object before the frame runs, so the meeting already
    // sees them. The spawn position does not matter, as centreOn moves the object onto the runner.
    T& e = game->scene().spawn<T>(1300, 1592, "BigBonuses", init);
    centreOn(e, r);
    const eng::Handle<T> h(&e);
    step();
    return h;
  }
  // For pickups that need no fields set: the same meeting with an init that does nothing.
  template <class T>
  eng::Handle<T> meet(RevGoat_01_4J1_V2& r) {
    return meet<T>(r, [](T&) {});
  }
};

}  // namespace

TEST(BonusStage, FiveFruitLeadToStageThreeWithPlayIntroSaved) {
  BlitzWorld w(/*playIntro=*/0);
  w.step(2);
  // Starts the transition directly instead of scoring the five points; the stage number follows
  // once the switch is made.
  w.gs.StartTransition = 1;
  ASSERT_TRUE(w.stepUntil([&] { return w.gs.Stage == 2; }, 200));
  auto* controller = w.first<RevolutionControler_v2>();
  auto runners = w.all<RevGoat_01_2J_V2>();
  ASSERT_EQ(runners.size(), 2u);
  w.step(2);

  const double scoreInStageTwo = w.gs.Score;
  for (int caught = 1; caught <= 5; ++caught) {
    std::vector<BonusPoints*> fruit = w.all<BonusPoints>();
    // After a catch the next fruit may not be there yet. The condition refills the vector on each
    // try, so the checks below use the new fruit and not the one just freed.
    if (fruit.empty()) {
      ASSERT_TRUE(w.stepUntil([&] { return !(fruit = w.all<BonusPoints>()).empty(); }, 5));
    }
    ASSERT_EQ(fruit.size(), 1u) << "one bonus-stage fruit at a time";
    EXPECT_NEAR(fruit[0]->y, BonusControler::BonusStageFruitY, 5);
    // The runners take turns (1, 0, 1, 0, 1), which shows that both feed the one BonusScore.
    centreOn(*fruit[0], *runners[static_cast<size_t>(caught) % 2]);
    w.step();
    EXPECT_EQ(controller->BonusScore, caught);
    // This holds after the fifth catch too: the catch only raises BonusScore, and the controller
    // acts on it a frame later.
    EXPECT_EQ(w.gs.Stage, 2);
    EXPECT_EQ(w.gs.Score, scoreInStageTwo) << "bonus-stage fruit score nothing";
  }
  // The controller switches in its next update.
  w.step();
  EXPECT_EQ(w.gs.Stage, 3);
  EXPECT_EQ(w.gs.Score, 0);
  EXPECT_EQ(w.gs.Lives, 3);
  EXPECT_EQ(w.gs.PlayIntro, 1);
  EXPECT_EQ(ReadSaveNumbers(w.storage.files["Settings.ini"], 4).at(3), 1) << "PlayIntro is stored";
  // Bonus-stage fruit must not feed the stage-3 counters, or stage 3 would begin partly filled.
  // The sum is 0 when all three are.
  EXPECT_EQ(w.gs.BigBonus + w.gs.MegaBonus + w.gs.ExtraLifeBonus, 0);
  EXPECT_EQ(w.plays("snd_FruitPickup"), 5);
}

TEST(BonusStage, AMissedFruitIsReplaced) {
  BlitzWorld w(/*playIntro=*/0);
  w.step(2);
  w.gs.StartTransition = 1;
  ASSERT_TRUE(w.stepUntil([&] { return w.gs.Stage == 2 && !w.all<BonusPoints>().empty(); }, 200));
  BonusPoints* first = w.first<BonusPoints>();
  // The id is kept because the pointer is no use once the fruit is freed, and a new fruit could
  // even get the same address.
  const auto firstId = first->id();
  first->x = -120;  // nearly off the left edge
  ASSERT_TRUE(w.stepUntil(
      [&] { return !w.all<BonusPoints>().empty() && w.first<BonusPoints>()->id() != firstId; }, 3));
  BonusPoints* next = w.first<BonusPoints>();
  EXPECT_EQ(w.all<BonusPoints>().size(), 1u);
  // The slack of 6 allows for a replacement that has already begun to move left when it is seen.
  EXPECT_GE(next->x, BonusControler::EntryX - 6);
  EXPECT_NEAR(next->y, BonusControler::BonusStageFruitY, 5);
}

// Fruit fired by a cornucopia scores but leaves BigBonus alone, so a cornucopia does not help to
// bring the next one. While paused a catch gives no point, yet all three counters still rise.
TEST(StageThreeFruit, CatchScoresAndFeedsTheCounters) {
  const struct {
    const char* name;
    double isBig, pause;
    double score, bigBonus;
  } cases[] = {
      {"ordinary fruit", 0, 0, 1, 1},
      {"fired by a cornucopia", 1, 0, 1, 0},
      {"caught while the run is over", 0, 1, 0, 1},
  };
  for (const auto& c : cases) {
    StageThree w;
    w.gs.Pause = c.pause;
    const double score = w.gs.Score;
    auto fruit = w.meet<BonusPoints>(w.runner(), [&](BonusPoints& f) { f.IsBigBonus = c.isBig; });
    EXPECT_FALSE(fruit) << c.name;
    EXPECT_EQ(w.gs.Score - score, c.score) << c.name;
    EXPECT_EQ(w.gs.BigBonus, c.bigBonus) << c.name;
    EXPECT_EQ(w.gs.MegaBonus, 1) << c.name;
    EXPECT_EQ(w.gs.ExtraLifeBonus, 1) << c.name;
    EXPECT_EQ(w.all<PlusOne>().size(), 1u) << c.name;
    EXPECT_EQ(w.all<Impact>().size(), 1u) << c.name;
    EXPECT_EQ(w.plays("snd_FruitPickup"), 1) << c.name;
  }
}

TEST(StageThreeFruit, FullCountersReleaseTheirPickupOnARandomRow) {
  const struct {
    const char* name;
    // A pointer to member lets one loop body fill and read whichever counter the case names.
    double GlobalState::*counter;
    double full;
    std::function<bool(StageThree&)> released;
  } cases[] = {
      {"cornucopia", &GlobalState::BigBonus, 10, [](StageThree& w) { return !w.all<BigBonus>().empty(); }},
      {"jet pack", &GlobalState::MegaBonus, 5, [](StageThree& w) { return !w.all<JetPackPickUp>().empty(); }},
      {"extra life", &GlobalState::ExtraLifeBonus, 50,
       [](StageThree& w) { return !w.all<OneUpPickUp>().empty(); }},
  };
  std::set<double> rows;
  for (std::uint64_t seed = 1; seed <= 6; ++seed)
    for (const auto& c : cases) {
      StageThree w;
      // Reseeding after the world has settled makes the row depend on this seed and not on draws
      // made during the set-up.
      w.game->random().reseed(seed);
      // One short of full, so the single catch below fills the counter: 9 + 1 = 10 for the
      // cornucopia.
      w.gs.*c.counter = c.full - 1;
      w.meet<BonusPoints>(w.runner());
      ASSERT_TRUE(w.stepUntil([&] { return c.released(w); }, 1))
          << c.name << " not released by the next frame";
      EXPECT_EQ(w.gs.*c.counter, 0) << c.name;
      for (eng::Entity* e : w.game->scene().allEntities())
        if (e->is<BigBonus>() || e->is<JetPackPickUp>() || e->is<OneUpPickUp>()) {
          // The start height is compared because a pickup's y can change after it is sent in; the
          // extra life bobs, for one.
          EXPECT_TRUE(e->ystart == BonusControler::TopRowPickupY ||
                      e->ystart == BonusControler::BottomRowPickupY);
          rows.insert(e->ystart);
        }
    }
  // The set keeps distinct heights from 18 releases, six seeds with three pickups each, so 2 means
  // that neither row was left out.
  EXPECT_EQ(rows.size(), 2u) << "both rows are used";
}

TEST(Cornucopia, TouchedItBacksAwayAndFiresFiveFruitThenVanishes) {
  StageThree w;
  const eng::Handle<BigBonus> handle = w.meet<BigBonus>(w.runner());
  // Unlike the other pickups, the cornucopia survives the touch: StartBonus marks it as hit, and
  // it stays until its last shot.
  ASSERT_TRUE(handle);
  BigBonus& horn = *handle.get();
  EXPECT_EQ(horn.StartBonus, 1);
  EXPECT_EQ(w.plays("snd_CornHit"), 1);
  EXPECT_EQ(w.all<Impact>().size(), 1u);

  // Touched again on its way back: no second hit.
  w.step(2);
  centreOn(horn, w.runner());
  w.step();
  EXPECT_EQ(w.plays("snd_CornHit"), 1);

  // Fruit and sparkles live for many frames, so they are told apart by id: an insert succeeds only
  // at the first sight, and that frame is noted as the shot.
  std::set<std::uint64_t> seenFruit, muzzleSparkles;
  std::vector<long> shotFrames;
  bool trailFollowed = true;
  for (int i = 0; i < 200 && handle; ++i) {
    w.step();
    for (BonusPoints* f : w.all<BonusPoints>())
      if (f->IsBigBonus == 1 && seenFruit.insert(f->id()).second) shotFrames.push_back(w.game->frame());
    // Only bursts on this layer count as muzzle sparkles; bursts on other layers are left out.
    for (SparkleBurst* s : w.all<SparkleBurst>())
      if (s->layer() == "GroundAndControlers") muzzleSparkles.insert(s->id());
    // The handle is asked again after the step, since the cornucopia may have been freed in it.
    // While it lives, its trail stays 25 units to its left.
    if (handle && handle->Effect) trailFollowed = trailFollowed && handle->Effect->x == handle->x - 25;
    if (handle) {
      EXPECT_LE(handle->x, BigBonus::FiringX);
    }
  }
  EXPECT_FALSE(handle) << "gone with its fifth shot";
  ASSERT_EQ(shotFrames.size(), 5u);
  // Shots come 11 frames apart, so the fifth follows the first by 44 frames.
  for (size_t i = 1; i < shotFrames.size(); ++i) EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 11);
  EXPECT_EQ(muzzleSparkles.size(), 4u) << "the last shot has no muzzle sparkle";
  EXPECT_EQ(w.plays("snd_CornShoot"), 5);
  EXPECT_TRUE(trailFollowed);
  w.step();
  EXPECT_TRUE(w.all<SparkleTrail>().empty()) << "the trail goes with its cornucopia";
}

TEST(JetPackPickUp, FitsARunnerWithoutOneAndPassesARunnerWearingOne) {
  StageThree w;
  auto& r = w.runner();
  auto pack = w.meet<JetPackPickUp>(r);
  EXPECT_FALSE(pack);
  EXPECT_EQ(r.JetPack, 1);
  EXPECT_EQ(w.plays("snd_JetpackPickup"), 1);
  ASSERT_EQ(w.all<Impact>().size(), 1u);

  // The runner still has JetPack at 1 from the first pack, so this one is not taken: it flies on
  // by 5 units a frame and plays no sound.
  auto second = w.meet<JetPackPickUp>(r);
  ASSERT_TRUE(second) << "a runner already flying passes through";
  const double x = second->x;
  w.step();
  EXPECT_EQ(second->x, x - 5);
  EXPECT_EQ(w.plays("snd_JetpackPickup"), 1);
}

// The Blitz scene places none, but a scene may: it straps onto the first runner it
// touches, rides on its back and goes when the flight ends.
TEST(JetPack, AFreeOneStrapsOntoTheRunnerItTouchesAndGoesWithTheFlight) {
  StageThree w;
  auto& r = w.runner();
  auto pack = w.meet<JetPack>(r);
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->Master.get(), &r);
  EXPECT_EQ(r.JetPack, 1);
  w.step();
  EXPECT_EQ(pack->x, r.x - 32);
  EXPECT_EQ(pack->y, r.y - 32);
  // A flight lasts about 600 frames, ten seconds, so 700 leaves room to spare. The pack sees the
  // end of the flight and is gone a step later.
  ASSERT_TRUE(w.stepUntil([&] { return r.JetPack == 0; }, 700));
  w.step();
  EXPECT_FALSE(pack);
}

TEST(OneUpPickUp, AddsALifeBeyondThreeAndPostsItsAchievement) {
  StageThree w;
  // Being signed in, with GoogleSignInPass at 0, is the state in which the achievement is expected
  // to be posted.
  w.services.isSignedIn = true;
  w.gs.GoogleSignInPass = 0;
  auto life = w.meet<OneUpPickUp>(w.runner());
  EXPECT_FALSE(life);
  EXPECT_EQ(w.gs.Lives, 4);
  EXPECT_EQ(w.plays("snd_ExtraLife"), 1);
  EXPECT_EQ(w.gs.Achievement_GetALife, 1);
  EXPECT_EQ(w.services.achievements.size(), 1u);
  EXPECT_EQ(w.drawn().sprites("spr_Heart").size(), 4u);
}

// The set of heights ends with exactly two values, so the pickup jumps between 1592 and 1598 and
// does not glide through the heights between.
TEST(OneUpPickUp, BobsBetweenItsStartHeightAndSixBelow) {
  StageThree w;
  auto& life = w.game->scene().spawn<OneUpPickUp>(1300, 1592, "BigBonuses");
  std::set<double> heights;
  for (int i = 0; i < 125; ++i) {
    w.step();
    heights.insert(life.y);
  }
  EXPECT_EQ(heights, (std::set<double>{1592, 1598}));
}

TEST(Pickups, StandStillWhileTheRunIsOver) {
  StageThree w;
  eng::Scene& s = w.game->scene();
  std::vector<eng::Entity*> items{
      &s.spawn<BonusPoints>(1000, 1560, "Goat"), &s.spawn<BigBonus>(1000, 1912, "BigBonuses"),
      &s.spawn<JetPackPickUp>(1000, 1592, "BigBonuses"), &s.spawn<OneUpPickUp>(1000, 1912, "BigBonuses")};
  w.gs.Pause = 1;
  // Twenty frames would show any drift: a jet pack moving at 5 units a frame would be at 900 by
  // now.
  w.step(20);
  for (eng::Entity* e : items) EXPECT_EQ(e->x, 1000) << e->typeName();
}

TEST(Effects, ImpactSwellsOverFourFramesAndPlusOneFloatsUpForASecond) {
  StageThree w;
  eng::Scene& s = w.game->scene();
  const eng::Handle<Impact> flash(&s.spawn<Impact>(500, 1600, "Transitions"));
  const eng::Handle<PlusOne> marker(&PlusOne::spawnAt(s, 500, 1600));
  std::vector<double> scales;
  for (int i = 0; i < 6; ++i) {
    w.step();
    for (const eng::DrawCmd* c : w.drawn().sprites("spr_Impact")) scales.push_back(c->scaleX);
  }
  // The scale grows by 3 a frame; the flash is drawn in four of the six frames and is then gone.
  EXPECT_EQ(scales, (std::vector<double>{3, 6, 9, 12}));
  EXPECT_FALSE(flash);
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->y, 1600 - 2 * 6);
  // Six frames have passed, so this ends at frame 59 with the marker still there; the next step is
  // the 60th and removes it. It rises 2 units a frame, hence 1588 after six.
  w.step(53);
  EXPECT_TRUE(marker);
  w.step();
  EXPECT_FALSE(marker);
}
