/*
 * Rolls a fruit at creation and keeps the shared Bonus flag set until a goat takes it or it
 * leaves, which holds back the controller's next one.
 */
#include "classic/Bonus.h"

#include "classic/ClassicGoat.h"
#include "play/PlusOne.h"

namespace classic {

Bonus::Bonus() {
  setSprite("Bonus");
  speedOffset_ = 1;  // a little slower than the ground
  listenOverlap<ClassicGoat>();
}

void Bonus::onCreate() {
  Current = rng().wholeFrom1To(9);
  gs().Bonus = 1;
}

void Bonus::drawLook() {
  const int fruit = Current > 6 ? 0 : Current > 3 ? 1 : 2;
  drawSprite("Bonus", fruit, x, y);
}

void Bonus::onLeave() { gs().Bonus = 0; }

void Bonus::onOverlap(eng::Entity&) {
  // A goat finishing its jump after play has halted scores nothing.
  if (gs().Pause != 0) return;
  gs().Score += 1;
  gs().Bonus = 0;
  PlusOne::spawnAt(scene(), x, y);
  playEffect("snd_BonusWav");
  destroy();
}

}  // namespace classic
