#include "play/GoatBuckSign_PauseMenu.h"

#include "play/Labels.h"

namespace {
constexpr double kDropStep = 10;
constexpr double kLowestDrop = 50;
// Text places on the sign, from its top-left corner.
constexpr double kTextX = 30;
constexpr double kAwardRestY = 100;
constexpr double kTotalY = 130;
constexpr double kShadow = 3;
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
  drawShadowedText(x + kTextX, y + kAwardRestY - YDrop, "+ " + play::numberText(AddAmount),
                   "font_Oswald_Germ", eng::kBrightGreen, 1, 0, kShadow);
  const double total = YDrop == Landed ? gs().GoatBucks : OldAmount;
  drawShadowedText(x + kTextX, y + kTotalY, play::numberText(total), "font_Oswald_Germ", eng::kWhite, 1, 0,
                   kShadow);
}
