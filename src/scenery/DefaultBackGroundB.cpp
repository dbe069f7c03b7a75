#include "scenery/DefaultBackGroundB.h"

#include <algorithm>

#include "scenery/DefaultBackGroundA.h"
#include "scenery/Environment.h"

namespace {

constexpr double kLeaveX = -256;
constexpr double kHoldBack = 2;  // undoes a frame of its own scrolling
constexpr double kSmallestDoodle = 0.45;
constexpr int kDoodleImage = 1;
constexpr eng::Color kNavy = 8388608;
constexpr eng::Color kMaroon = 128;

struct DoodleLook {
  const char* sprite;
  eng::Color tint;
  bool faded;  // drawn at FaceFade, else opaque
};
constexpr DoodleLook kDoodles[] = {
    {"spr_Sketchy_Background_B_v3", kNavy, true},
    {"spr_Sketchy_Background_B_v3", kMaroon, true},
    {"spr_Sketchy_Background_Bv4", eng::kGreen, false},
    {"spr_Sketchy_Background_B_v2", eng::kDarkGrey, true},
};

}  // namespace

DefaultBackGroundB::DefaultBackGroundB() {
  // The trunk's footprint: trees may stand close, never in one another.
  setMask("DefaultBackGroundB");
}

void DefaultBackGroundB::onCreate() {
  // Only in Pixel City do trees make way for each other and for houses
  // (see onOverlap); the environment stays as it is for a tree's life, so
  // elsewhere a tree need not hear of its neighbours at all.
  if (scenery::environmentOf(gs()) == scenery::Environment::PixelCity) {
    listenOverlap<DefaultBackGroundB>();
    listenOverlap<DefaultBackGroundA>();
  }
  if (scenery::environmentOf(gs()) != scenery::Environment::Sketchy) return;
  FaceRot = rng().wholeFrom1To(180);
  FaceXScale = std::max(rng().realBelow(2), kSmallestDoodle);
  FaceYScale = std::max(rng().realBelow(2), kSmallestDoodle);
  FaceCol = rng().wholeFrom1To(4);
  FaceFade = std::clamp(rng().realBelow(1), 0.45, 0.65);
}

void DefaultBackGroundB::onUpdate() {
  if (gs().Pause != 0) return;
  x -= Speed;
  if (x < kLeaveX) destroy();
}

void DefaultBackGroundB::onOverlap(eng::Entity& other) {
  if (scenery::environmentOf(gs()) != scenery::Environment::PixelCity) return;
  if (other.is<DefaultBackGroundB>()) {
    // Two trees on one spot: the older one makes way.
    destroy();
    return;
  }
  // A house in the way: hold still until it has moved on. Paused, nothing
  // moves, so there is nothing to hold against.
  if (other.is<DefaultBackGroundA>() && gs().Pause == 0) x += kHoldBack;
}

void DefaultBackGroundB::onDraw() {
  switch (scenery::environmentOf(gs())) {
    case scenery::Environment::Default:
      drawSprite("spr_DefaultBackgroundB", 0, x, y);
      break;
    case scenery::Environment::PixelCity:
      drawSprite("spr_PixelCity_Tree", 0, x, y);
      break;
    case scenery::Environment::Sketchy:
      drawDoodle();
      break;
  }
}

void DefaultBackGroundB::drawDoodle() const {
  const int pick = static_cast<int>(FaceCol);
  if (pick < 1 || pick > 4) return;
  const DoodleLook& look = kDoodles[pick - 1];
  drawSprite(look.sprite, kDoodleImage, x, y, FaceXScale, FaceXScale, FaceRot, look.tint,
             look.faded ? FaceFade : 1);
}
