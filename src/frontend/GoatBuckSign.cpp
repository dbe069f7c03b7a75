/*
 * Draws the sign with the current Goat Bucks count, rounded to a whole number and centred
 * vertically on the sprite, or at y itself without one.
 */
#include "frontend/GoatBuckSign.h"

namespace frontend {

namespace {
constexpr const char* kFont = "font_Oswald_Germ";
constexpr double kTextDx = 110, kShadow = 3;
}  // namespace

void GoatBuckSign::onDraw() {
  drawSelf();
  const eng::SpriteDef* s = sprite();
  const double top = s ? y - s->originY + (s->height - lineHeight(kFont)) / 2 : y;
  drawShadowedText(x + kTextDx, top, wholeNumberText(gs().GoatBucks), kFont, eng::kWhite, 1, 0, kShadow);
}

}  // namespace frontend
