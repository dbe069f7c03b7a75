#pragma once
// What land pieces, holes and score posts share: they scroll left with the
// track and go once they have fully left the scene on the left.
#include "core/GameEntity.h"

class RevScrolling : public eng::Kind<RevScrolling, GameEntity> {
 public:
  static constexpr const char* TypeName = "RevScrolling";

  // Pieces past this x have left the scene.
  static constexpr double kGoneLeftOf = -128;

  void onUpdate() override;
};

// A 128-wide piece of one ground row: land or a hole.
class RevTrackPiece : public eng::Kind<RevTrackPiece, RevScrolling> {
 public:
  static constexpr const char* TypeName = "RevTrackPiece";

  // Whether the point lies on the piece's stretch of ground.
  bool covers(double px, double py) const;
  bool reduced() const;
};
