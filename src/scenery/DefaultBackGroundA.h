#pragma once
#include "core/GameEntity.h"

// A middle item of the scenery: a picture in Default, a house in PixelCity.
// In Sketchy it scrolls along unseen.
class DefaultBackGroundA : public eng::Kind<DefaultBackGroundA, GameEntity> {
 public:
  static constexpr const char* TypeName = "DefaultBackGroundA";

  double Speed = 3;

  DefaultBackGroundA();
  void onUpdate() override;
  void onDraw() override;
};
