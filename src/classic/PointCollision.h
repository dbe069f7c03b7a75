#pragma once
#include "classic/ScrollingEntity.h"

namespace classic {

// An invisible marker at jump height over a hole: each goat that passes
// through it scores once.
class PointCollision : public eng::Kind<PointCollision, ScrollingEntity> {
 public:
  static constexpr const char* TypeName = "PointCollision";
  double AwardPoint1 = 0;
  double AwardPoint2 = 0;
  double AwardPoint3 = 0;
  double AwardPoint4 = 0;

  PointCollision();
  void onOverlap(eng::Entity& other) override;

 protected:
  void drawLook() override {}

 private:
  double* awardFor(int goatNumber);
};

}  // namespace classic
