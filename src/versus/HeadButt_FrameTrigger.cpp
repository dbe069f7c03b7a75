/*
 * Turns touches on one quarter of the screen into jumps: an overlap binds the goat, and both touch
 * callbacks share one guarded jump that only sets the goat's state, leaving the movement to the
 * goat's own update.
 */
#include "versus/HeadButt_FrameTrigger.h"

#include "versus/TransitionFadeHeadButt.h"
#include "versus/VersusField.h"

#include "core/Procedures.h"
#include "versus/TransitionFadeHeadButt.h"
#include "versus/VersusField.h"

HeadButt_FrameTrigger::HeadButt_FrameTrigger() {
  setMask("HeadButt_FrameTrigger");
  listenOverlap<HeadButtGoat>();
}

void HeadButt_FrameTrigger::onOverlap(eng::Entity& other) {
  // The first goat stays bound; later overlaps change nothing while the handle is set.
  if (!Goat) Goat = other.as<HeadButtGoat>();
}

void HeadButt_FrameTrigger::onPress(const eng::Touch&) { jump(); }

void HeadButt_FrameTrigger::onTap(const eng::Touch&) { jump(); }

void HeadButt_FrameTrigger::jump() {
  if (scene().exists<TransitionFadeHeadButt>()) return;
  if (gs().Pause != 0) return;
  HeadButtGoat* goat = Goat.get();
  // If one touch reports both a press and a tap, the second stops here because IsJumping is
  // already 1.
  if (!goat || goat->IsJumping != 0) return;
  JumpSounds(game(), ScreenPan(*goat));
  goat->IsJumping = 1;
}

// The top players read the hint turned round, as they see their half.
void HeadButt_FrameTrigger::onDraw() {
  const bool topHalf = versus::inTopHalf(y);
  drawTapHint(!scene().exists<TransitionFadeHeadButt>(), topHalf ? -1 : 1);
}
