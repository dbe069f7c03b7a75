#include "classic/StartButton.h"

#include <algorithm>

#include "classic/ClassicText.h"

namespace classic {

StartButton::StartButton() { setSprite("StartButton"); }

// The label as every button of the game has it: one line in the display
// face, white over a black copy, in the middle of the face, fitted to it.
void StartButton::onDraw() {
  constexpr const char* kFont = "fnt_SignUI_A";
  constexpr double kMargin = 16, kMaxScale = 1, kShadow = 4;
  drawSelf();
  std::string text = gs().StartButtonText;
  std::replace(text.begin(), text.end(), '#', ' ');
  const auto b = box();
  if (!b || text.empty()) return;
  const double width = textWidth(kFont, text);
  const double scale = std::min(kMaxScale, (b->right - b->left - 2 * kMargin) / std::max(1.0, width));
  const double height = game().textMetrics().lineHeight(kFont) * scale;
  drawShadowedText((b->left + b->right - width * scale - kShadow) / 2, (b->top + b->bottom - height - kShadow) / 2,
                   text, kFont, eng::kWhite, scale, 0, kShadow * scale);
}

void StartButton::onKey(const std::string& key) {
  if (key == "SPACE") onClick();
}

void StartButton::onClick() {
  playEffect("snd_ClickWav");
  game().gotoScene("rm_GameSpace");
}

}  // namespace classic
