/*
 * Moves and ends two sparkle effects: a trail tied to its master's position, and a burst that runs
 * out by age.
 */
#include "blitz/Sparkles.h"

#include "blitz/BigBonus.h"

namespace {
constexpr double kTrailBehind = 25;
constexpr double kBurstAgeStep = 0.5;
constexpr double kBurstLifetime = 4;  // in ImageTracker units: 8 frames
constexpr double kBurstDriftBelowX = 1000;
constexpr double kBurstDriftSpeed = 12;
}  // namespace

SparkleTrail::SparkleTrail() { setSprite("SparkleTrail"); }

void SparkleTrail::onUpdate() {
  // Without a master the trail has nothing to follow, so it removes itself.
  if (BigBonus* master = Master.get())
    x = master->x - kTrailBehind;
  else
    destroy();
}

SparkleBurst::SparkleBurst() { setSprite("spr_SparkleTrail_B"); }

void SparkleBurst::onUpdate() {
  ImageTracker += kBurstAgeStep;
  if (ImageTracker >= kBurstLifetime) {
    destroy();
    return;
  }
  // A burst at x 990 moves to 978; one at 1000 or beyond stays put.
  if (x < kBurstDriftBelowX) x -= kBurstDriftSpeed;
}
