#pragma once
#include <string>

#include "blitz/RevTrackPiece.h"

// A hole in a ground row; a runner on the ground that reaches it falls in.
class RevolutionHole : public eng::Kind<RevolutionHole, RevTrackPiece> {
 public:
  static constexpr const char* TypeName = "RevolutionHole";

  void onCreate() override;
  void onDraw() override;

  static std::string imageFor(double environment, bool reduced);
};
