#pragma once
#include "engine/Game.h"

// The scenery of every environment, for each scene that lays it out.
void registerScenery(eng::Registry& registry);
