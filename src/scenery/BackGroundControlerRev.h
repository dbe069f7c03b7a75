#pragma once
#include "core/GameEntity.h"

// The scenery spawner of one band of the scene: it keeps sending far items,
// middle items and groups of near items in from the right, each on its own
// clock. It stands at the height of the band it decorates.
class BackGroundControlerRev : public eng::Kind<BackGroundControlerRev, GameEntity> {
 public:
  static constexpr const char* TypeName = "BackGroundControlerRev";

  double SpawnA = 0;  // 1 while a middle item is pending
  double SpawnB = 0;  // 1 while a group of near items is pending
  double SpawnC = 6;  // base delay in seconds between far items

  void onCreate() override;
  void onTimer(int index) override;
  void onUpdate() override;
  void onDraw() override {}

 private:
  bool leaveWhenStage3Begins();
  void sendMiddleItem();
  void sendNearGroup();
  double nearItemLift();
  void sendFarItem(double atX);
  bool inPixelCity() const;
  bool paused() const;
};
