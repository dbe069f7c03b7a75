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
  // Only the top row is looked at: all rows scroll in step. The pieces laid
  // last lie nearest the right edge.
  const auto onTestPoint = [](const RevTrackPiece& piece) { return piece.covers(kRoomTestX, blitz::kRow1Y); };
  if (const RevTrackPiece* last = lastTopPiece_.get(); last && onTestPoint(*last)) return false;
  return !scene().anyNewestFirst<RevTrackPiece>(onTestPoint);
}

template <class T>
void RevMode_1Goat_LandController::layTopPiece() {
  lastTopPiece_ = &scene().spawn<T>(kSpawnX, blitz::kRow1Y, blitz::kLayerGround);
}

void RevMode_1Goat_LandController::layHoleSlot() {
  Temp = Temp >= kFirstInLinePattern ? rng().wholeFrom1To(2) : rng().wholeFrom1To(5);
  gs().Revolution1GoatHazardCount = 0;
  layTopPiece<RevolutionHole>();
  for (double row : {blitz::kRow2Y, blitz::kRow3Y})
    scene().spawn<RevolutionHole>(kSpawnX, row, blitz::kLayerGround);
  if (Temp >= kFirstInLinePattern) {
    scene().spawn<RevolutionHole>(kSpawnX, blitz::kRow4Y, blitz::kLayerGround);
    return;
  }
  // The other patterns have no bottom hole in this slot, so it is land there:
  // pattern 2 puts its hole one piece width on, in the next slot, and pattern
  // 1 none at all.
  layBottomLand();
  if (Temp == kShiftedPattern) {
    scene().spawn<RevolutionHole>(kSpawnX + blitz::kPieceWidth, blitz::kRow4Y, blitz::kLayerGround);
    bottomLandTakenByHole_ = true;
  }
}

void RevMode_1Goat_LandController::layLandSlot() {
  layTopPiece<RevolutionLand01>();
  for (double row : {blitz::kRow2Y, blitz::kRow3Y})
    scene().spawn<RevolutionLand01>(kSpawnX, row, blitz::kLayerGround);
  if (bottomLandTakenByHole_) {
    // The shifted hole lies where this piece would go. Its look is drawn all
    // the same, so the random sequence, and with it the rest of the run, is
    // the one the track has always had.
    bottomLandTakenByHole_ = false;
    rng().wholeFrom1To(2);
  } else {
    lastBottomLook_ = scene().spawn<RevolutionLand01>(kSpawnX, blitz::kRow4Y, blitz::kLayerGround).Temp;
  }
  gs().Revolution1GoatHazardCount += rng().wholeFrom1To(3);
}

// Land that fills a hole slot of the bottom row. It draws nothing from the
// random generator; it takes the look the piece before it does not have.
void RevMode_1Goat_LandController::layBottomLand() {
  lastBottomLook_ = lastBottomLook_ == 1 ? 2 : 1;
  const double look = lastBottomLook_;
  scene().spawn<RevolutionLand01>(kSpawnX, blitz::kRow4Y, blitz::kLayerGround,
                                  [look](RevolutionLand01& land) { land.Temp = look; });
}
