#include "blitz/RevMode_1Goat_LandController.h"

#include "blitz/BlitzScene.h"
#include "blitz/RevolutionHole.h"
#include "blitz/RevolutionLand01.h"

namespace {
// Patterns of 3 and up put the bottom row's hole in line with the others;
// after one of them only the two staggered patterns may follow.
constexpr double kFirstInLinePattern = 3;
constexpr double kShiftedPattern = 2;
}  // namespace

void RevMode_1Goat_LandController::onUpdate() {
  if (!rightEdgeHasRoom()) return;
  if (gs().Revolution1GoatHazardCount >= gs().RevolutionHazardSpace)
    layHoleSlot();
  else
    layLandSlot();
}

bool RevMode_1Goat_LandController::rightEdgeHasRoom() const {
  // Only the top row is looked at: all rows scroll in step.
  return !scene().firstWhere<RevTrackPiece>(
      [](const RevTrackPiece& piece) { return piece.covers(kRoomTestX, blitz::kRow1Y); });
}

void RevMode_1Goat_LandController::layHoleSlot() {
  Temp = Temp >= kFirstInLinePattern ? rng().wholeFrom1To(2) : rng().wholeFrom1To(5);
  gs().Revolution1GoatHazardCount = 0;
  for (double row : {blitz::kRow1Y, blitz::kRow2Y, blitz::kRow3Y})
    scene().spawn<RevolutionHole>(kSpawnX, row, blitz::kLayerGround);
  if (Temp >= kFirstInLinePattern)
    scene().spawn<RevolutionHole>(kSpawnX, blitz::kRow4Y, blitz::kLayerGround);
  else if (Temp == kShiftedPattern)
    scene().spawn<RevolutionHole>(kSpawnX + blitz::kPieceWidth, blitz::kRow4Y, blitz::kLayerGround);
  // Pattern 1 leaves the bottom row empty for this slot: no hole and no land.
}

void RevMode_1Goat_LandController::layLandSlot() {
  for (double row : blitz::kRows) scene().spawn<RevolutionLand01>(kSpawnX, row, blitz::kLayerGround);
  gs().Revolution1GoatHazardCount += rng().wholeFrom1To(3);
}
