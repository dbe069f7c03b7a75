/*
 * Flies bees along a lane in each half of the screen and turns a goat's knock into a hazard on the
 * opposite track. A knocked bee is replaced by a BeeFall and counted for a player; the BeeFall
 * moves vertically until it meets a track piece, marks that piece and leaves dust. The handlers
 * destroy their bee last, and the alive() tests keep a second overlap from counting it again.
 */
#include "versus/Bees.h"

#include <algorithm>

#include "play/Impact.h"
#include "versus/HeadButtControler.h"
#include "versus/HeadButtGoat.h"
#include "versus/HeadButtLand.h"
#include "versus/VersusField.h"

namespace {

constexpr const char* kBeeImage = "spr_BeeFlying";
constexpr int kBigStep = 6;  // steps above this lift the bee away from the middle
constexpr double kTopExitX = 1300;
constexpr double kBottomExitX = -100;
constexpr double kTumbleTurn = 10;
constexpr double kTopTrackLine = 300;  // above this a landing bee is on the top track
constexpr double kTopDustDrop = 42;
constexpr int kDustLastImage = 4;

// A lane follows its knocked bee's height, within reach of the goats.
double laneHeight(double y) {
  // The height passed in includes up to 5 units of bob and becomes the next bee's ystart, so
  // without the limits repeated knocks could drift the lane out of reach.
  if (versus::inBottomHalf(y)) return std::clamp(y, versus::kBottomLaneHighest, versus::kBottomLaneLowest);
  return std::clamp(y, versus::kTopLaneHighest, versus::kTopLaneLowest);
}

}  // namespace

// --- Flying bees ----------------------------------------------------------

FlyingBee::FlyingBee() {
  setMask("FlyingBee");
  listenOverlap<HeadButtGoat>();
}

void FlyingBee::flyAndBob(bool rightwards) {
  const int step = rng().wholeFrom1To(kLongestStep);
  x += rightwards ? step : -step;
  // Counter goes from 0 to 2 on the call that bobs, to 3 on the next, then to 4 and back to 0.
  Counter += 1;
  if (Counter == 1) {
    Counter += 1;
    // Above the middle line "away" is up, below it down.
    const double away = versus::inBottomHalf(ystart) ? kBob : -kBob;
    // Measured from ystart, so bobs never add up: in the bottom half a step of 8 gives ystart + 5,
    // a step of 3 gives ystart - 5.
    y = ystart + (step > kBigStep ? away : -away);
  }
  if (Counter > 3) Counter = 0;
}

bool FlyingBee::knockedBy(eng::Entity& other) const {
  const HeadButtGoat* goat = other.as<HeadButtGoat>();
  return alive() && goat && goat->CanScore == 1;
}

void FlyingBee::tumbleTowardsOtherTrack() { scene().spawn<BeeFall>(x, y, versus::kLayerGround); }

void FlyingBee::countKnockForHalf() {
  HeadButtControler* match = scene().first<HeadButtControler>();
  if (!match) return;
  // A bee out of the bottom half falls on player 1's track, and the other way round.
  if (versus::inBottomHalf(y))
    match->P1BonusScore += 1;
  else
    match->P2BonusScore += 1;
}

BeeFlying::BeeFlying() { setSprite(kBeeImage); }

double BeeFlying::entryGap() {
  const int d = rng().wholeFrom1To(500);
  // A roll of 250 stays 250 but 251 becomes 500, so gaps between those two do not occur.
  return d > 250 ? 500 : d;
}

void BeeFlying::onUpdate() {
  if (gs().Pause != 0) return;
  if (versus::inTopHalf(y)) {
    flyAndBob(true);
    if (x > kTopExitX) {
      scene().spawn<BeeFlying>(kBottomExitX - entryGap(), ystart, versus::kLayerGround);
      destroy();
    }
  } else if (versus::inBottomHalf(y)) {
    flyAndBob(false);
    if (x < kBottomExitX) {
      scene().spawn<BeeFlying>(kTopExitX + entryGap(), ystart, versus::kLayerGround);
      destroy();
    }
  }
}

void BeeFlying::onOverlap(eng::Entity& other) {
  if (!knockedBy(other)) return;
  playEffect("snd_BeeHit");
  const bool bottom = versus::inBottomHalf(y);
  scene().spawn<Impact>(x, y, versus::kLayerTempUI);
  // The lane's fresh bee stands just past its exit and comes round at once.
  scene().spawn<BeeFlying>(bottom ? kBottomExitX : kTopExitX, laneHeight(y), versus::kLayerGround);
  tumbleTowardsOtherTrack();
  countKnockForHalf();
  destroy();
}

void BeeFlying::onDraw() {
  if (versus::inBottomHalf(y))
    drawSelf();
  else
    drawSprite(sprite(), frame(), x, y, -1, -1);
}

BonusBeeFlying::BonusBeeFlying() { setSprite(kBeeImage); }

void BonusBeeFlying::onUpdate() {
  if (gs().Pause != 0) return;
  if (versus::inTopHalf(y)) {
    flyAndBob(false);
    if (x < kBottomExitX) destroy();
  } else if (versus::inBottomHalf(y)) {
    flyAndBob(true);
    if (x > kTopExitX) destroy();
  }
}

void BonusBeeFlying::onOverlap(eng::Entity& other) {
  if (!knockedBy(other)) return;
  tumbleTowardsOtherTrack();
  countKnockForHalf();
  destroy();
}

void BonusBeeFlying::onDraw() {
  // The image faces left, so a bonus bee flying right along the bottom is mirrored, while one
  // flying left along the top is only turned upside down.
  const bool bottom = versus::inBottomHalf(y);
  drawSprite(sprite(), frame(), x, y, bottom ? -1 : 1, bottom ? 1 : -1);
}

// --- Knocked bees -----------------------------------------------------------

BeeFall::BeeFall() {
  setSprite("BeeFall");
  listenOverlap<HeadButtLand01>();
}

void BeeFall::onUpdate() {
  // The direction comes from ystart, because y crosses the middle on the way and would turn the
  // bee back.
  y += versus::inBottomHalf(ystart) ? -kTumbleSpeed : kTumbleSpeed;
  angle += kTumbleTurn;
}

void BeeFall::onOverlap(eng::Entity& other) {
  HeadButtLand01* piece = other.as<HeadButtLand01>();
  if (!piece || !alive()) return;
  // No BeeHazard is spawned here; the piece is given the flag and the landing x instead.
  piece->Hazard = 1;
  piece->Spawner = x;
  // A top piece at 200 puts its dust at 242, still above the 300 line by which DustCloud decides
  // to turn over.
  const double dustY = y < kTopTrackLine ? piece->y + kTopDustDrop : piece->y;
  scene().spawn<DustCloud>(x, dustY, versus::kLayerGround);
  destroy();
}

DustCloud::DustCloud() { setSprite("DustCloud"); }

void DustCloud::onCreate() { faceItsTrack(); }

void DustCloud::faceItsTrack() {
  if (y < kTopTrackLine) angle = 180;
}

void DustCloud::onUpdate() {
  faceItsTrack();
  if (frame() >= kDustLastImage) destroy();
}
