#pragma once
#include "engine/Game.h"

// The staged run: controller, track, runners, tap zones and the scene layout.
void registerBlitzRun(eng::Registry& registry);
// Pickups, transitions and the run summary.
void registerBlitzBonus(eng::Registry& registry);
// Where the scenery stands in the Blitz scene.
void registerBlitzScenery(eng::Registry& registry);
