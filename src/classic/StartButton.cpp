/*
 * Draws the start button with a label placed and scaled by language, and opens the Classic scene.
 * The space key calls onClick directly, so it makes the same sound as a tap but skips the press
 * tracking.
 */
#include "classic/StartButton.h"

#include "classic/ClassicText.h"

namespace classic {

StartButton::StartButton() { setSprite("StartButton"); }

void StartButton::onDraw() {
  constexpr double kWrap = 300;
  drawSelf();
  const double language = gs().Language;
  // Only the languages whose start text is written over two lines break it.
  const bool breaks = language == 1 || language == 3 || language == 4 || language == 5;
  const std::string& text = gs().StartButtonText;
  const LabelPlace p = startLabelPlace(language);
  // Other languages, such as 0 and 2, pass their text on unchanged.
  drawStretchedText(p.x, p.y, breaks ? withLineBreaks(text) : text, "font_ComixSans_Classic",
                    eng::kYellow, p.scaleX, p.scaleY, kWrap);
}

void StartButton::onKey(const std::string& key) {
  if (key == "SPACE") onClick();
}

void StartButton::onClick() {
  playEffect("snd_ClickWav");
  game().gotoScene("rm_GameSpace");
}

}  // namespace classic
