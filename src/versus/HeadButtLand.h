#pragma once
#include "core/GameEntity.h"
#include "versus/VersusField.h"

// A piece of Versus track. Below the middle line it scrolls left, above it
// right, drawn turned. A bee that lands on it leaves a hazard where it fell.
class HeadButtLand01 : public eng::Kind<HeadButtLand01, GameEntity> {
 public:
  static constexpr const char* TypeName = "HeadButtLand01";

  double Hazard = 0;   // 1 when a bee has just landed, 2 once its hazard is down
  double Spawner = 0;  // x where the bee landed
  double Look = 0;     // 1 the B image, 2 the A image

  // Where a landed bee lies: this far above a bottom piece, below a top one.
  static constexpr double kHazardLift = 20;
  static constexpr double kTopRowHazardDrop = 70;

  HeadButtLand01();
  void onCreate() override;
  void onUpdate() override;
  void onDraw() override;

 protected:
  virtual bool scrollsRight() const;
  virtual double hazardY() const;
  // The image of this piece's environment and look, and whether it is turned.
  virtual const char* image() const;
  virtual bool turned() const;
  // How far left of x the picture starts.
  virtual double pictureShift() const { return 0; }

 private:
  void scroll();
  void layHazard();
  const eng::SpriteDef* picture();

  // The image drawn last and its sprite, looked up again only when the image changes.
  const char* pictureName_ = nullptr;
  const eng::SpriteDef* picture_ = nullptr;
};

// A piece of the top track: always scrolls right, drawn from the top row's
// own images. It counts as a track piece wherever pieces are looked for.
class HeadButtLandTopRow : public eng::Kind<HeadButtLandTopRow, HeadButtLand01> {
 public:
  static constexpr const char* TypeName = "HeadButtLandTopRow";

  HeadButtLandTopRow();

 protected:
  bool scrollsRight() const override { return true; }
  double hazardY() const override;
  const char* image() const override;
  bool turned() const override { return false; }
  double pictureShift() const override { return versus::kTopRowPictureShift; }
};

// Keeps both tracks growing in step: the bottom one from the right edge,
// the top one from the left.
class HeadButt_LandController : public eng::Kind<HeadButt_LandController, GameEntity> {
 public:
  static constexpr const char* TypeName = "HeadButt_LandController";

  void onUpdate() override;
  void onDraw() override {}

 private:
  bool entryCovered();

  eng::Handle<HeadButtLand01> newest_;  // the bottom piece last added, at the entry
};
