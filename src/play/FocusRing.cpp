/*
 * Builds a ring from stretched edges and four corners, after widening the rectangle on every side.
 * The sprites are looked up once and kept for later calls.
 */
#include "play/FocusRing.h"

#include <algorithm>

namespace play {

void FocusRing::draw(const eng::Game& game, double x1, double y1, double x2, double y2,
                     eng::DrawList& out) const {
  if (!corner_) {
    corner_ = game.sprites().find("spr_FocusRingCorner");
    top_ = game.sprites().find("spr_FocusRingTop");
    side_ = game.sprites().find("spr_FocusRingSide");
    if (!corner_ || !top_ || !side_) return;
  }
  // The rim stands a little outside the control, its corners mirrored copies of one.
  constexpr double kOut = 12, kCorner = 24;
  x1 -= kOut;
  y1 -= kOut;
  x2 += kOut;
  y2 += kOut;
  auto piece = [&out](const eng::SpriteDef* s, double x, double y, double sx, double sy) {
    out.add(eng::screenSprite(s, x, y, sx, sy));
  };
  // What is left between the corners: a control 100 wide grows to 124, less 48 for two corners,
  // giving 76. At 24 or less nothing is left, and the edges along that axis are dropped.
  const double across = std::max(0.0, x2 - x1 - 2 * kCorner), down = std::max(0.0, y2 - y1 - 2 * kCorner);
  if (across > 0) {
    piece(top_, x1 + kCorner, y1, across, 1);
    piece(top_, x1 + kCorner, y2, across, -1);
  }
  if (down > 0) {
    piece(side_, x1, y1 + kCorner, 1, down);
    piece(side_, x2, y1 + kCorner, -1, down);
  }
  piece(corner_, x1, y1, 1, 1);
  // A scale of -1 flips the piece about its position, so it reaches inwards from the far side.
  piece(corner_, x2, y1, -1, 1);
  piece(corner_, x1, y2, 1, -1);
  piece(corner_, x2, y2, -1, -1);
}

}  // namespace play
