#pragma once
#include "core/GameEntity.h"

// The Blitz clip picture, shown while the main menu's Blitz sign is up.
class RevClip : public eng::Kind<RevClip, GameEntity> {
 public:
  static constexpr const char* TypeName = "RevClip";

  RevClip();
  void onUpdate() override;
};
