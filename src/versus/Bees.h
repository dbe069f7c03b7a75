#pragma once
#include "core/GameEntity.h"

// What the flying bees share: a random step along their lane each frame and
// a bob of 5 units about it, picked anew every third frame.
class FlyingBee : public eng::Kind<FlyingBee, GameEntity> {
 public:
  static constexpr const char* TypeName = "FlyingBee";

  double Counter = 0;  // frames of the bob cycle

  // Steps of 1 to 10 along the lane, 5.5 on average; a bob of 5 about it.
  static constexpr int kLongestStep = 10;
  static constexpr double kMeanStep = (1 + kLongestStep) / 2.0;
  static constexpr double kBob = 5;

  FlyingBee();

 protected:
  // Moves by a random step of 1 to 10, right if `rightwards`, and bobs; the
  // step above 6 lifts the bee away from the middle of the screen.
  void flyAndBob(bool rightwards);
  // Knocked away: a tumbling bee heads for the other track. Only a goat that
  // can be hurt knocks a bee.
  bool knockedBy(eng::Entity& other) const;
  void tumbleTowardsOtherTrack();
  void countKnockForHalf();
};

// A bee flying in its lane: left along the bottom half, right along the top
// half. Leaving the screen, it hands its lane to a fresh bee that enters
// after a random gap.
class BeeFlying : public eng::Kind<BeeFlying, FlyingBee> {
 public:
  static constexpr const char* TypeName = "BeeFlying";

  BeeFlying();
  void onUpdate() override;
  void onOverlap(eng::Entity& other) override;
  void onDraw() override;

 private:
  double entryGap();
};

// A bee sent into a half for every third bee knocked out of it; it flies
// against the ordinary bees of its half and is not replaced.
class BonusBeeFlying : public eng::Kind<BonusBeeFlying, FlyingBee> {
 public:
  static constexpr const char* TypeName = "BonusBeeFlying";

  BonusBeeFlying();
  void onUpdate() override;
  void onOverlap(eng::Entity& other) override;
  void onDraw() override;
};

// A knocked bee tumbling across the middle towards the other track, where it
// lands with a puff of dust and leaves a hazard.
class BeeFall : public eng::Kind<BeeFall, GameEntity> {
 public:
  static constexpr const char* TypeName = "BeeFall";
  static constexpr double kTumbleSpeed = 6;  // units a frame towards the other track

  BeeFall();
  void onUpdate() override;
  void onOverlap(eng::Entity& other) override;
};

// The puff where a knocked bee lands; gone after its fifth image.
class DustCloud : public eng::Kind<DustCloud, GameEntity> {
 public:
  static constexpr const char* TypeName = "DustCloud";

  DustCloud();
  void onCreate() override;
  void onUpdate() override;

 private:
  void faceItsTrack();
};
