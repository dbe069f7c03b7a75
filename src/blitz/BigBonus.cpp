#include "blitz/BigBonus.h"

#include <algorithm>

#include "blitz/BlitzScene.h"
#include "blitz/BonusPoints.h"
#include "blitz/RevGoat_01_4J1_V2.h"
#include "blitz/Sparkles.h"
#include "play/Impact.h"

namespace {
constexpr double kDriftSpeed = 6;
constexpr double kBackAwaySpeed = 10;
constexpr double kGoneLeftOf = -128;
constexpr double kFramesBetweenShots = 10;  // it fires once Counter passes this
constexpr double kSpinFromX = 1000;
constexpr double kSpinStep = 10;
constexpr double kFullSpin = 180;
constexpr double kSwellAfter = 8;
constexpr double kSwollenScale = 1.5;
}  // namespace

BigBonus::BigBonus() {
  setSprite("spr_Cornucopia");
  listenOverlap<RevGoat_01_4J1_V2>();
  changesGameWhenDrawn();
}

void BigBonus::onUpdate() {
  if (gs().Pause != 0) return;
  if (StartBonus == 0) {
    driftIn();
    if (!alive()) return;
  } else {
    backAway();
  }
  // Counter has to pass 10, so a shot comes on every 11th update at the firing place, and five
  // shots take 55.
  if (Counter > kFramesBetweenShots) fire();
  if (Temp >= BonusCount) destroy();
}

void BigBonus::driftIn() {
  x -= kDriftSpeed;
  if (x < kGoneLeftOf) destroy();
}

void BigBonus::backAway() {
  // The clamp makes x exactly equal to FiringX on arrival, which the equality test below relies on
  // to start the counting.
  x = std::min(x + kBackAwaySpeed, FiringX);
  if (x < FiringX && !scene().exists<SparkleBurst>()) scene().spawn<SparkleBurst>(x, y, blitz::kLayerGoat);
  if (x == FiringX) Counter += 1;
}

void BigBonus::fire() {
  playEffect("snd_CornShoot");
  // The last shot has no muzzle sparkle: the cornucopia is gone with it.
  if (Temp < BonusCount - 1) scene().spawn<SparkleBurst>(x - 35, y - 10, blitz::kLayerGround);
  scene().spawn<BonusPoints>(x - 45, y - 45, blitz::kLayerGoat,
                             [](BonusPoints& fruit) { fruit.IsBigBonus = 1; });
  Counter = 0;
  Temp += 1;
}

void BigBonus::onOverlap(eng::Entity& other) {
  if (!other.is<RevGoat_01_4J1_V2>()) return;
  if (StartBonus == 0) {
    scene().spawn<Impact>(x, y, blitz::kLayerTransitions);
    playEffect("snd_CornHit");
  }
  StartBonus = 1;
}

// Once touched, its trail follows it from the first frame drawn; near the
// firing place it turns round.
void BigBonus::onDrawEffects() {
  if (StartBonus == 1 && !Effect) {
    SparkleTrail& trail = scene().spawn<SparkleTrail>(x + 64, y, blitz::kLayerGoat);
    trail.Master = this;
    Effect = &trail;
  }
  if (x > kSpinFromX && Effect) Spin = std::min(Spin + kSpinStep, kFullSpin);
}

void BigBonus::onDraw() {
  onDrawEffects();
  if (x > kSpinFromX && Effect) {
    drawSprite("spr_Cornucopia", frame(), x, y, 1, 1, Spin, tint, alpha);
    // It swells in the two frames before each shot.
    if (Spin >= kFullSpin && Counter > kSwellAfter)
      drawSprite("spr_Cornucopia", frame(), x, y, kSwollenScale, kSwollenScale, Spin, tint, alpha);
  } else {
    drawSelf();
  }
}
