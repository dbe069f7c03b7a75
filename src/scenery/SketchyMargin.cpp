/*
 * Carries a ruled line left and swaps it for a fresh one at its starting point with the same
 * image; a line placed at 0 moves on to -12 before it restarts.
 */
#include "scenery/SketchyMargin.h"

#include "scenery/Environment.h"

namespace {
constexpr double kScrollSpeed = 2;
constexpr double kRestartX = -10;
}  // namespace

SketchyMargin::SketchyMargin() { setSprite("SketchyMargin"); }

void SketchyMargin::onUpdate() {
  if (!scenery::scrollInOwnEnvironment(*this, gs(), scenery::Environment::Sketchy, kScrollSpeed)) return;
  if (x < kRestartX) {
    const double look = imageIndex;
    scene().spawn<SketchyMargin>(xstart, ystart, scenery::kLayerFar,
                                 [look](SketchyMargin& next) { next.imageIndex = look; });
    destroy();
  }
}
