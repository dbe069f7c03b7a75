/*
 * Moves a decorative goat around the main menu and fades it out behind whatever covers it. Timer 0
 * picks a walking direction and sets itself again, while each update takes one step and then wraps
 * the position at the edges. Drawing only reads that position and eases its own opacity.
 */
#include "frontend/RevMenuGoat.h"

namespace frontend {

namespace {
constexpr double kLeftStep = 3, kLeftClimb = 2;
constexpr double kRightStep = 2, kRightClimb = 3;
constexpr int kClimbChances = 2, kClimbOutOf = 5;
}  // namespace

void RevMenuGoat::onCreate() { setTimer(0, kFirstTurnSeconds); }

void RevMenuGoat::onTimer(int index) {
  if (index != 0) return;
  chooseDirection();
  setTimer(0, kTurnSeconds);
}

void RevMenuGoat::chooseDirection() {
  int r = rng().wholeFrom1To(10);
  // A roll of 5 to 10 walks right. The count starts at 1 and reaches 5 after four right turns,
  // which forces the next one left; after a reset to 0 it takes five.
  if (HowManyTimes > kMaxRightRuns) r = 1;
  if (r >= 5) {
    WalkDirection = 1;
    HowManyTimes += 1;
  } else {
    WalkDirection = 0;
    HowManyTimes = 0;
  }
}

void RevMenuGoat::onUpdate() {
  walk();
  wrapAround();
}

void RevMenuGoat::walk() {
  const bool climbs = rng().wholeFrom1To(kClimbOutOf) <= kClimbChances;
  if (WalkDirection == 0) {
    x -= kLeftStep;
    if (climbs) y -= kLeftClimb;
  } else {
    x += kRightStep;
    if (climbs) y -= kRightClimb;
  }
}

void RevMenuGoat::wrapAround() {
  // Each re-entry point lies inside the opposite limit, so the goat does not wrap straight back:
  // past 1450 it lands at -100, short of -200.
  if (x > 1450) {
    x = -100;
    y += 20;
  }
  if (x < -200) {
    x = 1350;
    y -= 20;
  }
  if (y > 900) y = -80;
  if (y < -100) y = 800;
}

// The walk cycle faces right; walking left shows it mirrored. Behind a sign
// or board the goat fades away instead of peeking out around its edges.
void RevMenuGoat::onDrawEffects() { scaleX = WalkDirection == 0 ? -1 : 1; }

void RevMenuGoat::onDraw() {
  onDrawEffects();
  const double target = behindSomething() ? 0 : 1;
  // Each draw closes a fifth of the remaining gap: 1, 0.8, 0.64 and so on. It never quite reaches
  // 0, hence the cut-off below, met on the 21st covered draw.
  shownOpacity_ += (target - shownOpacity_) * kFadeRate;
  if (shownOpacity_ < 0.01) return;
  drawSprite(sprite()->name, frame(), x, y, scaleX, scaleY, angle, tint, alpha * shownOpacity_);
}

bool RevMenuGoat::behindSomething() const {
  const auto mine = box();
  if (!mine) return false;
  for (const eng::Entity* e : scene().allEntities()) {
    if (e == this || !e->visible || !e->sprite() || e->depth() >= depth()) continue;
    if (const auto other = e->box(); other && other->overlaps(*mine)) return true;
  }
  return false;
}

}  // namespace frontend
