/*
 * A button that restarts the run with PlayIntro cleared; it ignores presses for its first second
 * and goes when the pause panel goes.
 */
#include "blitz/RevModePlayIntro.h"

#include "blitz/RevPauseMenu.h"

namespace {
constexpr double kWakeSeconds = 1;
constexpr double kLabelDX = -70;
constexpr double kLabelDY = -30;
constexpr double kLabelShadow = 5;
}  // namespace

RevModePlayIntro::RevModePlayIntro() { setSprite("RevModePlayIntro"); }

void RevModePlayIntro::onCreate() { setTimer(0, kWakeSeconds, eng::TimerRate::Target); }

void RevModePlayIntro::onTimer(int index) {
  if (index == 0) Enabled = 1;
}

void RevModePlayIntro::onUpdate() {
  if (!scene().exists<RevPauseMenu>()) destroy();
}

void RevModePlayIntro::onPress(const eng::Touch&) {
  if (Enabled != 1) return;
  // Not saved here: the stored choice changes with the next settings save.
  GlobalState& g = gs();
  g.PlayIntro = 0;
  g.Lives = 3;
  // Cleared before the restart: a new controller would open the end-of-run panel at once if this
  // were still 1.
  g.Pause = 0;
  g.Score = 0;
  game().restartScene();
}

void RevModePlayIntro::onDraw() {
  drawSelf();
  drawShadowedText(x + kLabelDX, y + kLabelDY, gs().PlayIntroButtonLabel, "fnt_SignUI_A", eng::kWhite,
                   1, 0, kLabelShadow);
}
