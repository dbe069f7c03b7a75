#include "classic/PlayButton.h"

#include <algorithm>

#include "classic/ClassicText.h"

namespace classic {

namespace {
constexpr const char* kBoardFont = "font_Oswald_Germ";
constexpr const char* kButtonFont = "fnt_SignUI_A";
constexpr double kLabelMargin = 16, kLabelScale = 0.9;
constexpr double kBoardWrap = 300;
constexpr double kScoreTilt = 12;
constexpr double kShadowOffset = 5;
// The ribbon of a new best, right of the replay button: centred here, or
// further right where its words are long, so that it keeps clear of the button.
constexpr double kNewBestX = 600, kNewBestY = 246, kNewBestScale = 0.75, kNewBestGap = 8;
}  // namespace

PlayButton::PlayButton() {
  setSprite("PlayButton");
  changesGameWhenDrawn();
}

PlayButton& PlayButton::spawnAt(eng::Scene& scene, double x, double y) {
  return scene.spawnAtDepth<PlayButton>(x, y, DefaultDepth);
}

void PlayButton::onDrawEffects() {
  if (gs().Pause != 1) destroy();
}

void PlayButton::onDraw() {
  // The button removes itself once play is no longer halted, so nobody has to keep a reference to
  // it.
  if (gs().Pause != 1) {
    destroy();
    return;
  }
  drawSelf();
  drawBoard();
  drawLabel();
}

void PlayButton::drawBoard() {
  const GlobalState& g = gs();
  drawText(160, 155, withLineBreaks(g.ScoreText + scoreText(g.Score)), kBoardFont, eng::kBlack, 1, kScoreTilt,
           kBoardWrap);
  drawText(420, 305, withLineBreaks(g.HighScoreText + scoreText(g.HighScoreClassic1)), kBoardFont,
           eng::kBlack, 1, 0, kBoardWrap);
  // A game that beat every earlier one: the sort has put it first, the old best second.
  if (g.Score > 0 && g.Score == g.HighScoreClassic1 && g.Score > g.HighScoreClassic2) {
    const double age =
        gs().effects.shownFor(id(), static_cast<double>(game().frame())) - play::kPanelEntryFrames;
    const std::string& words = shown(newBest_);
    const auto b = box();
    const double clear = b ? b->right + kNewBestGap + celebrationWidth(words, kNewBestScale) / 2 : kNewBestX;
    drawCelebration(std::max(kNewBestX, clear), kNewBestY, words, age, kNewBestScale);
  }
}

// The label as every button of the game has it: one line in the display
// face, white over a black copy, centred on the face and shrunk to fit.
void PlayButton::drawLabel() {
  std::string label = gs().StartButtonText;
  std::replace(label.begin(), label.end(), '#', ' ');
  const auto b = box();
  if (!b || label.empty()) return;
  const double room = b->right - b->left - 2 * kLabelMargin;
  const double width = textWidth(kButtonFont, label);
  const double scale = std::min(kLabelScale, room / std::max(1.0, width));
  const double height = game().textMetrics().lineHeight(kButtonFont) * scale;
  const double left = (b->left + b->right - width * scale) / 2 - kShadowOffset / 2;
  const double top = (b->top + b->bottom - height) / 2 - kShadowOffset / 2;
  drawShadowedText(left, top, label, kButtonFont, eng::kWhite, scale, 0, kShadowOffset * scale);
}

void PlayButton::onClick() {
  playEffect("snd_ClickWav");
  game().restartScene();
}

// The keyboard's replay is silent.
void PlayButton::onKey(const std::string& key) {
  if (key == "SPACE") game().restartScene();
}

}  // namespace classic
