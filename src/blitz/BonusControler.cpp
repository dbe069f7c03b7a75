/*
 * Spawns pickups just past the right edge, driven by its own random count and by counters in
 * GlobalState. A caught BonusPoints raises those shared counters, and a caught or missed one
 * clears BonusEnroute so that the next bonus-stage fruit can be sent.
 */
#include "blitz/BonusControler.h"

#include "blitz/BigBonus.h"
#include "blitz/BlitzScene.h"
#include "blitz/BonusPoints.h"
#include "blitz/JetPackPickUp.h"
#include "blitz/OneUpPickUp.h"

namespace {
constexpr int kLargestStep = 4;
}  // namespace

// Runs in every stage, paused or not; but a pickup sent while the run's end
// is up would stand still and never leave, so none is sent then.
void BonusControler::onUpdate() {
  sendBonusStageFruit();
  // Grows in every stage and while paused, so stage 3 may open with a fruit at once. From 0,
  // passing 400 takes at least 101 updates, since 100 steps of 4 only reach it.
  Counter += rng().wholeFrom1To(kLargestStep);
  if (gs().Stage == 3 && gs().Pause == 0) sendFourGoatPickups();
}

void BonusControler::sendBonusStageFruit() {
  if (gs().Stage != 2 || BonusEnroute != 0) return;
  scene().spawn<BonusPoints>(EntryX, BonusStageFruitY, blitz::kLayerGoat);
  BonusEnroute = 1;
}

template <class T>
void BonusControler::sendOnRandomRow(double topY, double bottomY, const char* layer) {
  const double y = rng().wholeFrom1To(2) == 1 ? topY : bottomY;
  scene().spawn<T>(EntryX, y, layer);
}

void BonusControler::sendFourGoatPickups() {
  GlobalState& g = gs();
  // The four checks are independent, so one update can send several pickups, each on its own
  // random row.
  if (Counter > FruitEvery) {
    sendOnRandomRow<BonusPoints>(TopRowFruitY, BottomRowFruitY, blitz::kLayerGoat);
    Counter = 0;
  }
  if (g.BigBonus >= FruitsPerCornucopia) {
    sendOnRandomRow<BigBonus>(TopRowPickupY, BottomRowPickupY, blitz::kLayerBigBonuses);
    g.BigBonus = 0;
  }
  if (g.MegaBonus >= FruitsPerJetPack) {
    sendOnRandomRow<JetPackPickUp>(TopRowPickupY, BottomRowPickupY, blitz::kLayerBigBonuses);
    g.MegaBonus = 0;
  }
  if (g.ExtraLifeBonus >= FruitsPerExtraLife) {
    sendOnRandomRow<OneUpPickUp>(TopRowPickupY, BottomRowPickupY, blitz::kLayerBigBonuses);
    g.ExtraLifeBonus = 0;
  }
}
