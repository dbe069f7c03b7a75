#pragma once
#include "core/GameEntity.h"

// A static sky picture on one of the environment layers, one per camera.
class EnvironmentBackdrop : public eng::Kind<EnvironmentBackdrop, GameEntity> {
 public:
  static constexpr const char* TypeName = "EnvironmentBackdrop";
};
