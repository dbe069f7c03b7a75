/*
 * Drifts left until a four-lane runner takes it for a life or it leaves the screen. BobRate ties
 * update and timer together: the update arms the timer when it is 0, and the timer clears it after
 * moving the pickup.
 */
#include "blitz/OneUpPickUp.h"

#include "blitz/BlitzScene.h"
#include "blitz/RevGoat_01_4J1_V2.h"
#include "core/Procedures.h"
#include "play/Impact.h"
#include "play/PlusOne.h"

namespace {
constexpr double kSpeed = 4;
constexpr double kGoneLeftOf = -128;
constexpr double kBobSeconds = 0.5;
constexpr double kBobStep = 6;
constexpr double kFlashBehindRunner = 20;
}  // namespace

OneUpPickUp::OneUpPickUp() {
  setSprite("1UpPickUp");
  listenOverlap<RevGoat_01_4J1_V2>();
}

void OneUpPickUp::onUpdate() {
  if (gs().Pause != 0) return;
  x -= kSpeed;
  if (x < kGoneLeftOf) {
    destroy();
    return;
  }
  // Without this guard the half-second timer would be set anew in every frame.
  if (BobRate == 0) {
    BobRate = 1;
    setTimer(0, kBobSeconds, eng::TimerRate::Measured);
  }
}

// Bobs between its start height and a little below it.
void OneUpPickUp::onTimer(int index) {
  if (index != 0) return;
  // With a start height of 100 it goes to 106, then back to 100, and so on.
  y += y <= ystart ? kBobStep : -kBobStep;
  BobRate = 0;
}

void OneUpPickUp::onOverlap(eng::Entity& other) {
  auto* runner = other.as<RevGoat_01_4J1_V2>();
  if (!alive() || !runner) return;
  PlusOne::spawnAt(scene(), x, y);
  scene().spawn<Impact>(runner->x - kFlashBehindRunner, y, blitz::kLayerTransitions);
  gs().Lives += 1;  // no upper bound
  playEffect("snd_ExtraLife");
  Ach_GetALife(game());
  destroy();
}
