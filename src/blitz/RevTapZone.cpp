#include "blitz/RevTapZone.h"

#include "core/Procedures.h"

void RevTapZone::startJump(RevRunner& runner) {
  if (runner.IsJumping != RevRunner::kOnGround) return;
  JumpSounds(game(), ScreenPan(runner));
  launch(runner);
}

void RevTapZone::launch(RevRunner& runner) {
  runner.IsJumping = RevRunner::kRising;
  runner.CanScore = 1;
}
