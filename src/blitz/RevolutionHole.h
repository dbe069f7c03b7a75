#pragma once
#include <string>

#include "blitz/RevTrackPiece.h"

// A hole in a ground row; a runner on the ground that reaches it falls in.
class RevolutionHole : public eng::Kind<RevolutionHole, RevTrackPiece> {
 public:
  static constexpr const char* TypeName = "RevolutionHole";

  void onCreate() override;
  void onDraw() override;

  static const char* imageFor(double environment, bool reduced);

 private:
  // The image last drawn and what it was chosen for.
  const eng::SpriteDef* image_ = nullptr;
  double imageEnvironment_ = -1;
  bool imageReduced_ = false;
};
