#include "versus/WinnerBanner.h"

#include <algorithm>
#include <cmath>

namespace {

// The banner's word follows the texts of the game; a language file without
// it reads as English.
constexpr size_t kWinnerLine = 48;
constexpr const char* kWinnerEnglish = "Winner!";
constexpr const char* kFont = "fnt_SignUI_A";
constexpr double kHalfWidth = 190;
constexpr double kHalfHeight = 40;
constexpr double kTextScale = 1.15;
// It settles in over a third of a second; drawing only.
constexpr double kGrowFrames = 20;

}  // namespace

void WinnerBanner::onCreate() {
  const GlobalState& g = gs();
  text_ = kWinnerLine < g.LocText.size() && !g.LocText[kWinnerLine].empty() ? g.LocText[kWinnerLine]
                                                                              : kWinnerEnglish;
}

void WinnerBanner::onDraw() {
  grown_ = std::min(kGrowFrames, grown_ + 1);
  const double t = grown_ / kGrowFrames;
  // Eased out with a small overshoot, so it lands rather than slides.
  const double s = 1 + 2.2 * std::pow(t - 1, 3) + 1.2 * std::pow(t - 1, 2);
  const double w = kHalfWidth * s, h = kHalfHeight * s;
  const eng::Color gold = eng::makeColor(244, 190, 48);
  const eng::Color rim = eng::makeColor(150, 88, 16);
  const eng::Color ink = eng::makeColor(92, 40, 8);
  // Shadow falls away from its player: down for the bottom one, up for the top one.
  const double shadow = TopRow == 1 ? -6 : 6;
  drawRect(x - w + 4, y - h + shadow, x + w + 4, y + h + shadow, eng::kBlack, 0.3);
  drawRect(x - w, y - h, x + w, y + h, rim);
  drawRect(x - w + 5, y - h + 5, x + w - 5, y + h - 5, gold);
  const double shine = TopRow == 1 ? y + h - 16 : y - h + 5;
  drawRect(x - w + 5, shine, x + w - 5, shine + 11, eng::kWhite, 0.25);
  const double angle = TopRow == 1 ? 180 : 0;
  drawText(x, y, text_, kFont, ink, kTextScale * s, angle, -1, -1, eng::HAlign::Center, eng::VAlign::Middle);
}
