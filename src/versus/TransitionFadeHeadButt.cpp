/*
 * Shows the intro card and takes it away: the timer sets Start, each later update lowers Fade, and
 * the entity then records the intro as played in the global state and destroys itself.
 */
#include "versus/TransitionFadeHeadButt.h"

#include <algorithm>

namespace {
constexpr double kShowSeconds = 8.5;
constexpr double kFadeStep = 0.1;
constexpr double kTextX = 140;
constexpr double kTextY = 30;
constexpr double kShadowOffset = 5;
constexpr double kTextWrap = 1000;
constexpr double kTextLineSep = 44;
constexpr const char* kFont = "font_Oswald_Germ";
}  // namespace

void TransitionFadeHeadButt::onCreate() { setTimer(0, kShowSeconds); }

void TransitionFadeHeadButt::onTimer(int index) {
  if (index == 0) Start = 1;
}

void TransitionFadeHeadButt::onUpdate() {
  // From 1 in steps of 0.1, Fade passes below 0 on the eleventh update.
  if (Start == 1) Fade -= kFadeStep;
  if (Fade < 0) {
    gs().PlayedHeadButtIntro = 1;
    destroy();
    // Without this return the flag just set would meet the test below and destroy the card twice.
    return;
  }
  // Seen once since the game started: gone at once.
  if (gs().PlayedHeadButtIntro == 1) destroy();
}

void TransitionFadeHeadButt::onDraw() {
  drawSprite("spr_HeadButt_InfoGraphic", 0, x, y, 1, 1, 0, eng::kWhite, Fade);
  const std::string& text = gs().HeadbuttIntro;
  // The words fade with the card, not all at once after it.
  const double opacity = std::clamp(Fade, 0.0, 1.0);
  // The black copy is drawn first, 5 units right and down, so the white text covers it and leaves
  // a shadow.
  drawText(kTextX + kShadowOffset, kTextY + kShadowOffset, text, kFont, eng::kBlack, 1, 0, kTextWrap,
           kTextLineSep, eng::HAlign::Left, eng::VAlign::Top, opacity);
  drawText(kTextX, kTextY, text, kFont, eng::kWhite, 1, 0, kTextWrap, kTextLineSep, eng::HAlign::Left,
           eng::VAlign::Top, opacity);
}
