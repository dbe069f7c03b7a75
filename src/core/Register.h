/*
 * Declares the call that enters the core's type and scene steps into a registry.
 */
#pragma once
#include "engine/Game.h"

void registerCore(eng::Registry& registry);
