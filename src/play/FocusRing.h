#pragma once
// The focus ring that keys and pads move between controls: a wood rim with a
// gold line, standing a little outside the control, drawn in screen space
// from one corner piece and two stretched edges.
#include "engine/DrawList.h"
#include "engine/Game.h"

namespace play {

class FocusRing {
 public:
  // Rings the screen rectangle (x1, y1)-(x2, y2).
  void draw(const eng::Game& game, double x1, double y1, double x2, double y2, eng::DrawList& out) const;

 private:
  // Found once, on the first ring drawn.
  mutable const eng::SpriteDef* corner_ = nullptr;
  mutable const eng::SpriteDef* top_ = nullptr;
  mutable const eng::SpriteDef* side_ = nullptr;
};

}  // namespace play
