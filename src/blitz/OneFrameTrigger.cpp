#include "blitz/OneFrameTrigger.h"

#include "blitz/RevGoat_01_V2.h"
#include "core/Procedures.h"

void OneFrameTrigger::takeTap() {
  if (gs().Pause != 0) return;
  RevGoat_01_V2* one = scene().first<RevGoat_01_V2>();
  if (!one || one->IsJumping != RevRunner::kOnGround) return;
  // The group jumps as one: one sound, every runner of the type set.
  JumpSounds(game(), ScreenPan(*one));
  for (RevGoat_01_V2* runner : scene().all<RevGoat_01_V2>()) launch(*runner);
}
