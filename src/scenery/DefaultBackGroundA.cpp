/*
 * Scrolls a middle item left and removes it once it passes -256, reading the environment afresh
 * each frame for both its pace and its picture.
 */
#include "scenery/DefaultBackGroundA.h"

#include "scenery/Environment.h"

namespace {
constexpr double kPixelCitySpeed = 2;
constexpr double kLeaveX = -256;
}  // namespace

// The house's footprint, which the trees keep clear of.
DefaultBackGroundA::DefaultBackGroundA() { setMask("DefaultBackGroundA"); }

void DefaultBackGroundA::onUpdate() {
  if (gs().Pause != 0) return;
  // In PixelCity the house keeps to 2, the trees' default speed, instead of its own Speed.
  x -= scenery::environmentOf(gs()) == scenery::Environment::PixelCity ? kPixelCitySpeed : Speed;
  if (x < kLeaveX) destroy();
}

void DefaultBackGroundA::onDraw() {
  switch (scenery::environmentOf(gs())) {
    case scenery::Environment::Default:
      drawSprite("spr_DefaultBackgroundA", 0, x, y);
      break;
    case scenery::Environment::PixelCity:
      drawSprite("spr_House", 0, x, y);
      break;
    case scenery::Environment::Sketchy:
      break;
  }
}
