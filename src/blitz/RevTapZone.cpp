#include "blitz/RevTapZone.h"

#include "core/Procedures.h"

void RevTapZone::startJump(RevRunner& runner) {
  if (runner.IsJumping != RevRunner::kOnGround) return;
  JumpSounds(game());
  runner.IsJumping = RevRunner::kRising;
  runner.CanScore = 1;
}
