/*
 * Slides left by 10 a frame while StartTransition is 1 in stage 1, then snaps to 640, starts the
 * fades and sets stage 2, which makes the same update destroy it.
 */
#include "blitz/MiddleBarTransition.h"

#include "blitz/TransitionFade.h"

namespace {
constexpr double kSlideSpeed = 10;
}  // namespace

MiddleBarTransition::MiddleBarTransition() { setSprite("MiddleBarTransition"); }

void MiddleBarTransition::onUpdate() {
  slideIn();
  if (x < Middle) switchToStageTwo();
  if (gs().Stage == 2) destroy();
}

void MiddleBarTransition::slideIn() {
  const GlobalState& g = gs();
  if (g.StartTransition == 1 && g.Stage == 1) x -= kSlideSpeed;
}

void MiddleBarTransition::switchToStageTwo() {
  GlobalState& g = gs();
  x = Middle;
  g.Counter = g.Score;
  for (TransitionFade* fade : scene().all<TransitionFade>()) fade->Start = 1;
  g.Lives = 3;
  g.Stage = 2;
}
