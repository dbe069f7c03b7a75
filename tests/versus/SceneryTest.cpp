// The scrolling scenery of the three environments, on a small stage of its
// own and in the Blitz scene.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "scenery/BackGroundControlerRev.h"
#include "scenery/DefaultBackGroundA.h"
#include "scenery/DefaultBackGroundB.h"
#include "scenery/DefaultBackgroundC_A.h"
#include "scenery/Environment.h"
#include "scenery/PixelCitySkyline.h"
#include "scenery/SketchyMargin.h"
#include "versus/VersusWorld.h"

namespace {

using testing_support::TestWorld;

constexpr int kSecond = 60;

// A bare stage with the scenery layers; `place` puts what a test needs on it.
struct Stage {
  std::unique_ptr<TestWorld> world;
  TestWorld& w;

  Stage(double environment, std::function<void(eng::Scene&)> place, std::uint64_t seed = 1)
      : world(versus_testing::makeWorld(seed)), w(*world) {
    w.gs.EnvironmentSet = environment;
    eng::SceneDef& def = w.game->registry().scene("rm_SceneryStage");
    def.layouts.push_back([place](eng::Scene& s) {
      for (const char* name :
           {scenery::kLayerNear, scenery::kLayerMiddle, scenery::kLayerFar, scenery::kLayerSkyline})
        s.addLayer(name, 500);
      s.addLayer("GroundAndControlers", 100);
      place(s);
    });
    w.enter("rm_SceneryStage");
  }
  eng::Scene& scene() { return w.game->scene(); }
};

// Where an item was sent in.
struct Arrival {
  double xstart, ystart;
};

// Frames in which entities of a type first appeared, with where they started.
template <class T>
struct Arrivals {
  std::set<std::uint64_t> seen;
  std::map<long, std::vector<Arrival>> byFrame;
  void look(TestWorld& w) {
    for (T* e : w.all<T>())
      if (seen.insert(e->id()).second) byFrame[w.game->frame()].push_back({e->xstart, e->ystart});
  }
  std::vector<long> frames() const {
    std::vector<long> out;
    for (const auto& [f, v] : byFrame) out.push_back(f);
    return out;
  }
};

class SpawnerClock : public ::testing::TestWithParam<int> {};

TEST_P(SpawnerClock, SendsEachKindOfItemOnItsOwnClock) {
  const double env = GetParam();
  const bool pixelCity = env == 2;
  constexpr double kBandY = 600;
  Stage st(env, [](eng::Scene& s) { s.spawn<BackGroundControlerRev>(0, kBandY, "GroundAndControlers"); });
  Arrivals<DefaultBackgroundC_A> far;
  Arrivals<DefaultBackGroundA> middle;
  Arrivals<DefaultBackGroundB> near;
  far.look(st.w);
  // Some Sketchy far doodles are gone within the frame they came in; the
  // far clock is read from the spawner's timer being wound up again.
  const BackGroundControlerRev& spawner = *st.w.first<BackGroundControlerRev>();
  std::vector<long> farFrames;
  int lastFarTimer = spawner.timerFrames(1);
  for (int i = 0; i < 80 * kSecond; ++i) {
    st.w.step();
    if (spawner.timerFrames(1) > lastFarTimer) farFrames.push_back(st.w.game->frame());
    lastFarTimer = spawner.timerFrames(1);
    far.look(st.w);
    middle.look(st.w);
    near.look(st.w);
  }

  // Far items: PixelCity opens with a row of five hills, then one every 6 s
  // at 1600; elsewhere the first comes after 1 s, then every 7 to 11 s at 1300.
  if (pixelCity) {
    ASSERT_EQ(far.byFrame[0].size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(far.byFrame[0][static_cast<size_t>(i)].xstart, 400 * i);
    for (size_t i = 0; i < farFrames.size(); ++i) EXPECT_EQ(farFrames[i], 360 * static_cast<long>(i + 1));
  } else {
    ASSERT_GE(farFrames.size(), 2u);
    EXPECT_EQ(farFrames[0], kSecond);
    for (size_t i = 1; i < farFrames.size(); ++i) {
      const long gap = farFrames[i] - farFrames[i - 1];
      EXPECT_EQ(gap % kSecond, 0);
      EXPECT_GE(gap, 7 * kSecond);
      EXPECT_LE(gap, 11 * kSecond);
    }
  }
  for (const auto& [f, items] : far.byFrame)
    for (const Arrival& a : items) {
      EXPECT_EQ(a.ystart, kBandY);
      if (f > 0) {
        EXPECT_EQ(a.xstart, pixelCity ? 1600 : 1300);
      }
    }

  // Middle items: at once, then every 11 to 15 s, 1301 to 1450 in.
  const std::vector<long> midFrames = middle.frames();
  ASSERT_GE(midFrames.size(), 5u);
  EXPECT_EQ(midFrames[0], 1);
  for (size_t i = 1; i < midFrames.size(); ++i) {
    const long gap = midFrames[i] - midFrames[i - 1];
    EXPECT_EQ(gap % kSecond, 0);
    EXPECT_GE(gap, 11 * kSecond);
    EXPECT_LE(gap, 15 * kSecond);
  }
  for (const auto& [f, items] : middle.byFrame) {
    ASSERT_EQ(items.size(), 1u);
    EXPECT_GE(items[0].xstart, 1301);
    EXPECT_LE(items[0].xstart, 1450);
  }

  // Near items: a group of none to four every 5 s, lifted by the table.
  std::map<int, int> groupSizes;
  for (const auto& [f, items] : near.byFrame) {
    EXPECT_EQ((f - 1) % (5 * kSecond), 0) << "near items at frame " << f;
    for (const Arrival& a : items) {
      EXPECT_GE(a.xstart, 1301);
      EXPECT_LE(a.xstart, 1400);
      const double lift = kBandY - a.ystart;
      if (pixelCity)
        EXPECT_TRUE(lift == 50 || lift == 75 || (lift >= 91 && lift <= 130)) << lift;
      else
        EXPECT_TRUE(lift == 100 || lift == 150 || (lift >= 201 && lift <= 250)) << lift;
    }
    if (!pixelCity) groupSizes[static_cast<int>(items.size())] += 1;
  }
  if (!pixelCity) {
    // Sixteen groups: some of them empty, none above four.
    int groups = 0;
    for (const auto& [size, count] : groupSizes) {
      EXPECT_LE(size, 4);
      groups += count;
    }
    EXPECT_LT(groups, 16);
    EXPECT_GE(groups, 8);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryEnvironment, SpawnerClock, ::testing::Values(0, 1, 2));

// Paused (a run's end on screen), items stand still and the clocks run on,
// but nothing new is sent: it would stand still too and never leave.
TEST(Scenery, ItemsStandStillWhilePausedAndNothingIsSent) {
  Stage st(0, [](eng::Scene& s) { s.spawn<BackGroundControlerRev>(0, 600, "GroundAndControlers"); });
  st.w.step();
  st.w.gs.Pause = 1;
  DefaultBackGroundA& house = *st.w.all<DefaultBackGroundA>()[0];
  const double x = house.x;
  const size_t near = st.w.all<DefaultBackGroundB>().size();
  st.w.step(30 * kSecond);
  EXPECT_EQ(house.x, x);
  EXPECT_EQ(st.w.all<DefaultBackgroundC_A>().size(), 0u);
  EXPECT_EQ(st.w.all<DefaultBackGroundA>().size(), 1u);
  EXPECT_EQ(st.w.all<DefaultBackGroundB>().size(), near);
  st.w.gs.Pause = 0;
  st.w.step();
  EXPECT_EQ(house.x, x - 3);
  EXPECT_EQ(st.w.all<DefaultBackGroundA>().size(), 2u) << "the middle clock ran out while paused";
  st.w.step(12 * kSecond);
  EXPECT_GE(st.w.all<DefaultBackgroundC_A>().size(), 1u) << "the far clock goes on sending";
}

TEST(Scenery, Stage3ClearsTheControllersAndFarItemsAboveItsBand) {
  struct Placed {
    double y;
    bool controllerStays;
    bool farItemStays;
  };
  const Placed cases[] = {{600, false, false}, {1420, true, false}, {1500, true, true}};
  Stage st(0, [&](eng::Scene& s) {
    for (const Placed& p : cases) {
      s.spawn<BackGroundControlerRev>(0, p.y, "GroundAndControlers");
      s.spawn<DefaultBackgroundC_A>(500, p.y, scenery::kLayerFar);
    }
  });
  st.w.step();
  st.w.gs.Stage = 3;
  st.w.gs.Pause = 1;  // paused or not
  st.w.step();
  for (const Placed& p : cases) {
    bool controller = false, farItem = false;
    for (auto* c : st.w.all<BackGroundControlerRev>()) controller |= c->y == p.y;
    for (auto* f : st.w.all<DefaultBackgroundC_A>()) farItem |= f->ystart == p.y && f->xstart == 500;
    EXPECT_EQ(controller, p.controllerStays) << "controller at " << p.y;
    EXPECT_EQ(farItem, p.farItemStays) << "far item at " << p.y;
  }
}

TEST(Scenery, MarginLinesAndSkylinesRunForeverInTheirEnvironmentOnly) {
  struct Case {
    double env;
    bool margin, skylines;
  };
  for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}}) {
    Stage st(c.env, [](eng::Scene& s) {
      s.spawn<SketchyMargin>(0, 100, scenery::kLayerFar);
      s.spawn<PixelCitySkylineA>(0, 300, scenery::kLayerSkyline);
      s.spawn<PixelCitySkylineB>(20, 320, scenery::kLayerSkyline);
    });
    st.w.step();
    EXPECT_EQ(st.w.all<SketchyMargin>().size(), c.margin ? 1u : 0u) << "environment " << c.env;
    EXPECT_EQ(st.w.all<PixelCitySkyline>().size(), c.skylines ? 2u : 0u) << "environment " << c.env;
    if (c.margin) {
      // -2 ... -10, then a fresh line from where it was placed, moving on at once.
      std::vector<double> xs;
      for (int i = 0; i < 12; ++i) {
        xs.push_back(st.w.first<SketchyMargin>()->x);
        st.w.step();
        ASSERT_EQ(st.w.all<SketchyMargin>().size(), 1u);
      }
      const std::vector<double> cycle{-2, -4, -6, -8, -10};
      for (size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(xs[i], cycle[i % cycle.size()]) << i;
      EXPECT_EQ(st.w.first<SketchyMargin>()->y, 100);
    }
    if (c.skylines) {
      ASSERT_TRUE(st.w.stepUntil([&] { return st.w.first<PixelCitySkylineB>()->x > 1000; }, 40));
      EXPECT_EQ(st.w.first<PixelCitySkylineB>()->x, 1298);
      EXPECT_EQ(st.w.first<PixelCitySkylineB>()->y, 320);
      const double ax = st.w.first<PixelCitySkylineA>()->x;
      EXPECT_GE(ax, 1301 - 2 * 10);  // it came round some frames earlier
      EXPECT_LE(ax, 1310);
      EXPECT_EQ(st.w.first<PixelCitySkylineA>()->y, 300);
      EXPECT_EQ(st.w.all<PixelCitySkyline>().size(), 2u);
    }
  }
}

TEST(Scenery, SketchyFarDoodlesThinOutAtTheirFirstDraw) {
  constexpr int kItems = 600;
  Stage st(1, [](eng::Scene& s) {
    for (int i = 0; i < kItems; ++i) s.spawn<DefaultBackgroundC_A>(400, 300, scenery::kLayerFar);
  });
  std::map<int, int> made;
  for (auto* f : st.w.all<DefaultBackgroundC_A>()) {
    made[static_cast<int>(f->Picker)] += 1;
    EXPECT_GE(f->FaceFade, 0.45);
    EXPECT_LE(f->FaceFade, 0.75);
    EXPECT_TRUE(f->SketchY == -65 || f->SketchY == 75 || (f->SketchY >= 10 && f->SketchY <= 50));
  }
  st.w.step();
  std::map<int, int> left;
  for (auto* f : st.w.all<DefaultBackgroundC_A>()) left[static_cast<int>(f->Picker)] += 1;
  EXPECT_EQ(left[1], made[1]);
  for (int kind : {2, 3}) {
    EXPECT_GT(left[kind], made[kind] * 0.35) << "kind " << kind;
    EXPECT_LT(left[kind], made[kind] * 0.65) << "kind " << kind;
  }
  // From the second draw on, a kind-1 doodle whose second choice came out 2 is never drawn.
  st.w.step();
  int drawable = 0;
  for (auto* f : st.w.all<DefaultBackgroundC_A>()) drawable += !(f->Picker == 1 && f->Picker2 == 2);
  EXPECT_LT(drawable, static_cast<int>(st.w.all<DefaultBackgroundC_A>().size()));
  EXPECT_EQ(static_cast<int>(st.w.drawn().sprites("spr_Sketchy_Background_C").size()), drawable);
}

TEST(Scenery, PixelCityTreesWaitForHousesAndKeepOutOfEachOther) {
  for (double env : {2.0, 0.0}) {
    DefaultBackGroundB* waiting = nullptr;
    DefaultBackGroundB* older = nullptr;
    DefaultBackGroundB* newer = nullptr;
    Stage st(env, [&](eng::Scene& s) {
      s.spawn<DefaultBackGroundA>(400, 400, scenery::kLayerMiddle);
      waiting = &s.spawn<DefaultBackGroundB>(450, 350, scenery::kLayerNear);
      older = &s.spawn<DefaultBackGroundB>(900, 350, scenery::kLayerNear);
      newer = &s.spawn<DefaultBackGroundB>(910, 350, scenery::kLayerNear);
    });
    // A removed tree is gone from memory: ask the scene by id, never the pointer.
    const std::uint64_t olderId = older->id(), newerId = newer->id();
    auto live = [&st](std::uint64_t id) { return st.w.game->scene().find(id) != nullptr; };
    st.w.step();
    if (env == 2) {
      EXPECT_EQ(waiting->x, 450) << "a tree in front of a house holds still";
      EXPECT_FALSE(live(olderId));
      EXPECT_TRUE(live(newerId));
      // Once the house has moved off it, the tree scrolls on behind it.
      ASSERT_TRUE(st.w.stepUntil([&] { return waiting->x < 450; }, 200));
      const DefaultBackGroundA& house = *st.w.first<DefaultBackGroundA>();
      EXPECT_FALSE(house.overlaps(*waiting));
      EXPECT_GT(waiting->x, house.x);
    } else {
      EXPECT_EQ(waiting->x, 448);
      EXPECT_TRUE(live(olderId));
      EXPECT_TRUE(live(newerId));
    }
  }
}

TEST(Scenery, BlitzSceneHasABandForEveryStageAndStage3KeepsOnlyItsOwn) {
  for (double playIntro : {0.0, 1.0}) {
    auto world = versus_testing::makeWorld();
    TestWorld& w = *world;
    w.gs.PlayIntro = playIntro;
    w.enter("rm_RevolutionMode_v2");
    std::vector<double> ys;
    for (auto* c : w.all<BackGroundControlerRev>()) ys.push_back(c->y);
    ASSERT_EQ(ys.size(), 4u);
    w.step();
    int left = 0;
    for (auto* c : w.all<BackGroundControlerRev>()) {
      ++left;
      if (playIntro == 1) {
        EXPECT_GE(c->y, 1440);
      }
    }
    EXPECT_EQ(left, playIntro == 1 ? 2 : 4);
  }
}

}  // namespace
