/*
 * Reads the life count at each draw but the camera corner just once, at creation; three lives put
 * hearts at x offsets 100, 165 and 230.
 */
#include "blitz/BlitzLivesController.h"

#include "blitz/BlitzScene.h"

namespace {
constexpr double kFirstHeartX = 100;
constexpr double kHeartSpacing = 65;
constexpr double kHeartY = 40;
}  // namespace

void BlitzLivesController::onCreate() {
  const eng::Camera& cam = scene().camera(blitz::kStage3Camera);
  DrawX = cam.x;
  DrawY = cam.y;
}

void BlitzLivesController::onDraw() {
  const double lives = gs().Lives;
  for (int i = 1; i <= lives; ++i)
    drawSprite("spr_Heart", 0, DrawX + kFirstHeartX + kHeartSpacing * (i - 1), DrawY + kHeartY);
}
