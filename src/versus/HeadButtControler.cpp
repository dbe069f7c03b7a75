#include "versus/HeadButtControler.h"

#include "play/RevPauseMenu.h"
#include "versus/Bees.h"
#include "versus/VersusField.h"
#include "versus/WinnerBanner.h"

namespace {

constexpr double kBeesPerBonus = 3;
// Bonus bees fly against the ordinary bees of their half.
constexpr double kBottomBonusX = -100;
constexpr double kBottomBonusY = 448;
constexpr double kTopBonusX = 1380;
constexpr double kTopBonusY = 272;
constexpr double kPanelDepth = 0;
// The winner's banner, in front of the panel, in the middle of the winning
// half and clear of the rematch button.
constexpr double kBannerX = 640;
constexpr double kTopBannerY = 225;
constexpr double kBottomBannerY = 495;
constexpr double kBannerDepth = -2;

}  // namespace

void HeadButtControler::onCreate() {
  const eng::Camera& cam = scene().shownCamera();
  DrawX = cam.x;
  DrawY = cam.y;
}

void HeadButtControler::onUpdate() {
  openEndPanel();
  endMatchWhenLivesAreGone();
  sendBonusBees();
}

void HeadButtControler::openEndPanel() {
  if (gs().Pause == 1 && CreatePauseMenu == 0) {
    CreatePauseMenu = 1;
    scene().spawnAtDepth<RevPauseMenu>(DrawX, DrawY, kPanelDepth);
    nameTheWinner();
  }
}

void HeadButtControler::nameTheWinner() {
  if (winner_ == Winner::None) return;
  const bool top = winner_ == Winner::Top;
  scene().spawnAtDepth<WinnerBanner>(DrawX + kBannerX, DrawY + (top ? kTopBannerY : kBottomBannerY), kBannerDepth,
                                     [top](WinnerBanner& b) { b.TopRow = top ? 1 : 0; });
}

void HeadButtControler::endMatchWhenLivesAreGone() {
  GlobalState& g = gs();
  if ((g.P1Lives <= 0 || g.P2Lives <= 0) && g.Pause == 0) {
    g.Pause = 1;
    // Player 1 plays the top row. Both out in the same frame: nobody won.
    if (g.P1Lives > 0) winner_ = Winner::Top;
    else if (g.P2Lives > 0) winner_ = Winner::Bottom;
  }
}

void HeadButtControler::sendBonusBees() {
  // Two bees knocked in one frame may pass the mark: the extra one counts
  // towards the next bonus bee rather than stopping them for good.
  if (P1BonusScore >= kBeesPerBonus) {
    scene().spawn<BonusBeeFlying>(kBottomBonusX, kBottomBonusY, versus::kLayerInstances);
    P1BonusScore -= kBeesPerBonus;
  }
  if (P2BonusScore >= kBeesPerBonus) {
    scene().spawn<BonusBeeFlying>(kTopBonusX, kTopBonusY, versus::kLayerInstances);
    P2BonusScore -= kBeesPerBonus;
  }
}
