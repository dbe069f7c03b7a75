#pragma once
#include "core/GameEntity.h"

// The hearts of both players: player 1's along the top edge, turned to face
// them, player 2's along the bottom edge.
class LivesController : public eng::Kind<LivesController, GameEntity> {
 public:
  static constexpr const char* TypeName = "LivesController";

  void onCreate() override;
  void onDraw() override;

 private:
  const eng::SpriteDef* heart_ = nullptr;
};
