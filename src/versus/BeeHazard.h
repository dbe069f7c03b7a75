#pragma once
#include "core/GameEntity.h"

// A knocked bee lying on a track. It scrolls with its track, so it lies
// still on its piece, and costs a life to every goat of that row that
// touches it until it has scrolled away.
class BeeHazard : public eng::Kind<BeeHazard, GameEntity> {
 public:
  static constexpr const char* TypeName = "BeeHazard";

  BeeHazard();
  void onCreate() override;
  void onUpdate() override;

 private:
  void faceItsTrack();
};
