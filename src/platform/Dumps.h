#pragma once
// The texts of --dump-state and --dump-entities, and where they go.
#include <optional>
#include <string>

#include "core/GlobalState.h"
#include "engine/Game.h"

namespace plat {

// Scene=, Frame= and every numeric game-state field, one a line.
std::string stateDump(const eng::Game& game, GlobalState& state);
// The shown camera, its viewport, then each live entity with its collision box.
std::string entityDump(const eng::Scene& scene);
// One line of the entity dump: type, x, y, then the box or four dashes.
std::string entityLine(const std::string& type, double x, double y, const std::optional<eng::Box>& box);
// Writes `text` to the file `target`, or to standard output for "-"; false (and says so) on failure.
bool writeOut(const std::string& target, const std::string& text);

}  // namespace plat
