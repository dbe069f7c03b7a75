#include "blitz/BonusPoints.h"

#include "blitz/BlitzScene.h"
#include "blitz/BonusControler.h"
#include "blitz/RevGoat_01_2J_V2.h"
#include "blitz/RevGoat_01_4J1_V2.h"
#include "blitz/RevolutionControler_v2.h"
#include "play/Impact.h"
#include "play/PlusOne.h"

namespace {
constexpr double kSpeed = 6;
constexpr double kFiredSpeed = 9;
constexpr double kHeightJitter = 5;
constexpr double kGoneLeftOf = -128;
}  // namespace

BonusPoints::BonusPoints() {
  setSprite("BonusPoints");
  imageSpeed = 0;  // a fruit keeps the image it was given
  listenOverlap<RevGoat_01_4J1_V2>();
  listenOverlap<RevGoat_01_2J_V2>();
}

void BonusPoints::onCreate() {
  ImageChoice = rng().wholeFrom1To(3);
  imageIndex = ImageChoice - 1;
  switch (rng().wholeFrom1To(3)) {
    case 1:
      y += kHeightJitter;
      break;
    case 2:
      y -= kHeightJitter;
      break;
    default:
      break;
  }
}

void BonusPoints::onUpdate() {
  if (gs().Pause == 0) x -= IsBigBonus == 1 ? kFiredSpeed : kSpeed;
  if (x < kGoneLeftOf) {
    // A missed bonus-stage fruit is replaced.
    if (gs().Stage == 2) letTheSpawnerSendAnother();
    destroy();
  }
}

void BonusPoints::letTheSpawnerSendAnother() {
  for (BonusControler* spawner : scene().all<BonusControler>()) spawner->BonusEnroute = 0;
}

void BonusPoints::onOverlap(eng::Entity& other) {
  if (!alive()) return;  // one runner takes it; a second one touching it in the same frame gets nothing
  if (other.is<RevGoat_01_4J1_V2>())
    caughtInFourGoatStage();
  else if (other.is<RevGoat_01_2J_V2>())
    caughtInBonusStage();
}

void BonusPoints::caughtInFourGoatStage() {
  GlobalState& g = gs();
  PlusOne::spawnAt(scene(), x, y);
  scene().spawn<Impact>(x, y, blitz::kLayerTransitions);
  playEffect("snd_FruitPickup");
  if (g.Pause == 0) g.Score += 1;
  // Fruit fired by a cornucopia do not count towards the next one.
  if (IsBigBonus == 0) g.BigBonus += 1;
  g.MegaBonus += 1;
  g.ExtraLifeBonus += 1;
  destroy();
}

void BonusPoints::caughtInBonusStage() {
  for (RevolutionControler_v2* controller : scene().all<RevolutionControler_v2>())
    controller->BonusScore += 1;
  letTheSpawnerSendAnother();
  playEffect("snd_FruitPickup");
  scene().spawn<Impact>(x, y, blitz::kLayerTransitions);
  destroy();
}
