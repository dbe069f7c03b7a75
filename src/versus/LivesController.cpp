/*
 * Looks the heart picture up once, then draws one heart per life left, reading the global counts
 * at each draw.
 */
#include "versus/LivesController.h"

namespace {
constexpr const char* kHeart = "spr_Heart";
constexpr double kHeartGap = 65;
constexpr double kTopFirstX = 1240;
constexpr double kTopY = 40;
constexpr double kBottomFirstX = 40;
constexpr double kBottomY = 680;
}  // namespace

void LivesController::onCreate() { heart_ = game().sprites().find(kHeart); }

void LivesController::onDraw() {
  const GlobalState& g = gs();
  // Three lives put hearts at x 1240, 1175 and 1110; zero or fewer draw none.
  for (int i = 1; i <= g.P1Lives; ++i)
    drawSprite(heart_, 0, kTopFirstX - kHeartGap * (i - 1), kTopY, 1, 1, 180);
  for (int i = 1; i <= g.P2Lives; ++i) drawSprite(heart_, 0, kBottomFirstX + kHeartGap * (i - 1), kBottomY);
}
