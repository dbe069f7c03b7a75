#pragma once
// The Classic scene and the legacy title screen: layouts, starts and the
// built-in player.
#include "core/GlobalState.h"
#include "engine/Game.h"

namespace classic {

void layOutGameSpace(eng::Scene& scene);
void startGameSpace(eng::Scene& scene);
// Taps each goat's window when a hole (or, when it is safe, a fruit) comes up.
void autoplayGameSpace(eng::Game& game, const std::string& option);

void layOutLegacyTitle(eng::Scene& scene);
void startLegacyTitle(eng::Scene& scene);
// The legacy screen's three texts from its own combined language file.
void applyLegacyTexts(GlobalState& gs);

}  // namespace classic
