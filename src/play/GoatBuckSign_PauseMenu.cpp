#include "play/GoatBuckSign_PauseMenu.h"

#include <cmath>

#include "play/Labels.h"

namespace {
constexpr double kDropStep = 10;
constexpr double kLowestDrop = 50;
// Text places on the sign, from its top-left corner.
constexpr double kTextX = 30;
constexpr double kAwardRestY = 100;
constexpr double kTotalY = 130;
constexpr double kShadow = 3;
// When the award lands: the total pops and the coin throws out sparks.
constexpr double kPopFrames = 16, kPopGrowth = 0.45;
constexpr double kCoinDx = 210, kCoinDy = 94;
constexpr int kSparks = 14;
constexpr eng::Color kGold = 0x3AC8FF;
}  // namespace

GoatBuckSign_PauseMenu::GoatBuckSign_PauseMenu() { setSprite("GoatBuckSign_PauseMenu"); }

void GoatBuckSign_PauseMenu::onUpdate() {
  // The panel sets the award after spawning the sign, so the old total is
  // worked out here; with no Bucks before the award it stays 0 and is asked again.
  if (OldAmount == 0) OldAmount = gs().GoatBucks - AddAmount;
  if (YDrop > kLowestDrop)
    YDrop -= kDropStep;
  else
    YDrop = Landed;
}

void GoatBuckSign_PauseMenu::onDraw() {
  drawSelf();
  drawShadowedText(x + kTextX, y + kAwardRestY - easedDrop(), "+ " + play::numberText(AddAmount),
                   "font_Oswald_Germ", eng::kBrightGreen, 1, 0, kShadow);
  const bool landed = YDrop == Landed;
  const double total = landed ? gs().GoatBucks : OldAmount;
  drawShadowedText(x + kTextX, y + kTotalY, play::numberText(total), "font_Oswald_Germ", eng::kWhite,
                   landingPop(landed), 0, kShadow);
  drawParticles();
}

// The award falls at a steady pace; it is drawn falling faster and faster,
// as a dropped coin does, and bounces where the pace would have it.
double GoatBuckSign_PauseMenu::easedDrop() const {
  constexpr double kTop = 225, kBottom = kLowestDrop - kDropStep;
  if (YDrop >= kTop || YDrop <= kBottom) return YDrop;
  const double p = (kTop - YDrop) / (kTop - kBottom);
  return kTop - p * p * (kTop - kBottom);
}

// Drawing only: 1, or a little more for a moment after the award lands.
double GoatBuckSign_PauseMenu::landingPop(bool landed) const {
  Effects& fx = gs().effects;
  BodyLook& look = fx.body(id(), landed ? 1 : 0, 0);
  if (landed && look.lastJump == 0) {
    look.squashFrames = kPopFrames;
    if (AddAmount > 0) fx.burst(id(), x + kCoinDx, y + kCoinDy, kSparks, kGold);
  }
  look.lastJump = landed ? 1 : 0;
  if (look.squashFrames <= 0) return 1;
  const double t = look.squashFrames-- / kPopFrames;
  return 1 + kPopGrowth * std::sin(t * 3.14159265);
}
