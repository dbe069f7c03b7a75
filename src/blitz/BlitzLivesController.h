#pragma once
#include "core/GameEntity.h"

// The hearts of the four-goat stage, one per life, along the top of camera 2.
class BlitzLivesController : public eng::Kind<BlitzLivesController, GameEntity> {
 public:
  static constexpr const char* TypeName = "BlitzLivesController";

  double DrawX = 0;  // camera 2's top-left corner, read at creation
  double DrawY = 0;

  void onCreate() override;
  void onDraw() override;
};
