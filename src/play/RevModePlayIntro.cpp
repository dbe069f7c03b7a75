#include "play/RevModePlayIntro.h"

#include "play/RevPauseMenu.h"

namespace {
constexpr double kWakeSeconds = 1;
constexpr double kLabelDX = -70;
constexpr double kLabelDY = -30;
constexpr double kLabelShadow = 5;
constexpr const char* kLabelFont = "fnt_SignUI_A";
// Room left between the label's end and the button's right edge.
constexpr double kLabelMargin = 8;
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
  g.Pause = 0;
  g.Score = 0;
  game().restartScene();
}

void RevModePlayIntro::onDraw() {
  drawSelf();
  const std::string& label = gs().PlayIntroButtonLabel;
  const double labelX = x + kLabelDX;
  // The button stands at the screen's right edge: a label longer than the
  // button (German, for one) is drawn smaller rather than run off the screen.
  double scale = 1;
  const double width = textWidth(kLabelFont, label);
  if (auto b = box()) {
    const double room = b->right - kLabelMargin - labelX;
    if (width > room && room > 0) scale = room / width;
  }
  drawShadowedText(labelX, y + kLabelDY, label, kLabelFont, eng::kWhite, scale, 0, kLabelShadow);
}
