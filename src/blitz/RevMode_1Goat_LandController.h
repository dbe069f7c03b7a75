#pragma once
#include "core/GameEntity.h"

// The track generator: whenever the right edge has room, it appends a land
// slot to every row, or a hole slot once enough land has gone by.
class RevMode_1Goat_LandController : public eng::Kind<RevMode_1Goat_LandController, GameEntity> {
 public:
  static constexpr const char* TypeName = "RevMode_1Goat_LandController";

  double Temp = 0;  // bottom-row pattern of the last hole slot, 1 to 5; 0 before the first

  // Slots are appended here, just off the right edge; room is tested a little further in.
  static constexpr double kSpawnX = 1280;
  static constexpr double kRoomTestX = 1290;

  void onUpdate() override;
  void onDraw() override {}

 private:
  bool rightEdgeHasRoom() const;
  void layHoleSlot();
  void layLandSlot();
  void layBottomLand();

  // The bottom row's ground follows its holes: a shifted hole lies in the
  // next slot, so that slot's bottom land piece is left out.
  bool bottomLandTakenByHole_ = false;
  double lastBottomLook_ = 1;
};
