// A Versus match played headless: taps on the quarters, hazards put in the
// goats' way, bees knocked across, and the end of the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "play/RevPauseMenu.h"
#include "versus/BeeHazard.h"
#include "versus/Bees.h"
#include "versus/HeadButtControler.h"
#include "versus/HeadButtGoat.h"
#include "versus/HeadButtLand.h"
#include "versus/HeadButt_FrameTrigger.h"
#include "versus/TransitionFadeHeadButt.h"
#include "versus/VersusField.h"
#include "versus/VersusWorld.h"
#include "versus/WinnerBanner.h"

namespace {

using testing_support::TestWorld;

// Where a player taps for each goat: the middle of its quarter.
constexpr double kLeftTapX = 320;
constexpr double kRightTapX = 960;
constexpr double kTopTapY = 180;
constexpr double kBottomTapY = 540;

struct Match {
  std::unique_ptr<TestWorld> world;
  TestWorld& w;

  explicit Match(bool introSeen = true, std::uint64_t seed = 1, double environment = 0)
      : world(versus_testing::makeWorld(seed)), w(*world) {
    w.gs.PlayedHeadButtIntro = introSeen ? 1 : 0;
    w.gs.EnvironmentSet = environment;
    w.enter("rm_HeadButt");
  }

  template <class T>
  T* goat(bool left) {
    for (T* g : w.all<T>())
      if ((g->x < 640) == left) return g;
    return nullptr;
  }
  HeadButtGoatBotRow* bottomLeft() { return goat<HeadButtGoatBotRow>(true); }
  HeadButtGoatBotRow* bottomRight() { return goat<HeadButtGoatBotRow>(false); }
  HeadButtGoatTopRow* topLeft() { return goat<HeadButtGoatTopRow>(true); }
  HeadButtGoatTopRow* topRight() { return goat<HeadButtGoatTopRow>(false); }
  HeadButtControler& controller() { return *w.first<HeadButtControler>(); }
  eng::Scene& scene() { return w.game->scene(); }

  // No ordinary bees, so nothing is knocked by chance.
  void clearBees() {
    for (FlyingBee* b : w.all<FlyingBee>()) b->destroy();
  }
  BeeHazard& hazardAt(double x, double y) {
    return scene().spawnAtDepth<BeeHazard>(x, y, versus::kHazardDepth);
  }
  // A hazard on a goat's track, under its feet.
  BeeHazard& hazardUnder(const HeadButtGoat& g) {
    return hazardAt(g.x, versus::inBottomHalf(g.y) ? versus::kBottomTrackY - 20 : versus::kTopTrackY + 70);
  }
  void jumpToFarPoint(double tapX, double tapY, HeadButtGoat& g) {
    w.tapScene(tapX, tapY);
    ASSERT_TRUE(w.stepUntil([&] { return g.IsJumping == HeadButtGoat::kHeld; }, 40));
  }
  int panels() { return static_cast<int>(scene().all<RevPauseMenu>().size()); }
};

TEST(VersusMatch, StartsWithThreeLivesBothTracksLaidAndBeesInEveryLane) {
  Match m;
  m.w.step();
  EXPECT_EQ(m.w.gs.P1Lives, 3);
  EXPECT_EQ(m.w.gs.P2Lives, 3);
  // Both tracks cover the screen's width from the first frame.
  for (double y : {versus::kBottomTrackY + 10, versus::kTopTrackY + 10})
    for (double x = 0; x < 1280; x += 16)
      EXPECT_NE(m.scene().at<HeadButtLand01>(x, y), nullptr) << "gap at " << x << ", " << y;
  int top = 0, bottom = 0;
  for (BeeFlying* b : m.w.all<BeeFlying>()) (versus::inBottomHalf(b->y) ? bottom : top) += 1;
  EXPECT_GE(top, 1);
  EXPECT_GE(bottom, 1);
  // Every zone found its own goat.
  for (HeadButt_FrameTrigger* z : m.w.all<HeadButt_FrameTrigger>()) {
    ASSERT_TRUE(z->Goat);
    EXPECT_TRUE(z->box()->contains(z->Goat->x, z->Goat->y + (z->Goat->JumpHeight > 0 ? 10 : -10)));
  }
}

// Both tracks' pictures close up across the whole width in every frame, also
// in the frame before the spawner adds the next pair of pieces.
TEST(VersusMatch, BothTracksAreDrawnEdgeToEdgeInEveryFrameAndEnvironment) {
  for (double env : {0.0, 1.0, 2.0}) {
    Match m(true, 1, env);
    m.clearBees();
    for (int f = 0; f < 60; ++f) {
      m.w.step();
      for (bool top : {true, false}) {
        // Spans of the row's pictures along x.
        std::vector<std::pair<double, double>> spans;
        for (const eng::DrawCmd& c : m.w.drawn().cmds()) {
          if (c.kind != eng::DrawCmd::Kind::Sprite || !c.sprite) continue;
          const std::string& name = c.sprite->name;
          if (name.find("Land01") == std::string::npos && name.find("Road") == std::string::npos) continue;
          if ((c.y < versus::kMiddleLine) != top) continue;
          const double left = c.x - c.sprite->originX * c.scaleX;
          spans.push_back({left, left + c.sprite->width * c.scaleX});
        }
        std::sort(spans.begin(), spans.end());
        double reached = 0;
        for (const auto& [l, r] : spans)
          if (l <= reached) reached = std::max(reached, r);
        EXPECT_GE(reached, 1280) << (top ? "top" : "bottom") << " row, environment " << env << ", frame "
                                 << m.w.game->frame();
      }
    }
  }
}

TEST(VersusMatch, BodiesMeetBeesOnlyAtTheFarPointAndHazardsOnlyOnTheTrack) {
  Match m;
  m.clearBees();
  m.w.step();
  struct Case {
    HeadButtGoat* goat;
    double lanes[2];
  };
  const std::vector<Case> cases = {
      {m.bottomLeft(), {versus::kBottomLanes[0], versus::kBottomLanes[1]}},
      {m.topRight(), {versus::kTopLanes[0], versus::kTopLanes[1]}},
  };
  for (const Case& c : cases) {
    HeadButtGoat& g = *c.goat;
    BeeHazard& hazard = m.hazardUnder(g);
    for (double lane : c.lanes)
      for (double bob : {-5.0, 5.0}) {
        BeeFlying& bee = m.scene().spawn<BeeFlying>(g.x, lane + bob, versus::kLayerGround);
        g.y = g.ystart;
        EXPECT_FALSE(g.overlaps(bee)) << g.typeName() << " on its track touches a bee at " << lane + bob;
        EXPECT_TRUE(g.overlaps(hazard)) << g.typeName() << " on its track misses a hazard";
        g.y = g.ystart + g.JumpHeight;
        EXPECT_TRUE(g.overlaps(bee)) << g.typeName() << " at its far point misses a bee at " << lane + bob;
        EXPECT_FALSE(g.overlaps(hazard)) << g.typeName() << " at its far point touches a hazard";
        bee.destroy();
      }
    g.y = g.ystart;
    hazard.destroy();
  }
}

TEST(VersusMatch, JumpGoesOutHoldsAndComesBackAndIgnoresTapsInTheAir) {
  Match m;
  m.clearBees();
  m.w.step();
  HeadButtGoatBotRow& g = *m.bottomLeft();
  m.jumpToFarPoint(kLeftTapX, kBottomTapY, g);
  EXPECT_EQ(g.y, versus::kBottomTrackY - 110);
  // A tap at the far point does nothing; the goat holds for 0.75 s.
  m.w.tapScene(kLeftTapX, kBottomTapY);
  m.w.step(44);
  EXPECT_EQ(g.IsJumping, HeadButtGoat::kHeld);
  m.w.step();
  EXPECT_EQ(g.IsJumping, HeadButtGoat::kBack);
  ASSERT_TRUE(m.w.stepUntil([&] { return g.IsJumping == HeadButtGoat::kOnTrack; }, 20));
  EXPECT_EQ(g.y, g.ystart);
  // The other goats never moved.
  EXPECT_EQ(m.bottomRight()->IsJumping, 0);
  EXPECT_EQ(m.topLeft()->IsJumping, 0);
}

TEST(VersusMatch, TopGoatJumpsDownFromUnderItsTrack) {
  Match m;
  m.clearBees();
  m.w.step();
  HeadButtGoatTopRow& g = *m.topRight();
  m.jumpToFarPoint(kRightTapX, kTopTapY, g);
  EXPECT_EQ(g.y, versus::kTopTrackUnderside + 110);
  EXPECT_EQ(m.topLeft()->IsJumping, 0);
}

TEST(VersusMatch, IntroOnTheFirstMatchOnlyAndNoJumpsWhileItIsUp) {
  Match m(false);
  m.w.step();
  ASSERT_NE(m.w.first<TransitionFadeHeadButt>(), nullptr);
  m.w.tapScene(kLeftTapX, kBottomTapY);
  m.w.step(5);
  EXPECT_EQ(m.bottomLeft()->IsJumping, 0);
  // 8.5 s, then eleven frames of fading.
  m.w.step(505);
  EXPECT_NE(m.w.first<TransitionFadeHeadButt>(), nullptr);
  ASSERT_TRUE(m.w.stepUntil([&] { return m.w.first<TransitionFadeHeadButt>() == nullptr; }, 20));
  EXPECT_EQ(m.w.gs.PlayedHeadButtIntro, 1);
  m.w.tapScene(kLeftTapX, kBottomTapY);
  m.w.step(2);
  EXPECT_GT(m.bottomLeft()->IsJumping, 0);

  // The next match skips it.
  m.w.game->restartScene();
  m.w.step(2);
  EXPECT_EQ(m.w.first<TransitionFadeHeadButt>(), nullptr);
  m.w.tapScene(kLeftTapX, kBottomTapY);
  m.w.step(2);
  EXPECT_GT(m.bottomLeft()->IsJumping, 0);
}

TEST(VersusMatch, AHitCostsOneLifeThenTheGoatBlinksUnhurtForTwoSeconds) {
  Match m;
  m.clearBees();
  m.w.step();
  HeadButtGoatBotRow& g = *m.bottomRight();
  m.hazardUnder(g);
  m.w.step();
  EXPECT_EQ(m.w.gs.P2Lives, 2);
  EXPECT_EQ(g.fadein, 0);
  // A second hazard within the two seconds costs nothing.
  m.w.step(30);
  m.hazardUnder(g);
  std::vector<double> seen;
  for (int i = 0; i < 14; ++i) {
    m.w.step();
    seen.push_back(g.fadein);
  }
  EXPECT_EQ(m.w.gs.P2Lives, 2);
  const double cycle[] = {0.3, 0.6, 0.9, 0.7, 0.4, 0.1, 0};
  // Thirty-one frames after the hit the cycle is at its third step.
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], cycle[(i + 2) % 7], 1e-9) << "frame " << i;
  EXPECT_EQ(m.w.gs.P1Lives, 3);
  // Two seconds after the hit it is whole again, and can be hurt.
  m.w.step(120 - 30 - 14);
  EXPECT_EQ(g.CanScore, 1);
  EXPECT_EQ(g.fadein, 1);
}

TEST(VersusMatch, AJumpCarriesTheGoatOverAHazardComingUpToIt) {
  Match m;
  m.clearBees();
  m.w.step();
  HeadButtGoatBotRow& g = *m.bottomLeft();
  BeeHazard& h = m.hazardAt(g.x + 90, versus::kBottomTrackY - 20);
  m.w.tapScene(kLeftTapX, kBottomTapY);
  ASSERT_TRUE(m.w.stepUntil([&] { return h.x < g.x - 80; }, 60));
  EXPECT_EQ(m.w.gs.P2Lives, 3);
  EXPECT_EQ(g.CanScore, 1);
}

TEST(VersusMatch, AKnockedBeeLandsOnTheOtherTrackAsAHazardThatScrollsWithIt) {
  Match m;
  m.clearBees();
  m.w.step();
  HeadButtGoatBotRow& g = *m.bottomLeft();
  m.jumpToFarPoint(kLeftTapX, kBottomTapY, g);
  m.scene().spawn<BeeFlying>(g.x, versus::kBottomLanes[0], versus::kLayerGround);
  m.w.step();
  EXPECT_EQ(m.controller().P1BonusScore, 1);
  EXPECT_EQ(m.w.all<BeeFall>().size(), 1u);
  // The lane keeps its bee; it comes round from the right after a gap.
  ASSERT_EQ(m.w.all<BeeFlying>().size(), 1u);
  m.w.step();
  EXPECT_GT(m.w.all<BeeFlying>()[0]->x, 1300);

  ASSERT_TRUE(m.w.stepUntil([&] { return !m.w.all<BeeHazard>().empty(); }, 120));
  BeeHazard& h = *m.w.all<BeeHazard>()[0];
  EXPECT_TRUE(versus::inTopHalf(h.y));
  EXPECT_EQ(h.y, versus::kTopTrackY + 70);
  EXPECT_EQ(h.angle, 180);
  EXPECT_EQ(m.w.all<BeeFall>().size(), 0u);
  HeadButtLand01* piece = m.scene().at<HeadButtLand01>(h.x, versus::kTopTrackY + 10);
  ASSERT_NE(piece, nullptr);
  m.w.step();
  const double offset = h.x - piece->x;
  m.w.step(20);
  EXPECT_EQ(h.x - piece->x, offset);
  EXPECT_GT(h.x, g.x + 100);
}

TEST(VersusMatch, EveryThirdKnockedBeeOfAHalfBringsABonusBee) {
  Match m;
  m.clearBees();
  m.w.step();
  HeadButtGoatBotRow& g = *m.bottomRight();
  m.jumpToFarPoint(kRightTapX, kBottomTapY, g);
  for (int i = 0; i < 2; ++i) {
    m.scene().spawn<BeeFlying>(g.x, versus::kBottomLanes[1], versus::kLayerGround);
    m.w.step();
  }
  EXPECT_EQ(m.w.all<BonusBeeFlying>().size(), 0u);
  m.scene().spawn<BeeFlying>(g.x, versus::kBottomLanes[1], versus::kLayerGround);
  m.w.step();  // the third knock
  EXPECT_EQ(m.controller().P1BonusScore, 3);
  m.w.step();
  ASSERT_EQ(m.w.all<BonusBeeFlying>().size(), 1u);
  EXPECT_EQ(m.controller().P1BonusScore, 0);
  const BonusBeeFlying& bonus = *m.w.all<BonusBeeFlying>()[0];
  EXPECT_TRUE(versus::inBottomHalf(bonus.y));
  EXPECT_LT(bonus.x, 0);  // entering from the left, against the bottom bees

  // Two knocks in one frame that pass the mark still bring the bonus bee,
  // and the extra knock counts towards the next one.
  m.controller().P1BonusScore = 2;
  for (int i = 0; i < 2; ++i) m.scene().spawn<BeeFlying>(g.x, versus::kBottomLanes[1], versus::kLayerGround);
  m.w.step(2);
  EXPECT_EQ(m.w.all<BonusBeeFlying>().size(), 2u);
  EXPECT_EQ(m.controller().P1BonusScore, 1);
  EXPECT_EQ(m.controller().P2BonusScore, 0);
}

TEST(VersusMatch, ABlinkingGoatLetsBeesThrough) {
  Match m;
  m.clearBees();
  m.w.step();
  HeadButtGoatTopRow& g = *m.topLeft();
  m.jumpToFarPoint(kLeftTapX, kTopTapY, g);
  g.CanScore = HeadButtGoat::kBrightening;
  BeeFlying& bee = m.scene().spawn<BeeFlying>(g.x, versus::kTopLanes[0], versus::kLayerGround);
  m.w.step();
  EXPECT_TRUE(bee.alive());
  EXPECT_EQ(m.controller().P2BonusScore, 0);
}

TEST(VersusMatch, EndsTheFrameAfterTheLastLifeAndOpensThePanelOnceAFrameLater) {
  Match m;
  m.clearBees();
  m.w.step();
  m.w.gs.P1Lives = 1;
  m.hazardUnder(*m.topLeft());
  m.w.step();
  EXPECT_EQ(m.w.gs.P1Lives, 0);
  EXPECT_EQ(m.w.gs.Pause, 0);
  m.w.step();
  EXPECT_EQ(m.w.gs.Pause, 1);
  EXPECT_EQ(m.panels(), 0);
  m.w.step();
  EXPECT_EQ(m.panels(), 1);
  // Over: the track and the hazards stand still, taps do nothing.
  HeadButtLand01& piece = *m.w.all<HeadButtLand01>()[0];
  const double pieceX = piece.x;
  m.w.tapScene(kLeftTapX, kBottomTapY);
  m.w.step(60);
  EXPECT_EQ(m.panels(), 1);
  EXPECT_EQ(piece.x, pieceX);
  EXPECT_EQ(m.bottomLeft()->IsJumping, 0);
  EXPECT_EQ(m.w.gs.P2Lives, 3);
}

TEST(VersusMatch, RematchFromThePanelStartsAFreshMatchWithoutTheIntro) {
  Match m(false);
  m.w.gs.PlayedHeadButtIntro = 1;  // seen in an earlier match of this run
  m.w.step();
  m.w.gs.P2Lives = 0;
  ASSERT_TRUE(m.w.stepUntil([&] { return m.panels() == 1; }, 5));
  m.w.step(15);
  auto buttons = m.scene().byTypeName("RevModePlayAgain");
  ASSERT_EQ(buttons.size(), 1u);
  const eng::Box b = *buttons[0]->box();
  m.w.tapScene((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  m.w.step(3);
  EXPECT_EQ(m.w.gs.Pause, 0);
  EXPECT_EQ(m.w.gs.P1Lives, 3);
  EXPECT_EQ(m.w.gs.P2Lives, 3);
  EXPECT_EQ(m.panels(), 0);
  EXPECT_EQ(m.w.first<TransitionFadeHeadButt>(), nullptr);
}

TEST(VersusMatch, BothPlayersLosingTheirLastLifeTogetherEndTheMatchWithNoHearts) {
  Match m;
  m.clearBees();
  m.w.step();
  m.w.gs.P1Lives = 1;
  m.w.gs.P2Lives = 1;
  m.hazardUnder(*m.topRight());
  m.hazardUnder(*m.bottomLeft());
  m.w.step(3);
  EXPECT_EQ(m.w.gs.Pause, 1);
  EXPECT_EQ(m.panels(), 1);
  EXPECT_FALSE(m.w.drawn().hasSprite("spr_Heart"));
}

// The last life lost on a track names the other player the winner, over
// their half and turned to face them; a match both lose at once names nobody.
TEST(VersusMatch, TheWinnerBannerStandsOverTheWinningHalfFacingItsPlayer) {
  struct Case {
    const char* what;
    bool topLoses, bottomLoses;
    int banners;
    bool topWins;
  };
  const Case cases[] = {
      {"the top player loses", true, false, 1, false},
      {"the bottom player loses", false, true, 1, true},
      {"both lose together", true, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Match m;
    m.clearBees();
    m.w.step();
    m.w.gs.P1Lives = 1;
    m.w.gs.P2Lives = 1;
    if (c.topLoses) m.hazardUnder(*m.topLeft());
    if (c.bottomLoses) m.hazardUnder(*m.bottomRight());
    ASSERT_TRUE(m.w.stepUntil([&] { return m.panels() == 1; }, 10));
    EXPECT_EQ(m.w.all<WinnerBanner>().size(), static_cast<size_t>(c.banners));
    m.w.step(60);
    const auto banners = m.w.all<WinnerBanner>();
    ASSERT_EQ(banners.size(), static_cast<size_t>(c.banners));
    if (c.banners == 0) continue;
    EXPECT_EQ(versus::inTopHalf(banners[0]->y), c.topWins);
    // The winner is told so in its half, the other player that it lost, each
    // reading it the right way up from its own side.
    const auto won = m.w.drawn().texts(m.w.gs.programTexts.get("look.versus.win"));
    const auto lost = m.w.drawn().texts(m.w.gs.programTexts.get("look.versus.lose"));
    ASSERT_EQ(won.size(), 1u);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(won[0]->angle, c.topWins ? 180 : 0);
    EXPECT_EQ(versus::inTopHalf(won[0]->y), c.topWins);
    EXPECT_EQ(lost[0]->angle, c.topWins ? 0 : 180);
    EXPECT_EQ(versus::inTopHalf(lost[0]->y), !c.topWins);
    EXPECT_GT(won[0]->scaleX, lost[0]->scaleX);
  }
}

// A hit reddens only the half of the player who was hit, over everything in
// it, and the picture of the other half holds still.
TEST(VersusMatch, AHitFlashesOnlyItsOwnHalf) {
  for (const bool top : {true, false}) {
    SCOPED_TRACE(top ? "top" : "bottom");
    Match m;
    m.clearBees();
    m.w.step();
    if (top) m.hazardUnder(*m.topLeft());
    else m.hazardUnder(*m.bottomRight());
    m.w.step(3);
    const eng::DrawCmd* flash = nullptr;
    for (const eng::DrawCmd& c : m.w.drawn().inFront())
      if (c.kind == eng::DrawCmd::Kind::Rect && c.color == eng::kRed) flash = &c;
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->y, top ? 0 : 360);
    EXPECT_EQ(flash->y2, top ? 360 : 720);
    EXPECT_EQ(m.w.drawn().shiftX(), 0);
    EXPECT_EQ(m.w.drawn().shiftY(), 0);
  }
}

// Only the speakers hear where: a goat on the left jumps from the left.
TEST(VersusMatch, AJumpIsHeardFromItsGoatsSideOfTheScreen) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "right" : "left");
    Match m;
    m.w.sound().keepHistory(true);
    m.w.step();
    m.w.sound().clearHistory();
    m.w.tapScene(right ? kRightTapX : kLeftTapX, kBottomTapY);
    m.w.step(2);
    const auto& h = m.w.sound().history();
    auto jump = std::find_if(h.begin(), h.end(), [](const eng::SoundCommand& c) { return c.name == "snd_JumpWav"; });
    ASSERT_NE(jump, h.end());
    EXPECT_EQ(jump->pan > 0.3, right) << jump->pan;
    EXPECT_EQ(jump->pan < -0.3, !right) << jump->pan;
  }
}

TEST(VersusMatch, HeartsFaceTheirPlayers) {
  Match m;
  m.w.gs.P1Lives = 2;
  m.w.step();
  const auto hearts = m.w.drawn().sprites("spr_Heart");
  ASSERT_EQ(hearts.size(), 5u);
  int turned = 0;
  for (const eng::DrawCmd* h : hearts) {
    if (h->angle == 180) {
      ++turned;
      EXPECT_EQ(h->y, 40);
    } else {
      EXPECT_EQ(h->y, 680);
    }
  }
  EXPECT_EQ(turned, 2);
}

// The built-in player against an idle side wins, and the panel opens.
class VersusAutoplay : public ::testing::TestWithParam<const char*> {};

TEST_P(VersusAutoplay, BeatsAnIdleSideWithinAFewMinutes) {
  Match m(false);
  const std::string side = GetParam();
  m.w.game->enableAutoplay(side);
  ASSERT_TRUE(m.w.stepUntil([&] { return m.panels() == 1; }, 5 * 60 * 60));
  const double loser = side == "bottom" ? m.w.gs.P1Lives : m.w.gs.P2Lives;
  const double winner = side == "bottom" ? m.w.gs.P2Lives : m.w.gs.P1Lives;
  EXPECT_LE(loser, 0);
  EXPECT_GT(loser, -2);
  EXPECT_EQ(winner, 3);
  EXPECT_EQ(m.w.gs.Pause, 1);
}

INSTANTIATE_TEST_SUITE_P(OneSide, VersusAutoplay, ::testing::Values("bottom", "top"));

// Played by the built-in player on both sides, a match is a long rally:
// bees go both ways and the goats dodge what comes back at them.
TEST(VersusAutoplayBothSides, KeepsAMatchGoingForMinutesWithBeesKnockedBothWays) {
  constexpr int kTwoMinutes = 2 * 60 * 60;
  for (std::uint64_t seed : {1, 2}) {
    Match m(true, seed);
    TestWorld& w = m.w;
    w.game->enableAutoplay("");
    int fallsDown = 0, fallsUp = 0;
    std::set<std::uint64_t> seen;
    for (int f = 0; f < kTwoMinutes && w.gs.Pause == 0; ++f) {
      w.step();
      for (BeeFall* b : w.all<BeeFall>())
        if (seen.insert(b->id()).second) (versus::inTopHalf(b->ystart) ? fallsDown : fallsUp) += 1;
    }
    EXPECT_EQ(w.gs.Pause, 0) << "seed " << seed;
    EXPECT_GT(w.gs.P1Lives + w.gs.P2Lives, 0) << "seed " << seed;
    EXPECT_GE(fallsDown, 20) << "seed " << seed;
    EXPECT_GE(fallsUp, 20) << "seed " << seed;
  }
}

}  // namespace
