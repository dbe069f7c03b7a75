#include "versus/LivesController.h"

#include "engine/Scene.h"
#include "play/BackToMainMenu.h"

namespace {
constexpr const char* kHeart = "spr_Heart";
constexpr double kHeartGap = 65;
constexpr double kTopFirstX = 1240;
constexpr double kTopFirstXBesideHome = 1095;
constexpr double kTopY = 40;
constexpr double kBottomFirstX = 40;
constexpr double kBottomY = 680;
}  // namespace

void LivesController::onCreate() { heart_ = game().sprites().find(kHeart); }

// Once the match is over the home button stands in the top-right corner:
// the top player's hearts then move along to its left.
void LivesController::onDraw() {
  const GlobalState& g = gs();
  const double topFirstX = scene().exists<BackToMainMenu>() ? kTopFirstXBesideHome : kTopFirstX;
  for (int i = 1; i <= g.P1Lives; ++i)
    drawSprite(heart_, 0, topFirstX - kHeartGap * (i - 1), kTopY, 1, 1, 180);
  for (int i = 1; i <= g.P2Lives; ++i) drawSprite(heart_, 0, kBottomFirstX + kHeartGap * (i - 1), kBottomY);
}
