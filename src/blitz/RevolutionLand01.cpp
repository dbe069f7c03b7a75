#include "blitz/RevolutionLand01.h"

namespace {
// One environment's two looks, at full size and in the reduced rows.
struct LandImages {
  const char* first;
  const char* second;
  const char* firstReduced;
  const char* secondReduced;
  const char* pick(bool firstLook, bool reduced) const {
    return reduced ? (firstLook ? firstReduced : secondReduced) : (firstLook ? first : second);
  }
};
constexpr LandImages kDefaultLand{"spr_Rev_Land01_B", "spr_Rev_Land01_A", "spr_Rev_Land01_B_4s",
                                  "spr_Rev_Land01_A_4s"};
constexpr LandImages kSketchyLand{"spr_Sketchy_Land01_B", "spr_Sketchy_Land01_A", "spr_Sketchy_Land01_B_4s",
                                  "spr_Sketchy_Land01_A_4s"};
constexpr LandImages kPixelCityRoad{"spr_PixelCity_RoadB", "spr_PixelCity_RoadA", "spr_PixelCity_RoadB_4s",
                                    "spr_PixelCity_RoadA_4s"};
}  // namespace

void RevolutionLand01::onCreate() {
  // A piece laid with its look keeps it.
  if (Temp == 0) Temp = rng().wholeFrom1To(2);
  // The sprite carries the full-size shimmer animation.
  setSprite(imageFor(gs().EnvironmentSet, Temp, reduced()));
}

const char* RevolutionLand01::imageFor(double environment, double look, bool reduced) {
  const bool first = look == 1;
  if (environment == 0) return kDefaultLand.pick(first, reduced);
  if (environment == 1) return kSketchyLand.pick(first, reduced);
  if (environment == 2) return kPixelCityRoad.pick(first, reduced);
  return "";
}

// Drawing only: its sprite, the same image, was set as it was made, from
// what does not change while it lives (the environment is chosen before a
// run's scene is built, its look before it is made, its row where it is laid).
void RevolutionLand01::onDraw() {
  const double environment = gs().EnvironmentSet;
  if (environment != imageEnvironment_ || Temp != imageLook_ || !*imageName_) {
    const bool row = reduced();
    imageEnvironment_ = environment;
    imageLook_ = Temp;
    imageReduced_ = row;
    imageName_ = imageFor(environment, Temp, row);
    image_ = game().sprites().find(imageName_);
  }
  if (!*imageName_) return;
  drawSprite(image_, imageReduced_ ? 0 : frame(), x, y);
}
