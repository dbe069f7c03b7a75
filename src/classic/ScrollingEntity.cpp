/*
 * Draws a scrolling piece where it stands, then sets its speed or, once it reaches its left limit,
 * removes it.
 */
#include "classic/ScrollingEntity.h"

#include <cmath>

namespace classic {

namespace {
constexpr double kBigCloudScale = 1.5;
}  // namespace

void ScrollingEntity::onDraw() {
  drawLook();
  onDrawEffects();
}

void ScrollingEntity::scroll() {
  if (gs().Pause != 0) {
    hspeed = 0;
    return;
  }
  hspeed = gs().CurrentSpeed + speedOffset();
  // The limit itself counts: a Land at -100 goes, one at -99 stays.
  if (x <= leaveAt()) {
    onLeave();
    destroy();
  }
}

Land::Land() { setSprite("Land"); }

Cloud::Cloud() { setSprite("Cloud"); }

// A roll of 0.4 gives 0, 1.2 gives 1 and 1.7 gives 2.
void Cloud::onCreate() {
  // Rounded, so the middle look comes up half of the time.
  CloudType = std::round(rng().realBelow(2));
}

void Cloud::drawLook() {
  if (CloudType == 1) {
    drawSprite("Cloud", 0, x, y);
  } else if (CloudType == 2) {
    drawSprite("Cloud", 1, x, y, kBigCloudScale, kBigCloudScale);
  }
}

Mountains::Mountains() { setSprite("Mountains"); }

Pyramid1::Pyramid1() { setSprite("Pyramid1"); }

Pyramid2::Pyramid2() { setSprite("Pyramid2"); }

}  // namespace classic
