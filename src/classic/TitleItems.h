#pragma once
// The pieces of the legacy title screen that only show themselves.
#include "core/GameEntity.h"

namespace classic {

// A goat walking on the spot while the ground scrolls under it.
class MenuGoat : public eng::Kind<MenuGoat, GameEntity> {
 public:
  static constexpr const char* TypeName = "MenuGoat";
  MenuGoat() { setSprite("spr_Goat1_Walk"); }
};

class Logo : public eng::Kind<Logo, GameEntity> {
 public:
  static constexpr const char* TypeName = "Logo";
  Logo() { setSprite(TypeName); }
  void onDraw() override { drawSprite(TypeName, 0, x, y, scaleX, scaleY, angle, tint, alpha); }
};

// The best score of this screen on a trophy; only there once there is one.
class Trophy : public eng::Kind<Trophy, GameEntity> {
 public:
  static constexpr const char* TypeName = "Trophy";
  Trophy() { setSprite(TypeName); }
  void onDraw() override;
};

}  // namespace classic
