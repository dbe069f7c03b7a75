#pragma once
// The legacy title screen's ground and scenery: only land, clouds,
// pyramids and mountains, no holes or fruit.
#include "core/GameEntity.h"

namespace classic {

class MenuController : public eng::Kind<MenuController, GameEntity> {
 public:
  static constexpr const char* TypeName = "MenuController";
  double Spawner = 0;

  MenuController() { changesGameWhenDrawn(); }
  // It draws nothing itself: its spawns happen as it is drawn.
  void onDraw() override { onDrawEffects(); }
  void onDrawEffects() override;
};

}  // namespace classic
