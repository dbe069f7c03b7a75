/*
 * Runs the end-of-run panel, choosing its setup from the scene's name when it is created. For
 * Blitz it fixes the camera corner, pays any award, spawns the pieces and then sorts and saves;
 * the order matters because the pieces are placed from that corner and the sign copies the award.
 * Versus just places its two buttons. After that, updates watch the shared Pause field, and the
 * Blitz summary is drawn from the scores in the global state.
 */
#include "play/RevPauseMenu.h"

#include <cmath>

#include "core/Procedures.h"
#include "core/SaveBatch.h"
#include "play/BackToMainMenu.h"
#include "play/GoatBuckSign_PauseMenu.h"
#include "play/Labels.h"
#include "play/RevModePlayAgain.h"
#include "play/RevModePlayIntro.h"
#include "play/Scenes.h"
#include "play/ViewLeaderboard.h"

namespace {

struct AwardStep {
  double upTo;  // scores up to and including this
  double multiplier;
};
constexpr AwardStep kAwardSteps[] = {
    {9, 1}, {30, 1.1}, {75, 1.25}, {125, 1.5}, {250, 1.75}, {400, 2}, {500, 2.5},
};
constexpr double kTopMultiplier = 3;

// The summary board's texts, relative to the camera corner.
constexpr double kLabelX = 120;
constexpr double kScoreLabelY = 120;
constexpr double kScoreY = 165;
constexpr double kHighScoreY = 335;
constexpr double kLabelWrap = 400;
constexpr double kLabelLineSep = 34;
constexpr double kLabelShadow = 5;
constexpr double kScoreShadow = 10;
constexpr double kGapAfterLabel = 20;
// The ribbon of a new best, beside the score.
constexpr double kNewBestX = 430, kNewBestY = 215;

}  // namespace

double goatBucksMultiplier(double score) {
  // The first step that fits wins, so the table must stay in ascending order. A score of 500 still
  // gets 2.5, while 501 runs past the last step and gets 3.
  for (const AwardStep& step : kAwardSteps)
    if (score <= step.upTo) return step.multiplier;
  return kTopMultiplier;
}

// A score of 31 falls in the 1.25 step: 38.75, rounded down to 38.
double goatBucksAward(double score) { return std::floor(score * goatBucksMultiplier(score)); }

RevPauseMenu::RevPauseMenu() { setSprite("RevPauseMenu"); }

RevPauseMenu::Mode RevPauseMenu::mode() const {
  const std::string& scene = game().sceneName();
  if (scene == play::kBlitzScene) return Mode::Blitz;
  if (scene == play::kVersusScene) return Mode::Versus;
  return Mode::Elsewhere;
}

void RevPauseMenu::onCreate() {
  switch (mode()) {
    case Mode::Blitz:
      createForBlitz();
      break;
    case Mode::Versus:
      createForVersus();
      break;
    case Mode::Elsewhere:
      break;
  }
}

// The corner is read once, at creation, and must be set before spawnInFront adds its offsets to
// it.
void RevPauseMenu::useCamera(int index) {
  const eng::Camera& cam = scene().camera(index);
  DrawX = cam.x;
  DrawY = cam.y;
}

template <class T>
T& RevPauseMenu::spawnInFront(double dx, double dy) {
  T& piece = scene().spawnAtDepth<T>(DrawX + dx, DrawY + dy, depth() - 1);
  gs().effects.follow(piece.id(), id());  // it comes in with the panel
  return piece;
}

void RevPauseMenu::createForBlitz() {
  GlobalState& g = gs();
  useCamera(play::blitzStageCamera(g.Stage));
  // The award, the table and the settings are one change on disk.
  core::SaveBatch batch(game());
  // A Blitz panel opened in any other state pays nothing, so Award stays 0 and the sign is given
  // 0. The batch is already open here, so the save inside payOut falls within it.
  if (g.Stage == 3 && g.Lives <= 0) payOut();

  spawnInFront<RevModePlayAgain>(324, 490);
  spawnInFront<RevModePlayIntro>(1170, 280);
  spawnInFront<BackToMainMenu>(1170, 90);
  spawnInFront<ViewLeaderboard>(720, 530);
  auto& sign = spawnInFront<GoatBuckSign_PauseMenu>(800, 230);
  sign.AddAmount = Award;

  eng::Game& gm = game();
  BlitzHighScoreSort(gm);
  Ach_100(gm);
  Ach_400(gm);
  Ach_10Deaths(gm);
  SettingsSave(gm);
}

void RevPauseMenu::payOut() {
  GlobalState& g = gs();
  Multiplier = goatBucksMultiplier(g.Score);
  Award = goatBucksAward(g.Score);
  // Added before ScoreSave, so the save runs with the new total.
  g.GoatBucks += Award;
  ScoreSave(game());
}

void RevPauseMenu::createForVersus() {
  useCamera(0);
  spawnInFront<BackToMainMenu>(1200, 90);
  spawnInFront<RevModePlayAgain>(450, 280);
}

void RevPauseMenu::onUpdate() {
  // Outside Blitz and Versus the Pause field is ignored and the panel stays.
  if (mode() != Mode::Elsewhere && gs().Pause == 0) destroy();
}

void RevPauseMenu::onDraw() {
  drawSelf();
  if (mode() == Mode::Blitz) drawSummary();
}

void RevPauseMenu::drawSummary() {
  const GlobalState& g = gs();
  drawSprite("spr_BlitzSignGameSummary", 0, DrawX, DrawY);

  const double left = DrawX + kLabelX;
  drawShadowedText(left, DrawY + kScoreLabelY, g.ScoreText, "fnt_SignUI_A", eng::kWhite, 1, 0, kLabelShadow,
                   kLabelWrap, kLabelLineSep);
  drawShadowedText(left, DrawY + kScoreY, play::numberText(g.Score), "font_Oswald_Germ_Score", eng::kWhite, 1,
                   0, kScoreShadow);

  drawShadowedText(left, DrawY + kHighScoreY, g.HighScoreText, "fnt_SignUI_A", eng::kWhite, 1, 0,
                   kLabelShadow, kLabelWrap, kLabelLineSep);
  // The number follows the label's measured width, so it shifts with the text's language: a label
  // 200 wide puts it 340 right of the corner.
  const double bestX = left + textWidth("fnt_SignUI_A", g.HighScoreText) + kGapAfterLabel;
  drawShadowedText(bestX, DrawY + kHighScoreY, play::numberText(g.HighScoreBlitz1), "font_Oswald_Germ",
                   eng::kWhite, 1, 0, kLabelShadow);

  // A run that beat every earlier one: the sort has put it first, the old
  // best second.
  const bool newBest = g.Score > 0 && g.Score == g.HighScoreBlitz1 && g.Score > g.HighScoreBlitz2;
  // Equal first and second places show no ribbon, nor does a score of 0.
  if (newBest) {
    // Age counts from the end of the panel's 20-frame entry, so it is negative until then: -15 at
    // frame 5.
    const double age = gs().effects.shownFor(id(), static_cast<double>(game().frame())) - play::kPanelEntryFrames;
    drawCelebration(DrawX + kNewBestX, DrawY + kNewBestY, shown(newBest_), age);
  }
}
