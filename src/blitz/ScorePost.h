#pragma once
#include "blitz/RevTrackPiece.h"

// The post at a hole's far edge: a runner that passes it after a jump scores.
// It has a collision shape but no picture.
class ScorePost : public eng::Kind<ScorePost, RevScrolling> {
 public:
  static constexpr const char* TypeName = "ScorePost";

  void onCreate() override;
  void onDraw() override {}
};
