/*
 * Scrolls the margin left while play runs, and swaps it for a new one at its start position once
 * it passes kRestartX. It removes itself outside the Sketchy environment.
 */
#include "blitz/scenery/SketchyMargin.h"

#include "blitz/scenery/Environment.h"

namespace {
constexpr double kScrollSpeed = 2;
constexpr double kRestartX = -10;
}  // namespace

SketchyMargin::SketchyMargin() { setSprite("SketchyMargin"); }

void SketchyMargin::onUpdate() {
  if (scenery::environmentOf(gs()) != scenery::Environment::Sketchy) {
    destroy();
    return;
  }
  if (gs().Pause == 0) x -= kScrollSpeed;
  if (x < kRestartX) {
    // Saved so that the replacement keeps the same image.
    const double look = imageIndex;
    scene().spawn<SketchyMargin>(xstart, ystart, scenery::kLayerFar,
                                 [look](SketchyMargin& next) { next.imageIndex = look; });
    destroy();
  }
}
