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

const char* RevolutionHole::imageFor(double environment, bool reduced) {
  if (environment == 0) return reduced ? "spr_Rev_HoleC_4s" : "spr_Rev_HoleC";
  if (environment == 1) return reduced ? "spr_Sketchy_Hole1_4s" : "spr_Sketchy_Hole1";
  if (environment == 2) return reduced ? "spr_PixleCity_Hole_4s" : "spr_PixleCity_Hole";
  return "";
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
