// Small shapes shared by many images: stars, twinkles, hearts, badges, planks.
#include <algorithm>
#include <cmath>

#include "assets/sprites/Art.h"

namespace assets::art {

namespace {
// Paints small motifs straight onto a canvas, back to front: a shadow or glow, an ink shape a
// little larger than the face, the face, then highlights, so a later fill leaves just a rim of the
// one below it. Coordinates grow downwards and the angles passed in are in degrees. Grain, knots
// and cloud puffs come from a generator made afresh from the caller's seed, so the same arguments
// give the same picture and no state is kept between calls.
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void drawStar(Canvas& c, double cx, double cy, double ro, double ri, const Fill& fill, double angle) {
  std::vector<Pt> pts;
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart, alternate between ro and ri, starting with an ro tip at the
    // given angle. An angle of -90 puts that first tip straight up.
    const double a = (angle + 36.0 * i) * kPi / 180;
    const double r = i % 2 ? ri : ro;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  c.fillPolygon(pts, fill);
}

void drawTwinkle(Canvas& c, double cx, double cy, double r, const Fill& fill) {
  Path p;
  // The control points lie this close to the centre, which pulls the four sides inwards. For r =
  // 22 they are 4.84 away on each axis.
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
    // The curve runs from about 11.9 at the lobes to -17 at the point. Adding 2.5 centres it at
    // about 14.5 either way, so the point lands 0.88 r below cy.
    pts.push_back({cx + x * r / 16.5, cy - (y + 2.5) * r / 16.5});
  }
  return pts;
}

void drawHeart(Canvas& c, double cx, double cy, double r, const Fill& fill) {
  c.fillPolygon(heartPoints(cx, cy, r), fill);
}

void drawSelectedTick(Canvas& c, double cx, double cy, double r) {
  // The outline reaches 2.5 beyond r, so callers must leave that much room.
  c.fillCircle(cx, cy, r + 2.5, kInk);
  c.fillCircle(cx, cy, r, Fill::radial(cx - r * 0.3, cy - r * 0.3, r * 1.4, 0x9BF07A, 0x2F9E3A));
  c.polyline({{cx - r * 0.5, cy + r * 0.02}, {cx - r * 0.12, cy + r * 0.42}, {cx + r * 0.55, cy - r * 0.4}},
             r * 0.28, 0xFFFFFF);
}

void drawIconBadge(Canvas& c, double cx, double cy, double r, Rgb face, Rgb rim, bool selected) {
  if (selected) {
    // The glow fades from 0.75 of its radius to nothing at the edge. With r = 60 that is from 51
    // to 68, and the ink disc later covers all of it within 62.5.
    c.fillCircle(cx, cy, r + 8, Fill::radial(cx, cy, r + 8, {{0.75, 0xB8FF7A, 0.9}, {1, 0xB8FF7A, 0}}));
  }
  c.fillCircle(cx, cy + 3, r + 2, Fill(0x000000, 0.25));
  c.fillCircle(cx, cy, r + 2.5, kInk);
  c.fillCircle(cx, cy, r, selected ? mix(rim, 0x52C23A, 0.75) : rim);
  c.fillCircle(cx, cy, r * 0.86, Fill::radial(cx - r * 0.3, cy - r * 0.35, r * 1.3, shade(face, 0.35), face));
  // The shine runs along the upper left of the rim, midway between the face's edge at 0.86 r and
  // the rim's at r.
  c.arc(cx, cy, r * 0.93, 200, 290, r * 0.06, Fill(0xFFFFFF, 0.45));
}

void drawPlank(Canvas& c, double x, double y, double w, double h, Rgb wood, std::uint32_t seed) {
  c.fillRoundRect(x + 3, y + 6, w, h, h * 0.22, Fill(0x000000, 0.25));
  c.fillRoundRect(x - 2.5, y - 2.5, w + 5, h + 5, h * 0.22 + 2.5, kInk);
  c.fillRoundRect(x, y, w, h, h * 0.22, Fill::linear(x, y, x, y + h, {{0, shade(wood, 0.25)}, {0.5, wood}, {1, shade(wood, -0.18)}}));
  PaintRng r(seed);
  // A height of 70 gives five grain lines, and a low plank still gets two.
  const int lines = std::max(2, static_cast<int>(h / 14));
  for (int i = 0; i < lines; ++i) {
    // The 0.7 and 0.4 leave equal margins above the first line and below the last.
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
    // The knots draw from the same generator after the grain, so a height that changes the number
    // of lines also moves the knots.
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

namespace assets::art {

namespace {
constexpr Rgb kButtonWood = 0xB9793F;

// Wood grain inside a face, kept off its rounded ends.
void grain(Canvas& c, double x, double y, double w, double h, std::uint32_t seed) {
  PaintRng r(seed);
  const int lines = std::max(2, static_cast<int>(h / 18));
  for (int i = 0; i < lines; ++i) {
    const double gy = y + h * (i + 0.75) / (lines + 0.5);
    std::vector<Pt> pts;
    const double ph = r.real(0, 6.28);
    // The inset follows the shorter side, so a long, low face loses little of its grain's length.
    // The wave strays at most 2.1 from its line.
    const double inset = std::min(w, h) * 0.22;
    for (int k = 0; k <= 24; ++k) {
      const double gx = x + inset + (w - 2 * inset) * k / 24.0;
      pts.push_back({gx, gy + 1.4 * std::sin(ph + k * 0.7) + 0.7 * std::sin(ph * 2 + k * 1.9)});
    }
    c.polyline(pts, 1.5, Fill(shade(kButtonWood, -0.4), 0.4));
  }
}

// Both ends of the gradient share one x, so the colour varies with height alone. The top and
// bottom must be those of the shape being filled.
Fill faceFill(ButtonFace face, double top, double bottom) {
  if (face == ButtonFace::Accent)
    return Fill::linear(0, top, 0, bottom, shade(kAccentGreen, 0.3), shade(kAccentGreen, -0.3));
  return Fill::linear(0, top, 0, bottom, {{0, shade(kButtonWood, 0.25)}, {0.5, kButtonWood}, {1, shade(kButtonWood, -0.22)}});
}
}  // namespace

void drawButton(Canvas& c, double x, double y, double w, double h, double radius, ButtonFace face,
                std::uint32_t seed) {
  // The box given is the face alone: the ink goes 3 beyond it on each side and the shadow falls
  // kButtonShadow below, so the caller keeps space for both.
  c.fillRoundRect(x + 2, y + kButtonShadow, w, h, radius, Fill(0x000000, 0.3));
  c.fillRoundRect(x - 3, y - 3, w + 6, h + 6, radius + 3, kInk);
  c.fillRoundRect(x, y, w, h, radius, faceFill(face, y, y + h));
  if (face == ButtonFace::Wood) grain(c, x, y, w, h, seed);
  c.fillRoundRect(x + 7, y + 5, w - 14, h * 0.38, std::max(2.0, radius * 0.7), Fill(0xFFFFFF, 0.24));
}

void drawButtonDisc(Canvas& c, double cx, double cy, double r, ButtonFace face, std::uint32_t seed) {
  c.fillCircle(cx + 2, cy + kButtonShadow, r, Fill(0x000000, 0.3));
  c.fillCircle(cx, cy, r + 3, kInk);
  c.fillCircle(cx, cy, r, faceFill(face, cy - r, cy + r));
  if (face == ButtonFace::Wood) {
    // Rings of the cut log.
    PaintRng rng(seed);
    // Each ring's centre shifts by up to 2 on either axis, so the rings look grown, not drawn with
    // a compass.
    for (double k = 0.35; k < 0.95; k += 0.2)
      c.strokeCircle(cx + rng.real(-2, 2), cy + rng.real(-2, 2), r * k, 1.4, Fill(shade(kButtonWood, -0.4), 0.35));
  }
  c.fillEllipse(cx, cy - r * 0.5, r * 0.68, r * 0.32, Fill(0xFFFFFF, 0.24));
}

void drawDialog(Canvas& c, double x, double y, double w, double h, std::uint32_t seed) {
  // Here, unlike drawButton, the box given includes the shadow: the face is made smaller so that
  // the shadow ends at x + w and at y + h - 2.
  const double fw = w - 4, fh = h - kButtonShadow - 4, r = 28;
  c.fillRoundRect(x + 4, y + kButtonShadow + 2, fw, fh, r, Fill(0x000000, 0.3));
  c.fillRoundRect(x, y, fw, fh, r, kInk);
  c.fillRoundRect(x + 6, y + 6, fw - 12, fh - 12, r - 4,
                  Fill::linear(0, y, 0, y + fh, {{0, shade(kDialogWood, 0.18)}, {1, shade(kDialogWood, -0.22)}}));
  // Faint grain, then the gold line.
  PaintRng rng(seed);
  for (int i = 0; i < static_cast<int>(fh / 22); ++i) {
    const double gy = y + 24 + rng.real(0, fh - 48);
    // A stroke starts at most at x + fw - 130 and is at most 120 long, so it ends by x + fw - 10,
    // still on the wood, which ends at x + fw - 6. The ranges need fw of at least 160 and fh of at
    // least 48.
    const double gx = x + 30 + rng.real(0, fw - 160);
    c.line(gx, gy, gx + rng.real(40, 120), gy + rng.real(-1.5, 1.5), 1.4, Fill(shade(kDialogWood, -0.45), 0.35));
  }
  c.strokeRoundRect(x + 16, y + 16, fw - 32, fh - 32, r - 10, 3, Fill(kDialogGold, 0.85));
}

void drawInkedPolygon(Canvas& c, const std::vector<Pt>& pts, const Fill& fill) {
  // The stroke is centred on the edge, and the fill then hides its inner half, leaving 3 of ink
  // outside. In the other order the ink would eat into the shape.
  c.polyline(pts, 6, kInk, true);
  c.fillPolygon(pts, fill);
}

void drawBee(Canvas& c, double cx, double cy, double s, int wing) {
  c.save();
  c.translate(cx, cy);
  c.scale(s);
  // The wing phase repeats every four steps: 0, 14, 0 and -14 degrees for wing 0 to 3.
  const double flap = std::sin(wing * kPi / 2) * 14;
  // wings behind the body, translucent
  for (int k = 0; k < 2; ++k) {
    c.save();
    c.translate(4 + k * 6, -12);
    c.rotate(-25 + (k ? 20 : 0) - flap);
    c.fillEllipse(0, -9, 7.5 + 1.8, 12 + 1.8, Fill(kInk, 0.85));
    c.fillEllipse(0, -9, 7.5, 12, Fill::linear(0, -20, 0, 2, {{0, 0xFFFFFF, 0.95}, {1, 0xBFE8FF, 0.8}}));
    c.line(0, -2, 0, -17, 1.1, Fill(0x8FBFE0, 0.8));
    c.restore();
  }
  // stinger
  c.fillPolygon({{22, -1}, {31, 2}, {22, 5}}, kInk);
  // body
  c.fillEllipse(2, 2, 22 + 2.4, 16 + 2.4, kInk);
  c.fillEllipse(2, 2, 22, 16, Fill::radial(-6, -6, 30, {{0, 0xFFF08A}, {0.6, 0xFFC928}, {1, 0xE89A12}}));
  for (double sx : {3.0, 13.0}) {
    // The second stripe is 15.2 high from its middle where the body has only about 13.9, and its
    // ends stay within the ink rim, at about 16.4.
    c.fillEllipse(sx, 2, 3.6, 15.2, Fill(0x2E2318), 0);
  }
  c.fillEllipse(-4, -7, 8, 4, Fill(0xFFFFFF, 0.45), -20);
  // face on the left
  c.fillCircle(-12, 0, 3.6, kInk);
  c.fillCircle(-12.8, -1, 1.2, 0xFFFFFF);
  c.fillEllipse(-16, 6, 3, 2, Fill(0xFF8A8A, 0.6));
  c.arc(-13, 5, 3.5, 60, 150, 1.4, kInk);
  // antennae
  c.polyline(smoothCurve({{-12, -12}, {-16, -20}, {-22, -22}}), 1.6, kInk);
  c.polyline(smoothCurve({{-8, -13}, {-9, -22}, {-14, -27}}), 1.6, kInk);
  c.fillCircle(-22, -22, 2.2, kInk);
  c.fillCircle(-14, -27, 2.2, kInk);
  c.restore();
}

void drawCloud(Canvas& c, double x, double y, double w, double h, std::uint32_t seed, double alpha) {
  PaintRng r(seed);
  struct Puff {
    double cx, cy, r;
  };
  std::vector<Puff> puffs;
  const int n = 5 + r.whole(0, 2);
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) / n;
    // Puffs swell towards the middle of the cloud, and the cap by w / n stops them from growing
    // too wide for a narrow one.
    const double pr = std::min(h * (0.24 + 0.18 * std::sin(t * 3.14159265)) * r.real(0.9, 1.1), w / (n * 0.9));
    // Subtracting the radius rests every puff on one line at 0.86 h, inside the base bar.
    puffs.push_back({x + w * (0.14 + 0.72 * t), y + h * 0.86 - pr, pr});
  }
  const double baseY = y + h * 0.56, baseH = h * 0.4;
  // a darker underside, the body, then bright tops
  c.fillRoundRect(x + w * 0.06, baseY + 3, w * 0.88, baseH - 3, baseH / 2, Fill(0x9DBFDD, 0.55 * alpha));
  // Each layer goes over all puffs before the next begins, otherwise one puff's shade would darken
  // its neighbour's body.
  for (const auto& p : puffs) c.fillCircle(p.cx, p.cy + 3, p.r, Fill(0x9DBFDD, 0.55 * alpha));
  c.fillRoundRect(x + w * 0.06, baseY, w * 0.88, baseH - 4, (baseH - 4) / 2, Fill(0xE3EEF8, alpha));
  for (const auto& p : puffs) c.fillCircle(p.cx, p.cy, p.r, Fill(0xE3EEF8, alpha));
  for (const auto& p : puffs)
    c.fillCircle(p.cx - p.r * 0.12, p.cy - p.r * 0.14, p.r * 0.8, Fill(0xFFFFFF, alpha));
}

}  // namespace assets::art
