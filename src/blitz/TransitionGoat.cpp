/*
 * Walks a mirrored goat in the player's skin leftwards to a stopping point once the transition
 * starts, and removes it when stage 2 begins.
 */
#include "blitz/TransitionGoat.h"

#include <algorithm>

namespace {
constexpr double kWalkSpeed = 10;
constexpr double kMirrored = -1;
}  // namespace

void TransitionGoat::onUpdate() {
  const GlobalState& g = gs();
  // The max stops the last step from overshooting: with StopX 100, x goes 114, 104, 100 and stays
  // there.
  if (g.StartTransition == 1) x = std::max(x - kWalkSpeed, StopX);
  if (g.Stage == 2) destroy();
}

// The shown image follows the skin; its own sprite carries the animation.
void TransitionGoat::onDrawEffects() {
  const double skin = gs().GoatSkin;
  if (skin == 0)
    setSprite("spr_Goat1_Walk128x128");
  else if (skin == 1)
    setSprite("spr_Whiskey_Dog_Doodle_Walk128x128");
  else if (skin == 2)
    setSprite("spr_PixelBike_JumpB_128x128");
}

void TransitionGoat::onDraw() {
  onDrawEffects();
  const double skin = gs().GoatSkin;
  if (skin == 0) {
    drawSprite("spr_Goat1_Walk128x128", frame(), x, y, kMirrored, 1);
  } else if (skin == 1) {
    drawSprite("spr_Whiskey_Dog_Doodle_Walk128x128", frame(), x, y, kMirrored, 1);
  } else if (skin == 2) {
    // The tinted layer goes first so the bike covers it; both use the same frame().
    drawSprite("spr_PixelBike_JumpB_128x128", frame(), x, y, kMirrored, 1, 0, eng::kRed);
    drawSprite("spr_PixelBike_JumpA_128x128", frame(), x, y, kMirrored, 1);
  }
}
