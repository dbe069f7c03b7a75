#include "play/PlusOne.h"

namespace {
constexpr double kRiseSpeed = 2;
constexpr double kLifeSeconds = 1;
}  // namespace

PlusOne::PlusOne() { setSprite("PlusOne"); }

void PlusOne::onCreate() {
  vspeed = -kRiseSpeed;
  setTimer(0, kLifeSeconds, eng::TimerRate::Target);
}

void PlusOne::onTimer(int index) {
  if (index == 0) destroy();
}

PlusOne& PlusOne::spawnAt(eng::Scene& scene, double x, double y) {
  return scene.spawnAtDepth<PlusOne>(x, y, DefaultDepth);
}
