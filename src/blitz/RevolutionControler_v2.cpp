#include "blitz/RevolutionControler_v2.h"

#include <algorithm>
#include <cmath>

#include "blitz/BlitzScene.h"
#include "blitz/RevGoat_01_2J_V2.h"
#include "blitz/RevGoat_01_4J1_V2.h"
#include "blitz/RevGoat_01_V2.h"
#include "blitz/TransitionFade4s.h"
#include "core/Procedures.h"
#include "play/Labels.h"

namespace {

// Sets the focus of every runner of a group.
template <class Group>
void focusGroup(eng::Scene& scene, double focus) {
  for (Group* runner : scene.all<Group>()) runner->IsFocused = focus;
}

// Puts a group in play: back to its start positions, fading in.
template <class Group>
void enterGroup(eng::Scene& scene) {
  for (Group* runner : scene.all<Group>()) {
    runner->IsFocused = RevRunner::kEntering;
    runner->InitialSet = 0;
  }
}

constexpr double kIdle = RevRunner::kIdle;
constexpr double kInPlay = RevRunner::kInPlay;
// In stage 3 the score is drawn in front of everything in the scene.
constexpr double kScoreDepth = -1;
constexpr double kScoreScale = 1.25;
constexpr double kPopFrames = 12, kPopGrowth = 0.35;
// A wrapped line fills about this share of its width.
constexpr double kWrapFill = 0.85;
// The nearest a standing text comes to the edges of the view; on the right
// it keeps clear of the pause button in the top corner (a phone's larger one too).
constexpr double kTextMargin = 20, kRightTextMargin = 150;

// Where the welcome text stands before it slides out, from the camera's left
// edge: w + 400 for a short text; a longer one (every language we ship) would
// stand mostly beyond the right edge there, so it stands inside it, left of
// the pause button.
double welcomeStandX(double w) {
  return std::min(w + 400, std::max(kTextMargin, blitz::kViewWidth - kRightTextMargin - w));
}

}  // namespace

void RevolutionControler_v2::onUpdate() {
  GlobalState& g = gs();
  // The floor comes first: lives that run out in the intro (both stage-2
  // goats falling in one frame) are refilled before they can end the run.
  keepLivesFloor();
  if (g.Lives == 0) g.Pause = 1;
  if (g.Stage == 1 && g.Counter == 0) setUpStage1();
  if (g.Stage == 2 && AdvanceTo2 == 0) setUpStage2();
  if (g.Stage == 3 && AdvanceTo4 == 0) setUpStage3();
  checkStage1Won();
  checkStage2Won();
  openPanelOnceOver();
}

void RevolutionControler_v2::keepLivesFloor() {
  // The intro cannot be lost.
  if (gs().Stage < 3 && gs().Lives < 2) gs().Lives = 3;
}

void RevolutionControler_v2::useCamera(int index) {
  scene().showCamera(index);
  const eng::Camera& cam = scene().camera(index);
  DrawX = cam.x;
  DrawY = cam.y;
}

// Runs every frame while no point has been scored since the stage began.
void RevolutionControler_v2::setUpStage1() {
  AdvanceTo2 = 0;
  AdvanceTo4 = 0;
  focusGroup<RevGoat_01_V2>(scene(), kInPlay);
  focusGroup<RevGoat_01_2J_V2>(scene(), kIdle);
  focusGroup<RevGoat_01_4J1_V2>(scene(), kIdle);
  gs().Counter = gs().Score;
  useCamera(blitz::kStage1Camera);
}

void RevolutionControler_v2::setUpStage2() {
  focusGroup<RevGoat_01_V2>(scene(), kIdle);
  enterGroup<RevGoat_01_2J_V2>(scene());
  focusGroup<RevGoat_01_4J1_V2>(scene(), kIdle);
  gs().Pause = 0;
  gs().Counter = gs().Score;
  useCamera(blitz::kStage2Camera);
  AdvanceTo2 = 1;
  AdvanceTo4 = 0;
}

void RevolutionControler_v2::setUpStage3() {
  AdvanceTo4 = 1;
  AdvanceTo2 = 0;
  focusGroup<RevGoat_01_V2>(scene(), kIdle);
  focusGroup<RevGoat_01_2J_V2>(scene(), kIdle);
  enterGroup<RevGoat_01_4J1_V2>(scene());
  gs().Counter = gs().Score;
  gs().RevolutionHazardSpace = 14;
  gs().Pause = 0;
  useCamera(blitz::kStage3Camera);
}

void RevolutionControler_v2::checkStage1Won() {
  if (gs().Stage != 1) return;
  Difference = gs().Score - gs().Counter;
  // The run stays in stage 1 until the middle bar of the transition switches it.
  if (Difference == Stage2) gs().StartTransition = 1;
}

void RevolutionControler_v2::checkStage2Won() {
  GlobalState& g = gs();
  if (g.Stage != 2 || BonusScore < kFruitToWinStage2) return;
  for (TransitionFade4s* fade : scene().all<TransitionFade4s>()) fade->Start = 1;
  g.Stage = 3;
  g.Score = 0;
  g.Lives = 3;
  // From now on runs start in stage 3; this must outlive the session.
  g.PlayIntro = 1;
  SettingsSave(game());
}

void RevolutionControler_v2::openPanelOnceOver() {
  if (gs().Pause != 1 || CreatePauseMenu != 0) return;
  CreatePauseMenu = 1;
  scene().spawnByNameAtDepth("RevPauseMenu", DrawX, DrawY, 0);
}

void RevolutionControler_v2::onTimer(int index) {
  if (index == 0) MoveText = 1;
}

// --- Drawing ----------------------------------------------------------------

// The stage-1 texts stand for a moment, then slide; the stage-3 score is
// drawn in front of everything.
void RevolutionControler_v2::onDrawEffects() {
  const GlobalState& g = gs();
  if (g.Stage == 1) {
    if (g.Score <= 2 && g.Lives == 3) slideStage1Text();
    if (g.Score == 3) {
      MoveTextTimer = 0;
      TextMoveX = 0;
    }
    if (g.Score >= 3) slideStage1Text();
  } else if (g.Stage == 3 && g.Pause == 0) {
    setDepth(kScoreDepth);
  }
}

void RevolutionControler_v2::onDraw() {
  onDrawEffects();
  const double stage = gs().Stage;
  if (stage == 1)
    drawStage1Texts();
  else if (stage == 2)
    drawStage2Texts();
  else if (stage == 3 && gs().Pause == 0)
    drawScore();
}

// Every stage text sits on a badge, so yellow reads over the sun's glow too.
void RevolutionControler_v2::drawLabel(double px, double py, const std::string& text, double angle,
                                       double wrap, double sep, double scale) {
  const double w = textWidth(kFont, text) * scale;
  if (wrap > 0 && w > wrap) {
    // Broken into lines of at most the wrap width.
    const double rows = std::ceil(w / (wrap * kWrapFill));
    const double rowH = sep > 0 ? sep : game().textMetrics().lineHeight(kFont);
    drawBadge(px - 14, py - 2, wrap + 28, rows * rowH + (game().textMetrics().lineHeight(kFont) - rowH) + 4);
  } else {
    drawBadgeBehind(px, py, text, kFont, scale);
  }
  drawShadowedText(px, py, text, kFont, eng::kYellow, scale, angle, 3, wrap, sep);
}

// A stage-1 text stands for a moment, then slides.
void RevolutionControler_v2::slideStage1Text() {
  if (MoveTextTimer == 0) {
    setTimer(0, kTextHoldSeconds, eng::TimerRate::Measured);
    MoveTextTimer = 1;
  }
  if (MoveText == 1)
    TextMoveX += kTextSlideStep;
  else
    TextMoveX = 0;
}

void RevolutionControler_v2::drawStage1Texts() {
  const GlobalState& g = gs();
  if (g.Score <= 2 && g.Lives == 3) {
    const double w = textWidth(kFont, g.OneGoatString);
    drawLabel(DrawX + welcomeStandX(w) - TextMoveX, DrawY + 50, g.OneGoatString, 0);
  }
  if (g.Lives < 3 && g.Score < 3) {
    const double w = textWidth(kFont, g.LostLifeKeepTrying);
    drawLabel(DrawX + w - 400 - TextMoveX, DrawY + 100, g.LostLifeKeepTrying, 3);
  }
  if (g.Score >= 3) {
    const double w = textWidth(kFont, g.OneGoatEasy);
    drawLabel(DrawX - w - 250 + TextMoveX, DrawY + 60, g.OneGoatEasy, -3);
  }
}

void RevolutionControler_v2::drawStage2Texts() {
  const GlobalState& g = gs();
  if (BonusScore <= 4)
    drawLabel(DrawX + 320, 780, g.BonusPickupOne, 1, 800, 34);
  else
    drawLabel(DrawX + 400, 780, g.BonusPickupTwo, 1);
}

// The score pops a little larger each time it changes, then eases back.
void RevolutionControler_v2::drawScore() {
  const double score = gs().Score;
  Effects& fx = gs().effects;
  if (score != fx.shownScore) {
    if (fx.shownScore >= 0) fx.scorePopFrames = kPopFrames;
    fx.shownScore = score;
  }
  double scale = kScoreScale;
  if (fx.scorePopFrames > 0) {
    const double t = fx.scorePopFrames / kPopFrames;  // 1 at the change, down to 0
    scale *= 1 + kPopGrowth * t * t;
    --fx.scorePopFrames;
  }
  drawLabel(DrawX + 1000, DrawY + 20, play::numberText(score), 1, -1, -1, scale);
}
