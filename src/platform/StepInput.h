#pragma once
// What the game's step gets from one step slot's raw input: keys and pads
// played as fingers, the services' screen and the pause taking theirs. The
// program and the replays hand input over the same way, so a replay plays
// what the session played.
#include "engine/Game.h"
#include "engine/Input.h"
#include "platform/KeyMapper.h"
#include "platform/LocalServices.h"
#include "play/ProgramPause.h"

namespace plat {

inline eng::FrameInput stepInput(eng::Game& game, KeyMapper& keys, LocalServices& services,
                                 play::ProgramPause& pause, eng::FrameInput raw) {
  eng::FrameInput given = services.takeInput(std::move(raw));
  // Most steps: nothing came and nothing waits, so the game gets nothing.
  if (given.pointers.empty() && given.keys.empty() && given.keysUp.empty() && keys.holdsNothing() &&
      pause.holdsNothing())
    return given;
  eng::FrameInput mapped = keys.translate(game, std::move(given), pause.isOpen());
  // While the services' screen is up, its touches are not the game's.
  eng::FrameInput input;
  input.keys = std::move(mapped.keys);
  input.keysUp = std::move(mapped.keysUp);
  for (const auto& ev : mapped.pointers)
    if (services.passPointer(ev)) input.pointers.push_back(ev);
  return pause.filter(std::move(input));
}

// One step of the game unless the pause is up.
inline void stepUnlessPaused(eng::Game& game, LocalServices& services, const play::ProgramPause& pause,
                             const eng::FrameInput& input) {
  if (pause.isOpen()) return;
  services.tick();
  game.step(input);
}

}  // namespace plat
