#pragma once
#include "blitz/RevTrackPiece.h"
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
  // Lays T in the top row, and remembers it for the room test.
  template <class T>
  void layTopPiece();
  void layHoleSlot();
  void layLandSlot();
  void layBottomLand();

  // The bottom row's ground follows its holes: a shifted hole lies in the
  // next slot, so that slot's bottom land piece is left out.
  bool bottomLandTakenByHole_ = false;
  double lastBottomLook_ = 1;
  // The top-row piece laid last: it stays on the room test point for several
  // frames, so it is asked before the whole track is.
  eng::Handle<RevTrackPiece> lastTopPiece_;
};
