/*
 * Runs the stage 1 goat: the jump, then its death or its retreat, with the global state carrying
 * the score over the scene restart.
 */
#include "blitz/RevGoat_01_V2.h"

#include <algorithm>

#include "blitz/RevolutionHole.h"

void RevGoat_01_V2::onUpdate() {
  if (gs().Pause == 0) stepJump(JumpHeight);
  if (IsDead == 1) stepDeath();
  if (gs().StartTransition == 1) stepLeaving();
  stepQuadrant();
}

void RevGoat_01_V2::stepDeath() {
  spin -= 5;
  fade -= 0.01;
  if (fade < 0) {
    GlobalState& g = gs();
    if (g.Stage == 1) g.Lives -= 1;
    g.Stage = 1;
    // Zero in stage 1 makes the controller set the stage up again.
    g.Counter = 0;
    g.Pause = 0;
    game().restartScene();
  }
  if (GoalX != 0) {
    // Slide into the hole's middle, then sink.
    if (x < GoalX)
      x = std::min(x + 4, GoalX);
    else if (x > GoalX)
      x = std::max(x - 4, GoalX);
    // The clamps above land x exactly on GoalX (100, 104, 106 for a goal of 106), so this test can
    // succeed.
    if (x == GoalX) y += 4;
  } else {
    x += 5;
    sinkTowardsGround(2);
  }
}

void RevGoat_01_V2::stepLeaving() {
  IsFocused = kLeaving;
  if (x > kLeaveToX) x -= 4;
}

void RevGoat_01_V2::onHoleOverlap(RevolutionHole& hole) {
  if (IsFocused != kInPlay) return;
  IsDead = 1;
  if (CanColide == 0) GoalX = hole.x + 64;
}
