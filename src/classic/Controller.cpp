#include "classic/Controller.h"

#include "classic/Bonus.h"
#include "classic/ClassicLayout.h"
#include "classic/ClassicText.h"
#include "classic/Hole.h"

namespace classic {

namespace {

// New things come in just past the right edge of the play area.
constexpr double kLandGap = 10;
constexpr double kHoleX = 850;
constexpr double kCloudX = 805;
constexpr double kPyramid1X = 825;
constexpr double kPyramid2X = 870;
constexpr double kMountainsX = 805;
constexpr double kBonusX = 850;

bool bringsHole(int spawner) { return spawner == 1 || spawner == 2 || spawner == 8 || spawner == 9; }

// What the two rows roll for their clouds, scenery and fruit.
constexpr Controller::Row kTopRow{kTopGround, &GlobalState::TopLeft, 0,
                                  [](int s) { return s >= 7; }, 0, 200,
                                  1, 6, 10,
                                  [](int b) { return b >= 90; }, 75};
constexpr Controller::Row kBottomRow{kBottomGround, &GlobalState::BotLeft, 1,
                                     [](int s) { return s <= 5; }, 200, 280,
                                     2, 5, 9,
                                     [](int b) { return b <= 10; }, 300};

}  // namespace

const Controller::Row& Controller::topRow() { return kTopRow; }
const Controller::Row& Controller::bottomRow() { return kBottomRow; }

void Controller::onDraw() {
  onDrawEffects();
  drawSideFrames();
  if (gs().Pause != 0) return;
  drawScoreLine();
}

void Controller::onDrawEffects() {
  if (gs().Pause != 0) return;
  // One roll serves both rows this frame.
  BonusSpawn = rng().wholeFrom1To(100);
  spawnAlong(topRow());
  spawnAlong(bottomRow());
}

// A new ground piece whenever the last one has moved clear of the edge, and
// with it, by one roll, maybe a hole, a cloud, some scenery, a fruit.
void Controller::spawnAlong(const Row& row) {
  GlobalState& g = gs();
  eng::Scene& s = scene();
  const double edge = kAreaWidth + g.CurrentSpeed;
  if (s.at<Land>(edge + kLandGap, row.ground)) return;
  s.spawn<Land>(edge - kLandGap, row.ground, layer::Ground);

  Spawner = rng().wholeFrom1To(10);
  const int roll = static_cast<int>(Spawner);
  if (g.*row.holeLock == 0 && bringsHole(roll)) {
    s.spawn<Hole>(kHoleX, row.ground, layer::Holes);
    g.*row.holeLock = 1;
    setTimer(row.lockTimer, kHoleLockSeconds, eng::TimerRate::Target);
  }
  if (row.bringsCloud(roll)) s.spawn<Cloud>(kCloudX, row.cloudTop + rng().realBelow(row.cloudSpan), layer::Clouds);
  if (roll == row.pyramid1On) s.spawn<Pyramid1>(kPyramid1X, row.ground, layer::Scenery);
  if (roll == row.pyramid2On) s.spawn<Pyramid2>(kPyramid2X, row.ground, layer::Scenery);
  if (roll == row.mountainsOn) s.spawn<Mountains>(kMountainsX, row.ground, layer::FarScenery);
  if (row.bringsBonus(static_cast<int>(BonusSpawn)) && g.Bonus == 0 && g.Score > kBonusAfterScore)
    s.spawn<Bonus>(kBonusX, row.bonusY, layer::Bonus);
}

void Controller::onTimer(int index) {
  // The locks run out whether or not play has halted.
  if (index == topRow().lockTimer) gs().TopLeft = 0;
  if (index == bottomRow().lockTimer) gs().BotLeft = 0;
}

void Controller::drawScoreLine() {
  constexpr double kScale = 1.5;
  constexpr const char* kFont = "font_Oswald_Germ_Classic";
  constexpr eng::Color kPaper = 0xE4F8FF;  // the cream of the game-over tags
  const std::string line = withLineBreaks(gs().ScoreText + scoreText(gs().Score));
  drawBadgeBehind(500, 20, line, kFont, kScale, 0.75, kPaper);
  drawText(500, 20, line, kFont, eng::kBlack, kScale);
}

// A wide screen shows the picture between two carved wooden side frames
// instead of black bars. They are drawn on the screen, outside the picture;
// touches map onto the picture as before.
void Controller::drawSideFrames() {
  const eng::Viewport v = scene().viewport();
  if (v.x < 1) return;
  if (!sideFrame_) sideFrame_ = game().sprites().find("ClassicSideFrame");
  const eng::SpriteDef* frame = sideFrame_;
  if (!frame) return;
  auto side = [&](double x, double sx) {
    eng::DrawCmd c;
    c.sprite = frame;
    c.screenSpace = true;
    c.x = x;
    c.scaleX = sx * v.x / frame->width;
    c.scaleY = eng::kScreenHeight / frame->height;
    drawList().add(c);
  };
  side(0, 1);
  side(eng::kScreenWidth, -1);
}

}  // namespace classic
