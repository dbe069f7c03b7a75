#pragma once
#include "core/GameEntity.h"

// Anything that knocks a Blitz runner over when it runs into it. The Blitz
// run itself places none; a scene that wants obstacles gives them this parent.
class RevObstacle : public eng::Kind<RevObstacle, GameEntity> {
 public:
  static constexpr const char* TypeName = "RevObstacle";
};
