/*
 * Lets either press or tap through, depending on the system, to takeTap, which needs an unpaused
 * game and a linked runner.
 */
#include "blitz/FourFrameTrigger1.h"

void FourFrameTrigger1::onPress(const eng::Touch&) {
  if (platform().system.os() == plat::OsKind::Windows) takeTap();
}

void FourFrameTrigger1::onTap(const eng::Touch&) {
  if (platform().system.os() == plat::OsKind::Android) takeTap();
}

void FourFrameTrigger1::takeTap() {
  if (gs().Pause == 0 && Enabled == 1 && Goat) startJump(*Goat.get());
}
