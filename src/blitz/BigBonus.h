#pragma once
#include "core/GameEntity.h"

class SparkleTrail;

// The cornucopia. Touched by a runner, it backs away to the right edge and
// fires five fruit at the runners, swelling before every shot.
class BigBonus : public eng::Kind<BigBonus, GameEntity> {
 public:
  static constexpr const char* TypeName = "BigBonus";

  double StartBonus = 0;  // 1 once a runner has touched it
  double Counter = 0;     // frames at the firing place since the last shot
  double BonusCount = 5;  // fruit it fires
  double Temp = 0;        // fruit fired so far
  eng::Handle<SparkleTrail> Effect;  // its sparkle trail, once spawned
  double Spin = 0;        // turning angle in degrees

  static constexpr double FiringX = 1100;

  BigBonus();
  void onUpdate() override;
  void onOverlap(eng::Entity& other) override;
  void onDraw() override;
  void onDrawEffects() override;

 private:
  void driftIn();
  void backAway();
  void fire();
};
