#pragma once
#include "core/GameEntity.h"

// One block of a PixelCity skyline. The blocks of a row run in a ring: a block
// that has left on the left comes back in on the right, keeping its look.
// Row A stands behind row B and comes back a little irregularly.
class PixelCitySkyline : public eng::Kind<PixelCitySkyline, GameEntity> {
 public:
  static constexpr const char* TypeName = "PixelCitySkyline";

  void onUpdate() override;

 protected:
  // Where the block comes back in, and a new block of the same row there.
  virtual double reentryX() = 0;
  virtual void spawnNext(double atX, double atY) = 0;
};

class PixelCitySkylineA : public eng::Kind<PixelCitySkylineA, PixelCitySkyline> {
 public:
  static constexpr const char* TypeName = "PixelCitySkylineA";
  PixelCitySkylineA();
  void onCreate() override;

 protected:
  double reentryX() override;
  void spawnNext(double atX, double atY) override;
};

class PixelCitySkylineB : public eng::Kind<PixelCitySkylineB, PixelCitySkyline> {
 public:
  static constexpr const char* TypeName = "PixelCitySkylineB";
  PixelCitySkylineB();

 protected:
  double reentryX() override;
  void spawnNext(double atX, double atY) override;
};
