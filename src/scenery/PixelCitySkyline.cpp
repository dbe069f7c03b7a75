/*
 * Runs each skyline row as a ring: the shared update scrolls a block, and once it has passed -50
 * the row's own class spawns the successor at the right. Row B's spacing survives the trip because
 * a block going from 1300 to -52 in steps of 2 covers 1352, which is 26 blocks of 52.
 */
#include "scenery/PixelCitySkyline.h"

#include "scenery/Environment.h"

namespace {
constexpr double kScrollSpeed = 2;
constexpr double kLeaveX = -50;
constexpr double kReentryX = 1300;
constexpr double kBackRowOffset = 0.5;  // row A behind row B on the same layer
}  // namespace

void PixelCitySkyline::onUpdate() {
  // On false the block is already destroyed; going on could spawn a successor in the wrong
  // environment.
  if (!scenery::scrollInOwnEnvironment(*this, gs(), scenery::Environment::PixelCity, kScrollSpeed)) return;
  if (x < kLeaveX) {
    spawnNext(reentryX(), ystart);
    destroy();
  }
}

PixelCitySkylineA::PixelCitySkylineA() { setSprite("PixelCitySkylineA"); }

void PixelCitySkylineA::onCreate() { setDepth(depth() + kBackRowOffset); }

double PixelCitySkylineA::reentryX() { return kReentryX + rng().wholeFrom1To(10); }

void PixelCitySkylineA::spawnNext(double atX, double atY) {
  const double look = imageIndex;
  scene().spawn<PixelCitySkylineA>(atX, atY, scenery::kLayerSkyline,
                                   [look](PixelCitySkylineA& next) { next.imageIndex = look; });
}

PixelCitySkylineB::PixelCitySkylineB() { setSprite("PixelCitySkylineB"); }

double PixelCitySkylineB::reentryX() { return kReentryX; }

void PixelCitySkylineB::spawnNext(double atX, double atY) {
  const double look = imageIndex;
  scene().spawn<PixelCitySkylineB>(atX, atY, scenery::kLayerSkyline,
                                   [look](PixelCitySkylineB& next) { next.imageIndex = look; });
}
