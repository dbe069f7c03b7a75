/*
 * Declares the one call that registers the whole Versus mode.
 */
#pragma once
#include "engine/Game.h"

void registerVersus(eng::Registry& registry);
