/*
 * Tints the sprite black at opacity Fade; exactly 1 is still drawn, and only beyond it does
 * onFadedOut run.
 */
#include "blitz/FadeOverlay.h"

FadeOverlay::FadeOverlay() { setSprite("FadeOverlay"); }

void FadeOverlay::onUpdate() {
  if (Start == 1) Fade += fadeStep();
  if (Fade > 1) {
    onFadedOut();
    destroy();
  }
}

void FadeOverlay::onDraw() {
  if (!sprite()) return;
  drawSprite(sprite()->name, 0, x, y, 1, 1, 0, eng::kBlack, Fade);
}
