#pragma once
#include "engine/Game.h"

namespace versus {

// The built-in player of a Versus match. Option "" plays both rows, "top"
// only player 1's and "bottom" only player 2's, so that a match against an
// idle side comes to an end. A goat jumps when a hazard comes up to it on its
// track and when a bee of its half is about to pass over it, unless that jump
// would land it on a hazard.
eng::Autoplayer makeVersusAutoplayer();

}  // namespace versus
