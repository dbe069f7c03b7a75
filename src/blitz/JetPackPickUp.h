#pragma once
#include "core/GameEntity.h"

// A jet pack floating in: the first four-lane runner without one that
// touches it flies for a while.
class JetPackPickUp : public eng::Kind<JetPackPickUp, GameEntity> {
 public:
  static constexpr const char* TypeName = "JetPackPickUp";

  JetPackPickUp();
  void onUpdate() override;
  void onOverlap(eng::Entity& other) override;
};
