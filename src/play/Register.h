#pragma once
#include "engine/Game.h"

// The pieces every run shares: the end-of-run panel and its buttons, the way
// back to the menu, and the small effects.
void registerPlay(eng::Registry& registry);
