#pragma once
// Everything that comes in from the right and scrolls past the goats: the
// ground, holes, markers, fruit and scenery. Each draws itself, then moves
// with the ground while play runs and leaves once it is off on the left;
// while play is halted it stands still.
#include "core/GameEntity.h"

namespace classic {

class ScrollingEntity : public eng::Kind<ScrollingEntity, GameEntity> {
 public:
  static constexpr const char* TypeName = "ScrollingEntity";
  ScrollingEntity() { changesGameWhenDrawn(); }
  void onDraw() override;
  // It moves with the ground, and leaves.
  void onDrawEffects() override { scroll(); }

 protected:
  // Added to the ground speed (slower scenery scrolls for depth).
  virtual double speedOffset() const { return 0; }
  // Removed once its x has come down to this.
  virtual double leaveAt() const { return -100; }
  virtual void drawLook() { drawSelf(); }
  virtual void onLeave() {}

 private:
  void scroll();
};

// A ground piece. Pieces overlap a little; the pattern repeats so they join.
class Land : public eng::Kind<Land, ScrollingEntity> {
 public:
  static constexpr const char* TypeName = "Land";
  Land();
};

class Cloud : public eng::Kind<Cloud, ScrollingEntity> {
 public:
  static constexpr const char* TypeName = "Cloud";
  // 0: no cloud at all, 1: a small one, 2: a big one.
  double CloudType = 0;

  Cloud();
  void onCreate() override;

 protected:
  void drawLook() override;
};

class Mountains : public eng::Kind<Mountains, ScrollingEntity> {
 public:
  static constexpr const char* TypeName = "Mountains";
  Mountains();

 protected:
  double speedOffset() const override { return 2; }
  double leaveAt() const override { return -400; }
};

class Pyramid1 : public eng::Kind<Pyramid1, ScrollingEntity> {
 public:
  static constexpr const char* TypeName = "Pyramid1";
  Pyramid1();

 protected:
  double speedOffset() const override { return 2; }
  double leaveAt() const override { return -200; }
};

// A smaller stepped pyramid; it travels like the big one.
class Pyramid2 : public eng::Kind<Pyramid2, ScrollingEntity> {
 public:
  static constexpr const char* TypeName = "Pyramid2";
  Pyramid2();

 protected:
  double speedOffset() const override { return 2; }
  double leaveAt() const override { return -200; }
};

}  // namespace classic
