/*
 * Declares the one call that enters Classic in a registry.
 */
#pragma once
#include "engine/Game.h"

void registerClassic(eng::Registry& registry);
