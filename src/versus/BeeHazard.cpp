#include "versus/BeeHazard.h"

#include "versus/VersusField.h"

namespace {
constexpr double kLeaveLeftX = -128;
constexpr double kLeaveRightX = 1408;
}  // namespace

BeeHazard::BeeHazard() { setSprite("BeeHazard"); }

// Turned before its first draw, which comes before its first update.
void BeeHazard::onCreate() { faceItsTrack(); }

void BeeHazard::faceItsTrack() {
  if (!versus::inBottomHalf(y)) angle = 180;
}

void BeeHazard::onUpdate() {
  if (gs().Pause != 0) return;
  const double speed = gs().RevSpeed;
  if (versus::inBottomHalf(y)) {
    x -= speed;
    if (x < kLeaveLeftX) destroy();
  } else {
    faceItsTrack();
    x += speed;
    if (x > kLeaveRightX) destroy();
  }
}
