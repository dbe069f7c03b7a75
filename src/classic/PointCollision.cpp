/*
 * Adds one to the score the first time each goat touches the marker. One flag per goat stops
 * repeated overlaps from counting again, so a single marker yields four points at most.
 */
#include "classic/PointCollision.h"

#include "classic/ClassicGoat.h"

namespace classic {

PointCollision::PointCollision() {
  setSprite("PointCollision");
  listenOverlap<ClassicGoat>();
}

double* PointCollision::awardFor(int goatNumber) {
  switch (goatNumber) {
    case 1: return &AwardPoint1;
    case 2: return &AwardPoint2;
    case 3: return &AwardPoint3;
    case 4: return &AwardPoint4;
    default: return nullptr;
  }
}

void PointCollision::onOverlap(eng::Entity& other) {
  if (gs().Pause != 0) return;
  double* award = awardFor(static_cast<ClassicGoat&>(other).number());
  if (!award || *award != 0) return;
  *award = 1;
  gs().Score += 1;
}

}  // namespace classic
