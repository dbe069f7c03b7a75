#pragma once
#include "engine/Game.h"

namespace versus {

// The built-in player of a Versus match. Option "" plays both rows, "top"
// only player 1's and "bottom" only player 2's, so that a match against an
// idle side comes to an end. Each goat plans its jumps a few seconds ahead so
// that it is in the air whenever a hazard, lying or falling, passes under it,
// keeps out of the way of the knocks the other row may send back, and jumps
// for a bee of its half only when nothing at all is heading its way.
eng::Autoplayer makeVersusAutoplayer();

}  // namespace versus
