/*
 * Drifts left while unpaused and, on contact, starts a flight simply by setting the runner's
 * JetPack field, which also makes that runner pass through later pickups.
 */
#include "blitz/JetPackPickUp.h"

#include "blitz/BlitzScene.h"
#include "blitz/RevGoat_01_4J1_V2.h"
#include "core/Procedures.h"
#include "play/Impact.h"

namespace {
constexpr double kSpeed = 5;
constexpr double kGoneLeftOf = -64;
constexpr double kFlashBehindRunner = 20;
}  // namespace

JetPackPickUp::JetPackPickUp() {
  setSprite("JetPackPickUp");
  listenOverlap<RevGoat_01_4J1_V2>();
}

void JetPackPickUp::onUpdate() {
  if (gs().Pause == 0) x -= kSpeed;
  if (x < kGoneLeftOf) destroy();
}

void JetPackPickUp::onOverlap(eng::Entity& other) {
  auto* runner = other.as<RevGoat_01_4J1_V2>();
  // A runner already flying passes through, and the pack flies on.
  if (!alive() || !runner || runner->JetPack != 0) return;
  scene().spawn<Impact>(runner->x - kFlashBehindRunner, y, blitz::kLayerTransitions);
  JetPackPickup(game(), ScreenPan(*runner));
  runner->JetPack = 1;
  // No longer alive from here, so a second runner touching it in the same frame is turned away by
  // the check above.
  destroy();
}
