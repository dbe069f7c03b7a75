// The track: slots appended at the right edge, the bottom row's patterns, the
// spacing that carries over between runs, scrolling and the pause, and the
// collision shapes that make a well-timed jump clear a hole and score.
#include <algorithm>
#include <map>
#include <limits>
#include <set>
#include <string>

#include "RunWorld.h"
#include "blitz/BonusControler.h"

namespace {

using run_test::RunOptions;
using run_test::RunWorld;

// Every hole slot the generator lays, as it lays it.
struct Slot {
  double pattern;
  std::map<double, std::vector<double>> holesByRow;  // row y -> hole xs spawned this frame
  int landSlotsBefore;
};

std::vector<Slot> watchSlots(RunWorld& w, int frames) {
  std::vector<Slot> slots;
  std::set<std::uint64_t> seen;
  for (auto* h : w.all<RevTrackPiece>()) seen.insert(h->id());
  int land = 0;
  for (int i = 0; i < frames; ++i) {
    w.step();
    Slot s{w.first<RevMode_1Goat_LandController>()->Temp, {}, land};
    bool hole = false, landSlot = false;
    for (RevTrackPiece* p : w.all<RevTrackPiece>()) {
      if (!seen.insert(p->id()).second) continue;
      if (p->is<RevolutionHole>()) {
        hole = true;
        s.holesByRow[p->y].push_back(p->xstart);
      } else if (p->y == blitz::kRow1Y) {
        landSlot = true;
      }
    }
    if (landSlot) ++land;
    if (hole) {
      slots.push_back(s);
      land = 0;
    }
  }
  return slots;
}

// The bonus stage: deaths there restart nothing, so one generator lays every slot.
RunWorld& inStageTwo(RunWorld& w) {
  w.gs.Stage = 2;
  return w;
}

TEST(Track, BottomRowPatternsNeverPutTwoInLineHolesInARow) {
  RunWorld w({.seed = 7});
  inStageTwo(w);
  const auto slots = watchSlots(w, 6000);
  ASSERT_GT(slots.size(), 40u);
  std::set<double> patterns;
  double previous = 0;
  for (const Slot& s : slots) {
    patterns.insert(s.pattern);
    for (double row : {blitz::kRow1Y, blitz::kRow2Y, blitz::kRow3Y}) {
      ASSERT_EQ(s.holesByRow.count(row), 1u);
      EXPECT_EQ(s.holesByRow.at(row), std::vector<double>{1280});
    }
    const auto bottom = s.holesByRow.find(blitz::kRow4Y);
    if (s.pattern >= 3) {
      ASSERT_NE(bottom, s.holesByRow.end());
      EXPECT_EQ(bottom->second, std::vector<double>{1280});
      EXPECT_LT(previous, 3) << "two in-line bottom holes in a row";
    } else if (s.pattern == 2) {
      ASSERT_NE(bottom, s.holesByRow.end());
      EXPECT_EQ(bottom->second, std::vector<double>{1408});
    } else {
      EXPECT_EQ(s.pattern, 1);
      EXPECT_EQ(bottom, s.holesByRow.end());
    }
    previous = s.pattern;
  }
  EXPECT_EQ(patterns, (std::set<double>{1, 2, 3, 4, 5}));
}

TEST(Track, HoleSlotsComeAfterThreeToNineLandSlotsWithSpacingNineAndFiveToFourteenWithFourteen) {
  struct Case {
    double spacing;
    int fewest, most;
  };
  for (const Case c : {Case{9, 3, 9}, Case{14, 5, 14}}) {
    RunWorld w({.seed = 3});
    inStageTwo(w).gs.RevolutionHazardSpace = c.spacing;
    auto slots = watchSlots(w, 8000);
    slots.erase(slots.begin());  // the first gap starts from the count left by earlier runs
    int fewest = 100, most = 0;
    for (const Slot& s : slots) {
      fewest = std::min(fewest, s.landSlotsBefore);
      most = std::max(most, s.landSlotsBefore);
    }
    EXPECT_GE(fewest, c.fewest) << "spacing " << c.spacing;
    EXPECT_LE(most, c.most) << "spacing " << c.spacing;
  }
}

TEST(Track, NeitherSpacingCountIsResetWhenTheSceneStartsAgain) {
  RunWorld w;
  w.step(40);
  w.first<RevMode_1Goat_LandController>()->Temp = 4;
  w.gs.Revolution1GoatHazardCount = 2;
  w.gs.RevolutionHazardSpace = 14;
  w.enter(blitz::kSceneName);
  EXPECT_EQ(w.first<RevMode_1Goat_LandController>()->Temp, 0) << "a fresh generator";
  EXPECT_EQ(w.gs.Revolution1GoatHazardCount, 2);
  EXPECT_EQ(w.gs.RevolutionHazardSpace, 14);
}

TEST(Track, GroundCoversEveryRowFromTheFirstFrameAndNewSlotsJoinItWithoutAGap) {
  RunWorld w({.holes = false});
  for (double row : blitz::kRows) {
    int pieces = 0;
    for (auto* l : w.all<RevolutionLand01>()) pieces += l->y == row && l->x < 1280;
    EXPECT_EQ(pieces, 10) << "row " << row;
  }
  w.step();
  EXPECT_EQ(w.first<RevolutionLand01>()->x, -7);
  std::set<std::uint64_t> laid;
  for (auto* l : w.all<RevolutionLand01>()) laid.insert(l->id());
  auto fresh = [&] {
    std::vector<RevolutionLand01*> out;
    for (auto* l : w.all<RevolutionLand01>())
      if (!laid.count(l->id())) out.push_back(l);
    return out;
  };
  ASSERT_TRUE(w.stepUntil([&] { return fresh().size() == 4; }, 30));
  EXPECT_EQ(w.game->frame(), 18) << "the piece just off the edge frees the test point after 17 moves";
  // New pieces scroll in the frame they are laid; the slots are 119 units apart.
  for (auto* l : fresh()) EXPECT_EQ(l->x, 1273);
  int before = 0;
  for (auto* l : w.all<RevolutionLand01>()) before += l->x == 1273 - 119;
  EXPECT_EQ(before, 4);
}

TEST(Track, PausedPiecesStandStillAndNothingIsAppended) {
  RunWorld w;
  w.step(30);
  w.gs.Pause = 1;
  const int pieces = w.game->scene().count<RevTrackPiece>();
  const double x = w.first<RevolutionLand01>()->x;
  w.step(300);
  EXPECT_EQ(w.game->scene().count<RevTrackPiece>(), pieces);
  EXPECT_EQ(w.first<RevolutionLand01>()->x, x);
}

TEST(Track, PiecesGoOnlyOnceBelowMinus128AndEachHoleHasItsPost) {
  RunWorld w;
  w.step();
  const eng::Handle<RevolutionLand01> land(w.first<RevolutionLand01>());
  land->x = -121;
  w.step();
  EXPECT_TRUE(land) << "exactly -128 stays";
  w.step();
  EXPECT_FALSE(land);

  ASSERT_TRUE(w.stepUntil([&] { return w.game->scene().exists<RevolutionHole>(); }, 400));
  for (RevolutionHole* h : w.all<RevolutionHole>()) {
    bool post = false;
    for (ScorePost* p : w.all<ScorePost>()) post = post || (p->x == h->x + 128 && p->y == h->y);
    EXPECT_TRUE(post);
  }
}

// Where a row's drawn ground and its holes disagree within the view, said in
// words; empty when every hole in view lies in a gap between land pieces and
// every gap in view holds a hole. Gaps are looked for only where they begin
// more than a slot's width from the right edge: further right the next slot
// is still to come.
std::string groundAndHolesDisagree(RunWorld& w, double row) {
  constexpr double kViewLeft = 0, kViewRight = blitz::kViewWidth;
  constexpr double kLaidUpTo = kViewRight - 119;
  std::vector<std::pair<double, double>> land, holes;  // [left, right) along the row
  for (RevolutionLand01* l : w.all<RevolutionLand01>())
    if (l->y == row) land.push_back({l->x, l->x + blitz::kPieceWidth});
  for (RevolutionHole* h : w.all<RevolutionHole>())
    if (h->y == row) holes.push_back({h->box()->left, h->box()->right});
  std::sort(land.begin(), land.end());
  for (const auto& [left, right] : holes) {
    if (right <= kViewLeft || left >= kViewRight) continue;
    for (const auto& piece : land)
      if (piece.first < right && left < piece.second)
        return "the hole at " + std::to_string(left) + " lies on the land piece at " +
               std::to_string(piece.first);
  }
  auto holdsAHole = [&](double gapLeft, double gapRight) {
    for (const auto& [left, right] : holes)
      if (left < gapRight && gapLeft < right) return true;
    return false;
  };
  // The stretches of the view that no land covers.
  constexpr double kFar = std::numeric_limits<double>::infinity();
  double covered = -kFar;
  land.push_back({kFar, kFar});
  for (const auto& [left, right] : land) {
    if (left > covered && left > kViewLeft && covered < kLaidUpTo && !holdsAHole(covered, left))
      return "the gap from " + std::to_string(covered) + " to " + std::to_string(left) + " holds no hole";
    covered = std::max(covered, right);
  }
  return {};
}

// What a row shows agrees with where goats fall, in every row and every frame
// of long autoplayed stage-3 runs, which see every bottom-row pattern many times.
TEST(Track, InEveryRowEachHoleLiesInAGapOfItsGroundAndEachGapHoldsAHole) {
  for (std::uint64_t seed : {1, 7, 42}) {
    RunWorld w({.playIntro = 1, .seed = seed});
    w.game->enableAutoplay("");
    std::set<double> patterns;
    for (int frame = 1; frame <= 20000; ++frame) {
      w.step();
      patterns.insert(w.first<RevMode_1Goat_LandController>()->Temp);
      for (double row : blitz::kRows)
        ASSERT_EQ(groundAndHolesDisagree(w, row), "")
            << "seed " << seed << ", frame " << frame << ", row " << row;
    }
    EXPECT_EQ(w.gs.Stage, 3);
    EXPECT_EQ(patterns, (std::set<double>{0, 1, 2, 3, 4, 5})) << "seed " << seed;
  }
}

// Per stage layout: a runner that stays on the ground falls into the first
// hole, and one that jumps at the right moment clears it and scores at its post.
TEST(Track, AJumpAtTheRightMomentClearsTheHoleAndScores) {
  struct Case {
    const char* name;
    double stage;
    int runner;      // index within its group
    int leadFrames;  // the tap, this many frames before the hole reaches the runner
  };
  const Case cases[] = {
      {"one lane", 1, 0, 18},    {"two lane, left", 2, 0, 18}, {"two lane, right", 2, 1, 18},
      {"upper left", 3, 0, 14},  {"upper right", 3, 1, 14},    {"lower left", 3, 2, 14},
      {"lower right", 3, 3, 14},
  };
  for (const Case& c : cases) {
    for (bool jump : {true, false}) {
      RunWorld w({.playIntro = c.stage == 3 ? 1.0 : 0.0});
      if (c.stage == 2) w.gs.Stage = 2;
      w.step();
      w.gs.RevolutionHazardSpace = 9;
      RevRunner* r = nullptr;
      if (c.stage == 1) r = w.all<RevGoat_01_V2>()[c.runner];
      if (c.stage == 2) r = w.all<RevGoat_01_2J_V2>()[c.runner];
      if (c.stage == 3) r = w.all<RevGoat_01_4J1_V2>()[c.runner];
      ASSERT_TRUE(w.stepUntil([&] { return r->IsFocused == RevRunner::kInPlay; }, 200)) << c.name;
      if (c.stage == 3) w.gs.Lives = 100;  // the other runners fall and must not end the run
      // No fruit: the point counted here is the post's.
      for (BonusControler* b : w.all<BonusControler>()) b->Counter = -1e9;
      w.gs.Score = 0;
      const double livesBefore = w.gs.Lives;

      // Wait for the hole to come within reach, then tap (or not).
      RevolutionHole* hole = nullptr;
      ASSERT_TRUE(w.stepUntil(
          [&] {
            hole = w.nextHoleFor(*r);
            if (!hole || r->IsFocused != RevRunner::kInPlay || r->IsDead != 0) return false;
            const double gap = hole->box()->left - r->box()->right;
            return gap <= 7 * c.leadFrames && gap > 7 * (c.leadFrames - 1);
          },
          1500))
          << c.name;
      if (jump) w.tapZoneOf(*r);
      const eng::Handle<RevolutionHole> watched(hole);
      ASSERT_TRUE(w.stepUntil([&] { return !watched || watched->box()->right < r->box()->left - 40; }, 200))
          << c.name << (jump ? " jumping" : " standing");
      if (jump) {
        EXPECT_EQ(r->IsDead, 0) << c.name;
        EXPECT_EQ(w.gs.Score, 1) << c.name;
      } else {
        EXPECT_TRUE(r->IsDead == 1 || w.gs.Lives < livesBefore || w.first<RevGoat_01_V2>() != r) << c.name;
        EXPECT_EQ(w.gs.Score, 0) << c.name;
      }
    }
  }
}

}  // namespace
