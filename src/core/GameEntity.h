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
  // Asked for all the time: found once, then kept (an entity never changes games).
  GlobalState& gs() const {
    if (!gs_) gs_ = &game().service<GlobalState>();
    return *gs_;
  }
  plat::Platform& platform() const {
    if (!platform_) platform_ = &game().service<plat::Platform>();
    return *platform_;
  }
  eng::SoundModel& sound() const { return game().sound(); }
  eng::Random& rng() const { return game().random(); }
  // Play an effect unless sound effects are muted, heard from where this
  // entity is on the screen.
  void playEffect(const std::string& name) const {
    if (gs().SoundMute == 0) sound().play(name, ScreenPan(*this));
  }

 private:
  mutable GlobalState* gs_ = nullptr;
  mutable plat::Platform* platform_ = nullptr;
};
