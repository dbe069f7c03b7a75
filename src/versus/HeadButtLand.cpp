#include "versus/HeadButtLand.h"

#include <algorithm>

#include "versus/BeeHazard.h"
#include "versus/VersusField.h"

namespace {

// The spawner's probe, just inside the bottom track's entry.
constexpr double kProbeX = 1290;
constexpr double kProbeY = 630;
constexpr double kBottomEntryX = 1280;
constexpr double kTopEntryX = -100;

// Images by environment (0 Default, 1 Sketchy, 2 PixelCity) and look (1 B, 2 A).
struct TrackImages {
  const char* bottom;
  const char* topTurned;
  const char* topRow;
};
constexpr TrackImages kImages[3][2] = {
    {{"spr_Rev_Land01_B_4s", "spr_Rev_Land01_B_4s", "spr_Rev_Land01_B_4sTopRow"},
     {"spr_Rev_Land01_A_4s", "spr_Rev_Land01_A_4s", "spr_Rev_Land01_A_4sTopRow"}},
    {{"spr_Sketchy_Land01_B_4s", "spr_Sketchy_Land01_B_4sInvert", "spr_Sketchy_Land01_B_4sInvert"},
     {"spr_Sketchy_Land01_A_4s", "spr_Sketchy_Land01_A_4sInvert", "spr_Sketchy_Land01_A_4sInvert"}},
    {{"spr_PixelCity_RoadB_4s", "spr_PixelCity_RoadB_4sInvert", "spr_PixelCity_RoadB_4sInvert"},
     {"spr_PixelCity_RoadA_4s", "spr_PixelCity_RoadA_4sInvert", "spr_PixelCity_RoadA_4sInvert"}},
};

const TrackImages& imagesFor(double environmentSet, double look) {
  const int env = environmentSet == 1 ? 1 : environmentSet == 2 ? 2 : 0;
  return kImages[env][look == 2 ? 1 : 0];
}

}  // namespace

HeadButtLand01::HeadButtLand01() { setMask("HeadButtLand01"); }

// Its body is where its picture is.
HeadButtLandTopRow::HeadButtLandTopRow() { setMask("HeadButtLandTopRow"); }

void HeadButtLand01::onCreate() {
  Look = rng().wholeFrom1To(2);
  // The image gives the piece its animation.
  setSprite(image());
}

bool HeadButtLand01::scrollsRight() const { return !versus::inBottomHalf(y); }

double HeadButtLand01::hazardY() const { return y - kHazardLift; }

double HeadButtLandTopRow::hazardY() const { return y + kTopRowHazardDrop; }

const char* HeadButtLand01::image() const {
  const TrackImages& set = imagesFor(gs().EnvironmentSet, Look);
  return versus::inBottomHalf(y) ? set.bottom : set.topTurned;
}

const char* HeadButtLandTopRow::image() const { return imagesFor(gs().EnvironmentSet, Look).topRow; }

bool HeadButtLand01::turned() const { return !versus::inBottomHalf(y); }

void HeadButtLand01::onUpdate() {
  if (gs().Pause != 0) return;
  scroll();
  if (!alive()) return;
  layHazard();
}

void HeadButtLand01::scroll() {
  if (!versus::moveWithTrack(x, scrollsRight(), gs().RevSpeed)) destroy();
}

void HeadButtLand01::layHazard() {
  if (Hazard != 1) return;
  scene().spawnAtDepth<BeeHazard>(Spawner, hazardY(), versus::kHazardDepth);
  Hazard = 2;
}

const eng::SpriteDef* HeadButtLand01::picture() {
  const char* name = image();
  if (name != pictureName_) {
    pictureName_ = name;
    picture_ = game().sprites().find(name);
  }
  return picture_;
}

void HeadButtLand01::onDraw() {
  const eng::SpriteDef* def = picture();
  if (!turned()) {
    drawSprite(def, frame(), x - pictureShift() * scaleX, y, scaleX, scaleY, angle, tint, alpha);
    return;
  }
  // Turned about its middle, so the picture stays where the piece is.
  const double w = def ? def->width : versus::kTrackPieceWidth;
  const double h = def ? def->height : versus::kTrackDepth;
  drawSprite(def, frame(), x + w * scaleX, y + h * scaleY, scaleX, scaleY, angle + 180, tint, alpha);
}

void HeadButt_LandController::onUpdate() {
  if (entryCovered()) return;
  newest_ = &scene().spawn<HeadButtLand01>(kBottomEntryX, versus::kBottomTrackY, versus::kLayerGround);
  scene().spawn<HeadButtLandTopRow>(kTopEntryX, versus::kTopTrackY, versus::kLayerGround);
}

// Whether a piece covers the spawner's probe. The newest bottom piece is the
// one that does, if any, so it is asked first and every piece only when it
// has moved on.
bool HeadButt_LandController::entryCovered() {
  if (HeadButtLand01* newest = newest_.get(); newest && newest->containsPoint(kProbeX, kProbeY)) return true;
  HeadButtLand01* covering = scene().at<HeadButtLand01>(kProbeX, kProbeY);
  if (covering) newest_ = covering;
  return covering != nullptr;
}
