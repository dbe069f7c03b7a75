/*
 * Declares the single call that adds the front end to a registry.
 */
#pragma once
#include "engine/Game.h"

void registerFrontend(eng::Registry& registry);
