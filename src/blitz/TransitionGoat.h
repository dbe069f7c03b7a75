#pragma once
#include "core/GameEntity.h"

// A goat in the player's skin, facing left, that walks in with the middle bar.
class TransitionGoat : public eng::Kind<TransitionGoat, GameEntity> {
 public:
  static constexpr const char* TypeName = "TransitionGoat";
  static constexpr double StopX = 640;

  TransitionGoat() { changesGameWhenDrawn(); }
  void onUpdate() override;
  void onDraw() override;
  // Its sprite, and so its box, follows the skin.
  void onDrawEffects() override;
};
