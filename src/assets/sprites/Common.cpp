// Small shapes shared by many images: stars, twinkles, hearts, badges, planks.
#include <cmath>

#include "assets/sprites/Art.h"

namespace assets::art {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void drawStar(Canvas& c, double cx, double cy, double ro, double ri, const Fill& fill, double angle) {
  std::vector<Pt> pts;
  for (int i = 0; i < 10; ++i) {
    const double a = (angle + 36.0 * i) * kPi / 180;
    const double r = i % 2 ? ri : ro;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  c.fillPolygon(pts, fill);
}

void drawTwinkle(Canvas& c, double cx, double cy, double r, const Fill& fill) {
  Path p;
  const double k = r * 0.22;
  p.moveTo(cx, cy - r)
      .quadTo(cx + k, cy - k, cx + r, cy)
      .quadTo(cx + k, cy + k, cx, cy + r)
      .quadTo(cx - k, cy + k, cx - r, cy)
      .quadTo(cx - k, cy - k, cx, cy - r)
      .close();
  c.fillPath(p, fill);
}

std::vector<Pt> heartPoints(double cx, double cy, double r) {
  std::vector<Pt> pts;
  for (int i = 0; i < 72; ++i) {
    const double t = 2 * kPi * i / 72;
    const double x = 16 * std::pow(std::sin(t), 3);
    const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    pts.push_back({cx + x * r / 16.5, cy - (y + 2.5) * r / 16.5});
  }
  return pts;
}

void drawHeart(Canvas& c, double cx, double cy, double r, const Fill& fill) {
  c.fillPolygon(heartPoints(cx, cy, r), fill);
}

void drawSelectedTick(Canvas& c, double cx, double cy, double r) {
  c.fillCircle(cx, cy, r + 2.5, kInk);
  c.fillCircle(cx, cy, r, Fill::radial(cx - r * 0.3, cy - r * 0.3, r * 1.4, 0x9BF07A, 0x2F9E3A));
  c.polyline({{cx - r * 0.5, cy + r * 0.02}, {cx - r * 0.12, cy + r * 0.42}, {cx + r * 0.55, cy - r * 0.4}},
             r * 0.28, 0xFFFFFF);
}

void drawIconBadge(Canvas& c, double cx, double cy, double r, Rgb face, Rgb rim, bool selected) {
  if (selected) {
    c.fillCircle(cx, cy, r + 8, Fill::radial(cx, cy, r + 8, {{0.75, 0xB8FF7A, 0.9}, {1, 0xB8FF7A, 0}}));
  }
  c.fillCircle(cx, cy + 3, r + 2, Fill(0x000000, 0.25));
  c.fillCircle(cx, cy, r + 2.5, kInk);
  c.fillCircle(cx, cy, r, selected ? mix(rim, 0x52C23A, 0.75) : rim);
  c.fillCircle(cx, cy, r * 0.86, Fill::radial(cx - r * 0.3, cy - r * 0.35, r * 1.3, shade(face, 0.35), face));
  c.arc(cx, cy, r * 0.93, 200, 290, r * 0.06, Fill(0xFFFFFF, 0.45));
}

void drawPlank(Canvas& c, double x, double y, double w, double h, Rgb wood, std::uint32_t seed) {
  c.fillRoundRect(x + 3, y + 6, w, h, h * 0.22, Fill(0x000000, 0.25));
  c.fillRoundRect(x - 2.5, y - 2.5, w + 5, h + 5, h * 0.22 + 2.5, kInk);
  c.fillRoundRect(x, y, w, h, h * 0.22, Fill::linear(x, y, x, y + h, {{0, shade(wood, 0.25)}, {0.5, wood}, {1, shade(wood, -0.18)}}));
  PaintRng r(seed);
  const int lines = std::max(2, static_cast<int>(h / 14));
  for (int i = 0; i < lines; ++i) {
    const double gy = y + h * (i + 0.7) / (lines + 0.4);
    std::vector<Pt> pts;
    const double ph = r.real(0, 6.28);
    for (int k = 0; k <= 24; ++k) {
      const double gx = x + 10 + (w - 20) * k / 24.0;
      pts.push_back({gx, gy + 1.6 * std::sin(ph + k * 0.7) + 0.8 * std::sin(ph * 2 + k * 1.9)});
    }
    c.polyline(pts, 1.6, Fill(shade(wood, -0.35), 0.45));
  }
  for (int i = 0; i < 2; ++i) {
    const double kx = x + r.real(0.15, 0.85) * w, ky = y + r.real(0.3, 0.7) * h;
    c.strokeEllipse(kx, ky, 6, 3, 1.4, Fill(shade(wood, -0.4), 0.5));
  }
  c.fillRoundRect(x + 6, y + 4, w - 12, h * 0.14, h * 0.07, Fill(0xFFFFFF, 0.2));
  // nails
  for (double nx : {x + 14, x + w - 14}) {
    c.fillCircle(nx, y + h / 2, 3.6, kInk);
    c.fillCircle(nx, y + h / 2, 2.4, 0xB9B2A8);
  }
}

}  // namespace assets::art
