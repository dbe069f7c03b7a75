/*
 * Feeds three layers of scenery with items spawned towards the right edge. The middle and near
 * layers each use a flag and a timer: at 0 the flag lets onUpdate send, sending sets it to 1, and
 * the timer clears it again. The far layer works from its timer alone, which re-arms itself.
 */
#include "scenery/BackGroundControlerRev.h"

#include "scenery/DefaultBackGroundA.h"
#include "scenery/DefaultBackGroundB.h"
#include "scenery/DefaultBackgroundC_A.h"
#include "scenery/Environment.h"

namespace {

enum Timer { kNearTimer = 0, kFarTimer = 1, kMiddleTimer = 2 };

constexpr double kEntryX = 1300;  // just past the right edge
constexpr double kPixelCityFarEntryX = 1600;
constexpr double kPixelCityFarGap = 400;  // the opening row of rolling hills
constexpr int kPixelCityOpeningHills = 5;
constexpr double kPixelCityFarDelay = 6;
constexpr double kFirstFarDelay = 1;
constexpr double kNearGroupDelay = 5;
constexpr double kMiddleBaseDelay = 10;
// Only the controllers of the stage-3 band stay once stage 3 begins.
constexpr double kStage3BandTop = 1400;

}  // namespace

bool BackGroundControlerRev::inPixelCity() const {
  return scenery::environmentOf(gs()) == scenery::Environment::PixelCity;
}

void BackGroundControlerRev::onCreate() {
  if (inPixelCity()) {
    // The opening hills stand at x = 0, 400, 800, 1200 and 1600, the last one where later hills
    // enter.
    for (int i = 0; i < kPixelCityOpeningHills; ++i) sendFarItem(i * kPixelCityFarGap);
    setTimer(kFarTimer, kPixelCityFarDelay);
  } else {
    setTimer(kFarTimer, kFirstFarDelay);
  }
}

void BackGroundControlerRev::onTimer(int index) {
  switch (index) {
    case kNearTimer:
      SpawnB = 0;
      break;
    case kFarTimer:
      if (inPixelCity()) {
        if (!paused()) sendFarItem(kPixelCityFarEntryX);
        // Re-armed even while paused, as nothing else restarts this timer after onCreate; a turn
        // that falls in a pause is skipped. The other two layers keep their flag at 0 instead and
        // send on the first update after the pause.
        setTimer(kFarTimer, kPixelCityFarDelay);
      } else {
        if (!paused()) sendFarItem(kEntryX);
        setTimer(kFarTimer, SpawnC + rng().wholeFrom1To(5));
      }
      break;
    case kMiddleTimer:
      SpawnA = 0;
      break;
    default:
      break;
  }
}

// Paused, the scenery stands still: what was sent then would never scroll
// out, so nothing is sent until play goes on.
void BackGroundControlerRev::onUpdate() {
  // Checked before the pause, so a controller above the band leaves even while the game is paused,
  // and nothing is sent after destroy.
  if (leaveWhenStage3Begins()) return;
  if (paused()) return;
  if (SpawnA == 0) sendMiddleItem();
  if (SpawnB == 0) sendNearGroup();
}

bool BackGroundControlerRev::paused() const { return gs().Pause != 0; }

bool BackGroundControlerRev::leaveWhenStage3Begins() {
  if (gs().Stage == 3 && y < kStage3BandTop) {
    destroy();
    return true;
  }
  return false;
}

void BackGroundControlerRev::sendMiddleItem() {
  SpawnA = 1;
  scene().spawn<DefaultBackGroundA>(kEntryX + rng().wholeFrom1To(150), y, scenery::kLayerMiddle);
  setTimer(kMiddleTimer, kMiddleBaseDelay + rng().wholeFrom1To(5));
}

void BackGroundControlerRev::sendNearGroup() {
  SpawnB = 1;
  // One to five drawn, so a group holds nothing to four items.
  const int items = rng().wholeFrom1To(5) - 1;
  for (int i = 0; i < items; ++i) {
    const double atX = kEntryX + rng().wholeFrom1To(100);
    const double lift = nearItemLift();
    scene().spawn<DefaultBackGroundB>(atX, y - lift, scenery::kLayerNear);
  }
  setTimer(kNearTimer, kNearGroupDelay);
}

// Of five equal draws, two give the low lift, two the middle one and one a random high lift: 201
// to 250, or 91 to 130 in Pixel City.
double BackGroundControlerRev::nearItemLift() {
  const bool pixelCity = inPixelCity();
  const int t = rng().wholeFrom1To(5);
  if (t <= 2) return pixelCity ? 50 : 100;
  if (t <= 4) return pixelCity ? 75 : 150;
  return pixelCity ? 90 + rng().wholeFrom1To(40) : 200 + rng().wholeFrom1To(50);
}

void BackGroundControlerRev::sendFarItem(double atX) {
  scene().spawn<DefaultBackgroundC_A>(atX, y, scenery::kLayerFar);
}
