#pragma once
#include "core/GameEntity.h"

// The "+1" that floats up from a caught fruit for a second.
class PlusOne : public eng::Kind<PlusOne, GameEntity> {
 public:
  static constexpr const char* TypeName = "PlusOne";
  // Where it is drawn when spawned without a layer: in front of the play field.
  static constexpr double DefaultDepth = -50;

  PlusOne();
  void onCreate() override;
  void onTimer(int index) override;
  void onDraw() override;

  // Spawns one at (x, y) at the type's default depth.
  static PlusOne& spawnAt(eng::Scene& scene, double x, double y);
};
