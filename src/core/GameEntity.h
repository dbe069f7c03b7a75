#pragma once
// The base of every entity of the game: reaches GlobalState, the platform and
// the shared helpers through the Game it lives in, never through globals.
#include "core/GlobalState.h"
#include "core/Procedures.h"
#include "engine/Game.h"
#include "platform/Interfaces.h"

class GameEntity : public eng::Kind<GameEntity, eng::Entity> {
 public:
  static constexpr const char* TypeName = "GameEntity";

 protected:
  GlobalState& gs() const { return game().service<GlobalState>(); }
  plat::Platform& platform() const { return game().service<plat::Platform>(); }
  eng::SoundModel& sound() const { return game().sound(); }
  eng::Random& rng() const { return game().random(); }
  // Play an effect unless sound effects are muted, heard from where this
  // entity is on the screen.
  void playEffect(const std::string& name) const {
    if (gs().SoundMute == 0) sound().play(name, ScreenPan(*this));
  }
};
