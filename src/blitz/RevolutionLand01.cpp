#include "blitz/RevolutionLand01.h"

void RevolutionLand01::onCreate() {
  // A piece laid with its look keeps it.
  if (Temp == 0) Temp = rng().wholeFrom1To(2);
  // The sprite carries the full-size shimmer animation.
  setSprite(imageFor(gs().EnvironmentSet, Temp, reduced()));
}

std::string RevolutionLand01::imageFor(double environment, double look, bool reduced) {
  std::string name;
  const bool first = look == 1;
  if (environment == 0)
    name = first ? "spr_Rev_Land01_B" : "spr_Rev_Land01_A";
  else if (environment == 1)
    name = first ? "spr_Sketchy_Land01_B" : "spr_Sketchy_Land01_A";
  else if (environment == 2)
    name = first ? "spr_PixelCity_RoadB" : "spr_PixelCity_RoadA";
  else
    return {};
  return reduced ? name + "_4s" : name;
}

// Drawing only: its sprite, the same image, was set as it was made, from
// what does not change while it lives (the environment is chosen before a
// run's scene is built, its look before it is made, its row where it is laid).
void RevolutionLand01::onDraw() {
  const double environment = gs().EnvironmentSet;
  if (environment != imageEnvironment_ || Temp != imageLook_ || imageName_.empty()) {
    const bool row = reduced();
    imageEnvironment_ = environment;
    imageLook_ = Temp;
    imageReduced_ = row;
    imageName_ = imageFor(environment, Temp, row);
    image_ = game().sprites().find(imageName_);
  }
  if (imageName_.empty()) return;
  drawSprite(image_, imageReduced_ ? 0 : frame(), x, y);
}
