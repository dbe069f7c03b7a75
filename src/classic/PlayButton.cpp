/*
 * Shows the final score, the best score and a replay label while Pause is 1, and restarts the
 * scene when used. A touch goes through the press tracking of PressedButton and ends in onClick;
 * the space key restarts directly. Each frame the sprite is drawn first, then the scores, then the
 * label over it.
 */
#include "classic/PlayButton.h"

#include "classic/ClassicText.h"

namespace classic {

namespace {
constexpr const char* kBoardFont = "font_Oswald_Germ";
constexpr const char* kLabelFont = "fnt_BogusFlow_34";
constexpr double kBoardWrap = 300;
constexpr double kScoreTilt = 12;
constexpr double kShadowOffset = 5;
// A soft shadow: at full strength the offset copy reads as a second print.
constexpr double kShadowOpacity = 0.18;
}  // namespace

PlayButton::PlayButton() { setSprite("PlayButton"); }

PlayButton& PlayButton::spawnAt(eng::Scene& scene, double x, double y) {
  return scene.spawnAtDepth<PlayButton>(x, y, DefaultDepth);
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
  // PauseMenu sorts the score in before it spawns this button.
  drawText(420, 305, withLineBreaks(g.HighScoreText + scoreText(g.HighScoreClassic1)), kBoardFont, eng::kBlack,
           1, 0, kBoardWrap);
}

void PlayButton::drawLabel() {
  const LabelPlace p = startLabelPlace(gs().Language);
  const std::string label = withLineBreaks(gs().StartButtonText);
  // The shadow goes first, five to the right and down, so the white label covers it.
  drawStretchedText(p.x + kShadowOffset, p.y + kShadowOffset, label, kLabelFont, eng::kBlack, p.scaleX,
                    p.scaleY, -1, kShadowOpacity);
  drawStretchedText(p.x, p.y, label, kLabelFont, eng::kWhite, p.scaleX, p.scaleY);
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
