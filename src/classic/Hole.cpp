#include "classic/Hole.h"

#include "classic/ClassicGoat.h"
#include "classic/PauseMenu.h"
#include "classic/PointCollision.h"

namespace classic {

Hole::Hole() {
  setSprite("Hole");
  listenOverlap<ClassicGoat>();
}

void Hole::onCreate() {
  scene().spawn<PointCollision>(x + kMarkerShift, y - kMarkerRise, layer());
}

void Hole::onOverlap(eng::Entity& other) {
  // One fall per game: once play has halted nothing else ends it again.
  if (gs().Pause != 0) return;
  auto& goat = static_cast<ClassicGoat&>(other);
  PauseMenu::spawnAt(scene(), 0, 0);
  gs().Pause = 1;
  goat.IsDead = 1;
  goat.HoleToFall = this;
  playEffect("snd_DeathWav");
}

}  // namespace classic
