/*
 * Keeps itself 32 left of and above its Master, sharing the runner's JetPack field as a flag:
 * contact sets it to 1, and reading 0 removes the pack.
 */
#include "blitz/JetPack.h"

#include "blitz/RevGoat_01_4J1_V2.h"

namespace {
constexpr double kOnTheBack = 32;
}  // namespace

JetPack::JetPack() {
  setSprite("JetPack");
  listenOverlap<RevGoat_01_4J1_V2>();
}

void JetPack::onUpdate() {
  RevGoat_01_4J1_V2* master = Master.get();
  if (!master) return;
  x = master->x - kOnTheBack;
  y = master->y - kOnTheBack;
  if (master->JetPack == 0) destroy();
}

void JetPack::onOverlap(eng::Entity& other) {
  if (Master) return;
  auto* runner = other.as<RevGoat_01_4J1_V2>();
  if (!runner) return;
  Master = runner;
  runner->JetPack = 1;
}
