// What a Blitz run shows only for the player's eye: the tap hint at a
// stage's start, the shake and red flash of a lost runner, the score's pop.
// None of it moves a box or changes a rule; the dump comparison of long runs
// covers that, these cover that the effects are there and go away.
#include <gtest/gtest.h>

#include <cmath>

#include "RunWorld.h"

namespace {

using run_test::RunWorld;

bool hasFrontSprite(const eng::DrawList& list, const std::string& name) {
  for (const eng::DrawCmd& c : list.inFront())
    if (c.sprite && c.sprite->name == name) return true;
  return false;
}

TEST(TapHint, ShowsOverTheZoneWhenTheStageStartsAndFadesWithinTwoSeconds) {
  RunWorld w({.holes = false});
  w.step();
  ASSERT_TRUE(hasFrontSprite(w.drawn(), "fx_Finger"));
  const auto* zone = w.first<OneFrameTrigger>();
  ASSERT_TRUE(zone && zone->box());
  bool tinted = false;
  for (const eng::DrawCmd& c : w.drawn().inFront())
    tinted = tinted || (c.kind == eng::DrawCmd::Kind::Rect && !c.outline && c.alpha > 0 &&
                        c.x >= zone->box()->left && c.x2 <= zone->box()->right);
  EXPECT_TRUE(tinted);
  w.step(120);
  EXPECT_FALSE(hasFrontSprite(w.drawn(), "fx_Finger"));
  EXPECT_TRUE(w.drawn().inFront().empty());
}

TEST(LostRunner, ShakesThePictureAndFlashesRedForAMomentWhileTouchesMapAsBefore) {
  RunWorld w;
  w.step();
  RevGoat_01_V2* goat = w.first<RevGoat_01_V2>();
  double beforeX = 0, beforeY = 0;
  w.game->scene().screenToScene(640, 360, beforeX, beforeY);
  ASSERT_TRUE(w.stepUntil([&] { return goat->IsDead == 1; }, 600));

  bool shifted = false, red = false;
  for (int i = 0; i < 10; ++i) {
    shifted = shifted || std::abs(w.drawn().shiftX()) > 1;
    for (const eng::DrawCmd& c : w.drawn().cmds())
      red = red || (c.kind == eng::DrawCmd::Kind::Rect && c.screenSpace && c.color == eng::kRed && c.alpha > 0);
    double x = 0, y = 0;
    w.game->scene().screenToScene(640, 360, x, y);
    EXPECT_EQ(x, beforeX);
    EXPECT_EQ(y, beforeY);
    w.step();
  }
  EXPECT_TRUE(shifted);
  EXPECT_TRUE(red);
  w.step(30);
  EXPECT_EQ(w.drawn().shiftX(), 0);
  EXPECT_EQ(w.drawn().shiftY(), 0);
}

TEST(StageThreeScore, SitsOnABadgeAndPopsWhenItChangesThenSettles) {
  RunWorld w({.playIntro = 1, .holes = false});
  w.step();
  w.gs.Score = 12;
  w.step(30);
  ASSERT_TRUE(w.drawn().hasText("12"));
  const double settled = w.drawn().texts("12").back()->scaleX;
  EXPECT_TRUE(w.drawn().hasSprite("fx_Badge"));

  w.gs.Score = 13;
  w.step();
  EXPECT_GT(w.drawn().texts("13").back()->scaleX, settled);
  w.step(30);
  EXPECT_EQ(w.drawn().texts("13").back()->scaleX, settled);
}

// The four goats of stage 3 are drawn larger around their feet, on the
// boxes they always had.
TEST(StageThreeRunners, AreDrawnLargerOnTheirOwnBoxes) {
  RunWorld w({.playIntro = 1, .holes = false});
  w.step(2);
  const auto goats = w.game->scene().all<RevGoat_01_4J1_V2>();
  ASSERT_FALSE(goats.empty());
  const RevGoat_01_4J1_V2* goat = goats.front();
  const eng::Box box = *goat->box();
  const eng::DrawCmd* picture = nullptr;
  for (const eng::DrawCmd& c : w.drawn().cmds())
    if (c.kind == eng::DrawCmd::Kind::Sprite && c.x == goat->x && c.y == goat->y && c.sprite == goat->sprite())
      picture = &c;
  ASSERT_TRUE(picture);
  EXPECT_NEAR(std::abs(picture->scaleY), goat->scaleY * RevGoat_01_4J1_V2::kDrawnGrowth, 0.05);
  EXPECT_EQ(goat->box()->top, box.top);
  EXPECT_EQ(goat->box()->right - goat->box()->left, box.right - box.left);
}

}  // namespace
