#pragma once
#include "engine/Game.h"

namespace blitz {

// The built-in player of the Blitz run: it taps each runner's zone when a
// hole comes up to the runner, and in the bonus stage also when a fruit is
// about to pass over it. With the option "intro" it stops tapping once the
// scored stage begins, so the run ends by itself.
eng::Autoplayer makeBlitzAutoplayer();

}  // namespace blitz
