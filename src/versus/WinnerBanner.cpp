#include "versus/WinnerBanner.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kFont = "fnt_SignUI_A";
// The winner's ribbon is big and gold; the other half gets a plain slate one.
constexpr double kWinHalfWidth = 300, kWinHalfHeight = 50, kWinTextScale = 1.6;
constexpr double kLoseHalfWidth = 190, kLoseHalfHeight = 34, kLoseTextScale = 1.05;
constexpr double kHalfHeightOfScreen = 360;
// It lands over a third of a second; sparks fly now and then for a while.
constexpr double kGrowFrames = 20, kSparkEvery = 36, kSparkFor = 200;
constexpr eng::Color kGold = 0x30BEF4, kRim = 0x105896, kInk = 0x08285C;  // blue, green, red
constexpr eng::Color kSlate = 0x5A4A3E, kSlateRim = 0x2A1E18, kPale = 0xE6E0DA;
}  // namespace

void WinnerBanner::ribbon(double cy, double halfW, double halfH, eng::Color face, eng::Color rim,
                          bool facesTop, double grow) const {
  const double w = halfW * grow, h = halfH * grow;
  // The shadow falls away from its player: down for the bottom one, up for the top one.
  const double shadow = facesTop ? -6 : 6;
  drawRect(x - w + 4, cy - h + shadow, x + w + 4, cy + h + shadow, eng::kBlack, 0.3);
  drawRect(x - w - 4, cy - h - 4, x + w + 4, cy + h + 4, rim);
  drawRect(x - w + 2, cy - h + 2, x + w - 2, cy + h - 2, face);
  const double shine = facesTop ? cy + h - 16 : cy - h + 5;
  drawRect(x - w + 5, shine, x + w - 5, shine + 11, eng::kWhite, 0.22);
}

void WinnerBanner::onDraw() {
  Effects& fx = gs().effects;
  const double age = fx.shownFor(id(), static_cast<double>(game().frame()));
  const double t = std::min(1.0, age / kGrowFrames);
  // Eased out with a small overshoot, so it lands rather than slides.
  const double grow = 1 + 2.2 * std::pow(t - 1, 3) + 1.2 * std::pow(t - 1, 2);
  const bool top = TopRow == 1;
  const double loserY = 2 * kHalfHeightOfScreen - y;

  // Each text faces its own player: the top one reads it turned round.
  ribbon(y, kWinHalfWidth, kWinHalfHeight, kGold, kRim, top, grow);
  drawText(x, y, shown(win_), kFont, kInk, kWinTextScale * grow, top ? 180 : 0, -1, -1, eng::HAlign::Center,
           eng::VAlign::Middle);
  ribbon(loserY, kLoseHalfWidth, kLoseHalfHeight, kSlate, kSlateRim, !top, grow);
  drawText(x, loserY, shown(lose_), kFont, kPale, kLoseTextScale * grow, top ? 0 : 180, -1, -1,
           eng::HAlign::Center, eng::VAlign::Middle);

  // Sparks from both ends of the winner's ribbon, again and again.
  if (age < kSparkFor && std::fmod(age, kSparkEvery) == 0) {
    fx.burst(id(), x - kWinHalfWidth, y, 14, kGold);
    fx.burst(id(), x + kWinHalfWidth, y, 14, kGold);
    fx.burst(id(), x, y, 10, eng::kWhite);
  }
  drawParticles();
}
