#pragma once
#include "core/GameEntity.h"

class BigBonus;

// The glitter that follows a touched cornucopia.
class SparkleTrail : public eng::Kind<SparkleTrail, GameEntity> {
 public:
  static constexpr const char* TypeName = "SparkleTrail";

  eng::Handle<BigBonus> Master;  // the cornucopia it follows

  SparkleTrail();
  void onUpdate() override;
};

// A short puff of sparkles: behind a cornucopia on its way back, and at its
// muzzle with every shot.
class SparkleBurst : public eng::Kind<SparkleBurst, GameEntity> {
 public:
  static constexpr const char* TypeName = "SparkleBurst";

  double ImageTracker = 0;  // its age in half-frames

  SparkleBurst();
  void onUpdate() override;
};
