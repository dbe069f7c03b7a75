#include "play/RevModePlayIntro.h"

#include <algorithm>
#include <cmath>

#include "play/RevPauseMenu.h"

namespace {
constexpr double kWakeSeconds = 1;
constexpr double kLabelDY = -30;
constexpr double kLabelShadow = 5;
constexpr const char* kLabelFont = "fnt_SignUI_A";
// Room left between the label and the face's edges, rim included.
constexpr double kLabelMargin = 16;
constexpr double kLabelMaxScale = 0.9, kMinOneLineScale = 0.8;
// Two lines start this far below the face's top, and follow each other closely.
constexpr double kTwoLinesTop = 14, kTwoLinesStep = 0.9;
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

// The label stands centred on the button's face above the arrows, with room
// on both sides. One too long for a line at a readable size (German, for
// one) takes two lines, broken at the space nearest its middle.
void RevModePlayIntro::onDraw() {
  drawSelf();
  const eng::SpriteDef* s = sprite();
  const std::string& label = gs().PlayIntroButtonLabel;
  if (!s || label.empty()) return;
  const double left = x - s->originX + kLabelMargin, room = s->width - 2 * kLabelMargin - kLabelShadow;
  const double lineH = game().textMetrics().lineHeight(kLabelFont);
  const double width = textWidth(kLabelFont, label);
  const double oneLine = std::min(kLabelMaxScale, room / width);
  size_t cut = std::string::npos;
  for (size_t i = label.find(' '); i != std::string::npos; i = label.find(' ', i + 1))
    if (cut == std::string::npos || std::abs(2.0 * static_cast<double>(i) - static_cast<double>(label.size())) <
                                        std::abs(2.0 * static_cast<double>(cut) - static_cast<double>(label.size())))
      cut = i;
  if (oneLine >= kMinOneLineScale || cut == std::string::npos) {
    const double top = y + kLabelDY - lineH * (oneLine - 1) / 2;
    drawShadowedText(left + (room - width * oneLine) / 2, top, label, kLabelFont, eng::kWhite, oneLine, 0,
                     kLabelShadow * oneLine);
    return;
  }
  const std::string lines[] = {label.substr(0, cut), label.substr(cut + 1)};
  const double widest = std::max(textWidth(kLabelFont, lines[0]), textWidth(kLabelFont, lines[1]));
  const double scale = std::min(kLabelMaxScale, room / widest);
  double top = y - s->originY + kTwoLinesTop;
  for (const std::string& line : lines) {
    drawShadowedText(left + (room - textWidth(kLabelFont, line) * scale) / 2, top, line, kLabelFont, eng::kWhite,
                     scale, 0, kLabelShadow * scale);
    top += lineH * scale * kTwoLinesStep;
  }
}
