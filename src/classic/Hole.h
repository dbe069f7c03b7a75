#pragma once
#include "classic/ScrollingEntity.h"

namespace classic {

// A hole in the ground. The first goat to touch it ends the game; a goat on
// the ground over it touches it, a goat in the air does not.
class Hole : public eng::Kind<Hole, ScrollingEntity> {
 public:
  static constexpr const char* TypeName = "Hole";
  // The point marker floats this far above the hole, a little to its right.
  static constexpr double kMarkerRise = 150;
  static constexpr double kMarkerShift = 10;

  Hole();
  void onCreate() override;
  void onOverlap(eng::Entity& other) override;
};

}  // namespace classic
