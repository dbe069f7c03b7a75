#pragma once
#include "core/GameEntity.h"

// The flash where a pickup is taken (and where a bee is knocked in Versus):
// it swells by 3 a frame and is gone once past 12.
class Impact : public eng::Kind<Impact, GameEntity> {
 public:
  static constexpr const char* TypeName = "Impact";

  double tempx = 0;  // horizontal scale
  double tempy = 0;  // vertical scale

  void onUpdate() override;
  void onDraw() override;
};
