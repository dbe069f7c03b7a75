/*
 * Draws the trophy, then the high score over it at a fixed place that does not follow the trophy's
 * position.
 */
#include "classic/TitleItems.h"

#include "classic/ClassicText.h"

namespace classic {

void Trophy::onDraw() {
  constexpr eng::Color kGrey = 8421504;
  constexpr double kScale = 1.25;
  drawSelf();
  drawText(256, 407, scoreText(gs().HighScore), "font_SegoePrint", kGrey, kScale);
}

}  // namespace classic
