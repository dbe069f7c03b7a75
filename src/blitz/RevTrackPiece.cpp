/*
 * Scrolls the track by RevSpeed unless paused, and tells which points a piece covers.
 */
#include "blitz/RevTrackPiece.h"

#include "blitz/BlitzScene.h"

void RevScrolling::onUpdate() {
  if (gs().Pause == 0) x -= gs().RevSpeed;
  if (x < kGoneLeftOf) destroy();
}

bool RevTrackPiece::reduced() const { return blitz::isReducedRow(ystart); }

bool RevTrackPiece::covers(double px, double py) const {
  const double h = reduced() ? blitz::kReducedPieceHeight : blitz::kPieceHeight;
  // Right and bottom edges are excluded: a piece at x 1162 leaves 1290 free.
  return px >= x && px < x + blitz::kPieceWidth && py >= y && py < y + h;
}
