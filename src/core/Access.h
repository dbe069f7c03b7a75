#pragma once
// How the global procedures reach the shared record and the device: both are
// services of the Game they act in.
#include "core/GlobalState.h"
#include "engine/Game.h"
#include "platform/Interfaces.h"

namespace core {

inline GlobalState& stateOf(eng::Game& game) { return game.service<GlobalState>(); }
inline plat::Platform& platformOf(eng::Game& game) { return game.service<plat::Platform>(); }

}  // namespace core
