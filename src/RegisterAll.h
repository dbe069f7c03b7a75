#pragma once
#include "engine/Game.h"

// Every scene, entity type and built-in player of the game.
void registerGame(eng::Registry& registry);
