#pragma once
#include "core/GameEntity.h"

// Starts sign-in to the game services as soon as it is created, whatever the
// player answered to the prompt. Registered, but no scene places one.
class GoogleManager : public eng::Kind<GoogleManager, GameEntity> {
 public:
  static constexpr const char* TypeName = "GoogleManager";
  void onCreate() override;
};
