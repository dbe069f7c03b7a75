#include "blitz/RevolutionHole.h"

#include "blitz/ScorePost.h"

namespace {
// Posts stand just in front of the ground.
constexpr double kPostDepth = 299;
}  // namespace

void RevolutionHole::onCreate() {
  setMask(reduced() ? "mask_RevHole_4s" : "mask_RevHole");
  // Holes are drawn over the land pieces they touch, so the pit always shows.
  setDepth(depth() - 0.5);
  scene().spawnAtDepth<ScorePost>(x + 128, y, kPostDepth);
}

std::string RevolutionHole::imageFor(double environment, bool reduced) {
  std::string name;
  if (environment == 0)
    name = "spr_Rev_HoleC";
  else if (environment == 1)
    name = "spr_Sketchy_Hole1";
  else if (environment == 2)
    name = "spr_PixleCity_Hole";
  else
    return {};
  return reduced ? name + "_4s" : name;
}

void RevolutionHole::onDraw() {
  const double environment = gs().EnvironmentSet;
  const bool row = reduced();
  if (environment != imageEnvironment_ || row != imageReduced_) {
    imageEnvironment_ = environment;
    imageReduced_ = row;
    image_ = game().sprites().find(imageFor(environment, row));
  }
  drawSprite(image_, 0, x, y);
}
