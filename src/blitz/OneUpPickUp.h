#pragma once
#include "core/GameEntity.h"

// The extra life: a heart that bobs along; a four-lane runner that touches
// it gains a life.
class OneUpPickUp : public eng::Kind<OneUpPickUp, GameEntity> {
 public:
  static constexpr const char* TypeName = "1UpPickUp";

  double BobRate = 0;  // 1 while a bob step is pending

  OneUpPickUp();
  void onUpdate() override;
  void onTimer(int index) override;
  void onOverlap(eng::Entity& other) override;
};
