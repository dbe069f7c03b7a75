/*
 * Scrolls a far scenery item to the left and draws it as the environment asks: one of three
 * pictures, hills or a doodle. Creation rolls the look, and updates move the item and remove it.
 * In Sketchy, drawing also changes the item: rolls made after the picture is drawn decide how it
 * looks next, or whether it stays.
 */
#include "scenery/DefaultBackgroundC_A.h"

#include <algorithm>

#include "scenery/Environment.h"

namespace {

constexpr const char* kDoodle = "spr_Sketchy_Background_C";
constexpr int kPlainDoodleImage = 0;
constexpr int kTintedDoodleImage = 2;
constexpr eng::Color kOlive = 32896;
constexpr double kSketchyShift = 15;
constexpr double kScrollSpeed = 2;  // Sketchy and PixelCity
constexpr double kLeaveX = -400;
// Far items of the bands above stage 3's go when stage 3 begins.
constexpr double kStage3BandTop = 1440;

}  // namespace

void DefaultBackgroundC_A::onCreate() {
  Picker = rng().wholeFrom1To(3);
  SketchY = rng().wholeFrom1To(100);
  // Rolls above 50 become -65, those below 10 become 75, and 10 to 50 stand as they are. With
  // kSketchyShift taken off, -65 draws the doodle at y - 80.
  if (SketchY > 50)
    SketchY = -65;
  else if (SketchY < 10)
    SketchY = 75;
  if (scenery::environmentOf(gs()) == scenery::Environment::Sketchy) pickSketchyLook();
}

void DefaultBackgroundC_A::pickSketchyLook() {
  FaceRot = rng().wholeFrom1To(30);
  FaceXScale = rng().realBelow(2);
  FaceYScale = rng().realBelow(2);
  FaceFade = std::clamp(rng().realBelow(1), 0.45, 0.75);
  FaceCol = rng().wholeFrom1To(2);
}

void DefaultBackgroundC_A::onUpdate() {
  if (gs().Pause == 0) {
    x -= scenery::environmentOf(gs()) == scenery::Environment::Default ? Speed : kScrollSpeed;
    if (x < kLeaveX) {
      // Returns at once, so the stage check below cannot destroy it a second time.
      destroy();
      return;
    }
  }
  // Outside the pause check, so these items go even while the game is paused.
  if (gs().Stage > 2 && y < kStage3BandTop) destroy();
}

void DefaultBackgroundC_A::onDraw() {
  switch (scenery::environmentOf(gs())) {
    case scenery::Environment::Default: {
      static constexpr const char* kPictures[] = {"spr_DefaultBackgroundC_A", "spr_DefaultBackgroundC_B",
                                                  "spr_DefaultBackgroundC_C"};
      const int kind = std::clamp(static_cast<int>(Picker), 1, 3);
      drawSprite(kPictures[kind - 1], 0, x, y);
      break;
    }
    case scenery::Environment::PixelCity:
      drawSprite("spr_RollingHills_PixelCity", 0, x, y);
      break;
    case scenery::Environment::Sketchy:
      drawSketchy();
      break;
  }
  // After the drawing: a doodle is drawn as it was before the draws it makes.
  onDrawEffects();
}

void DefaultBackgroundC_A::onDrawEffects() {
  if (scenery::environmentOf(gs()) != scenery::Environment::Sketchy) return;
  if (Picker == 1) {
    // 0 means not rolled yet and draws plain. After the roll, 1 stays plain, 2 is unseen but still
    // scrolls, and 3 is tinted.
    if (Picker2 == 0) Picker2 = rng().wholeFrom1To(3);
  } else if (Picker == 2 || Picker == 3) {
    if (thinnedOut()) destroy();
  }
}

void DefaultBackgroundC_A::drawSketchy() const {
  if (Picker == 1) {
    if (Picker2 < 2)
      drawPlainDoodle();
    else if (Picker2 > 2)
      drawTintedDoodle(FaceCol == 1 ? eng::kDarkGrey : kOlive);
    // A second choice of 2 is never drawn again.
    return;
  }
  if (Picker == 2)
    drawPlainDoodle();
  else if (Picker == 3)
    drawTintedDoodle(kOlive);
}

bool DefaultBackgroundC_A::thinnedOut() {
  // Rolled once and kept; a fresh roll on each draw would soon remove every such doodle.
  if (KillSelf == 0) KillSelf = rng().wholeFrom1To(2);
  return KillSelf == 2;
}

void DefaultBackgroundC_A::drawPlainDoodle() const {
  drawSprite(kDoodle, kPlainDoodleImage, x, y + SketchY - kSketchyShift, FaceXScale, FaceYScale, -FaceRot,
             eng::kWhite, FaceFade);
}

void DefaultBackgroundC_A::drawTintedDoodle(eng::Color tint) const {
  drawSprite(kDoodle, kTintedDoodleImage, x, y + SketchY - kSketchyShift, FaceXScale, FaceXScale, FaceRot,
             tint, FaceFade);
}
