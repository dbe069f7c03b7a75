#include "play/Impact.h"

namespace {
constexpr double kGrowth = 3;
constexpr double kLargestScale = 12;
}  // namespace

void Impact::onUpdate() {
  tempx += kGrowth;
  tempy += kGrowth;
  if (tempx > kLargestScale) destroy();
}

void Impact::onDraw() {
  // Spawned after the updates, it has not grown yet in its first frame: nothing to see.
  if (tempx == 0 || tempy == 0) return;
  drawSprite("spr_Impact", 0, x, y, tempx, tempy);
}
