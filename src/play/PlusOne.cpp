#include "play/PlusOne.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kRiseSpeed = 2;
constexpr double kLifeSeconds = 1;
// How it is drawn: it rises as far as it moves, but fast at first and easing
// to a stop, pops in a little larger and fades over its last part.
constexpr double kLifeFrames = 60;
constexpr double kDrawnRise = kRiseSpeed * kLifeFrames;
constexpr double kPopFrames = 8, kPopGrowth = 0.4;
constexpr double kFadeFrom = 0.65;
constexpr int kSparks = 10;
constexpr eng::Color kSparkTint = 0x5AE6FF;  // warm gold
}  // namespace

PlusOne::PlusOne() { setSprite("PlusOne"); }

void PlusOne::onCreate() {
  vspeed = -kRiseSpeed;
  setTimer(0, kLifeSeconds, eng::TimerRate::Target);
}

void PlusOne::onTimer(int index) {
  if (index == 0) destroy();
}

void PlusOne::onDraw() {
  Effects& fx = gs().effects;
  if (fx.firstTime(id())) fx.burst(id(), x, y, kSparks, kSparkTint);
  drawParticles();
  const double left = timerFrames(0);
  const double t = left < 0 ? 1 : std::clamp(1 - left / kLifeFrames, 0.0, 1.0);
  const double rise = 1 - (1 - t) * (1 - t) * (1 - t);
  const double age = t * kLifeFrames;
  const double pop = age < kPopFrames ? 1 + kPopGrowth * std::sin(age / kPopFrames * 3.14159265) : 1;
  const double opacity = t < kFadeFrom ? 1 : std::max(0.0, 1 - (t - kFadeFrom) / (1 - kFadeFrom));
  drawSprite(sprite()->name, frame(), x, ystart - kDrawnRise * rise, scaleX * pop, scaleY * pop, angle, tint,
             alpha * opacity);
}

PlusOne& PlusOne::spawnAt(eng::Scene& scene, double x, double y) {
  return scene.spawnAtDepth<PlusOne>(x, y, DefaultDepth);
}
