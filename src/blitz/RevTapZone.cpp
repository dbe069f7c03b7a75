/*
 * Draws the tap hint while the zone lies wholly inside the shown camera, with one unit of slack at
 * the right and bottom, and starts jumps.
 */
#include "blitz/RevTapZone.h"

#include "core/Procedures.h"

void RevTapZone::onDraw() {
  const auto b = box();
  const eng::Camera& cam = scene().shownCamera();
  const bool inView = b && b->left >= cam.x && b->top >= cam.y && b->right <= cam.x + cam.width + 1 &&
                      b->bottom <= cam.y + cam.height + 1;
  drawTapHint(inView && gs().Pause == 0);
}

void RevTapZone::startJump(RevRunner& runner) {
  if (runner.IsJumping != RevRunner::kOnGround) return;
  JumpSounds(game(), ScreenPan(runner));
  launch(runner);
}

void RevTapZone::launch(RevRunner& runner) {
  runner.IsJumping = RevRunner::kRising;
  // Scoring a post clears this again, so each jump has to set it anew.
  runner.CanScore = 1;
}
