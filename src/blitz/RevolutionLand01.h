#pragma once
#include "blitz/RevTrackPiece.h"

// One piece of land in a ground row.
class RevolutionLand01 : public eng::Kind<RevolutionLand01, RevTrackPiece> {
 public:
  static constexpr const char* TypeName = "RevolutionLand01";

  double Temp = 0;  // its look: 1 or 2

  void onCreate() override;
  void onDraw() override;

  // The image for an environment, a look and a row; empty for an unknown environment.
  static const char* imageFor(double environment, double look, bool reduced);

 private:
  // The image last drawn and what it was chosen for, so a frame looks it up only when that changes.
  const eng::SpriteDef* image_ = nullptr;
  const char* imageName_ = "";
  double imageEnvironment_ = -1, imageLook_ = -1;
  bool imageReduced_ = false;
};
