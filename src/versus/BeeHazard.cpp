#include "versus/BeeHazard.h"

#include "versus/VersusField.h"

BeeHazard::BeeHazard() { setSprite("BeeHazard"); }

// Lying on the top track, it is turned from the start.
void BeeHazard::onCreate() { faceItsTrack(); }

void BeeHazard::faceItsTrack() {
  if (!versus::inBottomHalf(y)) angle = 180;
}

void BeeHazard::onUpdate() {
  if (gs().Pause != 0) return;
  faceItsTrack();
  if (!versus::moveWithTrack(x, !versus::inBottomHalf(y), gs().RevSpeed)) destroy();
}
