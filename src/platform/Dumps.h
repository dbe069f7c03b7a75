#pragma once
// The texts of --dump-state and --dump-entities, and where they go.
#include <string>

#include "core/GlobalState.h"
#include "engine/Game.h"

namespace plat {

// Scene=, Frame= and every numeric game-state field, one a line.
std::string stateDump(const eng::Game& game, GlobalState& state);
// The shown camera, its viewport, then each live entity with its collision box.
std::string entityDump(const eng::Scene& scene);
// Writes `text` to the file `target`, or to standard output for "-"; false (and says so) on failure.
bool writeOut(const std::string& target, const std::string& text);

}  // namespace plat
