#pragma once
// The customize screen's sign with the player's Goat Bucks, read every frame.
#include "frontend/FrontEntity.h"

namespace frontend {

class GoatBuckSign : public eng::Kind<GoatBuckSign, FrontEntity> {
 public:
  static constexpr const char* TypeName = "GoatBuckSign";
  GoatBuckSign() { setSprite("img_GoatBuckSign"); }
  void onDraw() override;
};

}  // namespace frontend
