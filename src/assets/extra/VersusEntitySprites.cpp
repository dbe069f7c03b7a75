// Images of the Versus entities and of the scenery that have no sprite name of
// their own, each named after its entity type, and the masks that give the
// Versus goats, bees and track pieces the bodies the match is played with.
#include <cmath>

#include "assets/Catalogue.h"
#include "assets/Paint.h"

namespace assets {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kInk = 0x2B1E18;
constexpr Rgb kBeeYellow = 0xFFC928;
constexpr Rgb kBeeBlack = 0x2A2320;
constexpr Rgb kWing = 0xDDF2FF;

// --- Bees ---------------------------------------------------------------------

// A bee's striped body around (cx, cy), rx x ry, turned by `angle` (clockwise).
void beeBody(Canvas& c, double cx, double cy, double rx, double ry, double angle) {
  c.save();
  c.translate(cx, cy);
  c.rotate(angle);
  c.fillEllipse(0, 0, rx + 2.4, ry + 2.4, kInk);
  c.fillEllipse(0, 0, rx, ry, Fill::radial(-rx * 0.3, -ry * 0.4, rx * 1.4, 0xFFE27A, kBeeYellow));
  for (double sx : {-0.35, 0.1, 0.55}) {
    std::vector<Pt> band;
    const double x0 = sx * rx, w = rx * 0.22;
    for (int i = 0; i <= 12; ++i) {
      const double yy = -ry + 2 * ry * i / 12.0;
      const double k = std::sqrt(std::max(0.0, 1 - (yy * yy) / (ry * ry)));
      band.push_back({x0 + (1 - k) * w * 0.3, yy * 0.98});
    }
    for (int i = 12; i >= 0; --i) {
      const double yy = -ry + 2 * ry * i / 12.0;
      const double k = std::sqrt(std::max(0.0, 1 - (yy * yy) / (ry * ry)));
      band.push_back({x0 + w - (1 - k) * w * 0.3, yy * 0.98});
    }
    c.fillPolygon(band, kBeeBlack);
  }
  // Stinger at the back.
  c.fillPolygon({{rx - 1, -3}, {rx + 8, 0}, {rx - 1, 3}}, kInk);
  c.fillEllipse(-rx * 0.25, -ry * 0.55, rx * 0.35, ry * 0.18, Fill(0xFFFFFF, 0.45));
  c.restore();
}

void wing(Canvas& c, double cx, double cy, double rx, double ry, double angle, double alpha = 0.85) {
  c.strokeEllipse(cx, cy, rx, ry, 2, Fill(kInk, 0.8), angle);
  c.fillEllipse(cx, cy, rx, ry, Fill(kWing, alpha), angle);
  c.fillEllipse(cx - rx * 0.2, cy - ry * 0.2, rx * 0.4, ry * 0.3, Fill(0xFFFFFF, 0.5), angle);
}

// A bee lying on its back, legs in the air, dazed: 64 x 48, centred.
void paintBeeHazard(Canvas& c, int) {
  const double cx = 32, cy = 30;
  // Legs up.
  for (double lx : {-12.0, -3.0, 6.0}) {
    c.line(cx + lx, cy - 8, cx + lx - 3, cy - 20, 2.4, kInk);
    c.line(cx + lx - 3, cy - 20, cx + lx + 1, cy - 24, 2.4, kInk);
  }
  wing(c, cx - 4, cy + 12, 11, 6, 10, 0.7);
  wing(c, cx + 8, cy + 12, 10, 5, -15, 0.7);
  beeBody(c, cx, cy, 21, 13, 0);
  // Head with crossed-out eyes.
  const double hx = cx - 22, hy = cy + 1;
  c.fillCircle(hx, hy, 10.5, kInk);
  c.fillCircle(hx, hy, 8.5, kBeeBlack);
  for (double ex : {-3.5, 3.5}) {
    c.line(hx + ex - 2, hy - 2, hx + ex + 2, hy + 2, 1.6, 0xFFFFFF);
    c.line(hx + ex - 2, hy + 2, hx + ex + 2, hy - 2, 1.6, 0xFFFFFF);
  }
  c.line(hx - 3, hy - 8, hx - 7, hy - 15, 1.8, kInk);
  c.line(hx + 2, hy - 8, hx + 3, hy - 16, 1.8, kInk);
  // Little stars of the knock.
  for (int i = 0; i < 3; ++i) {
    const double a = (200 + i * 55) * kPi / 180;
    const double sx = hx + 6 + 14 * std::cos(a), sy = hy - 14 + 6 * std::sin(a);
    c.fillCircle(sx, sy, 2.2, 0xFFF3A0);
  }
}

// A bee knocked silly, wings pressed flat: 64 x 64, centred; it is turned as it flies.
void paintBeeFall(Canvas& c, int) {
  const double cx = 34, cy = 32;
  wing(c, cx + 4, cy - 14, 12, 6, -25);
  wing(c, cx + 10, cy + 14, 11, 5, 30);
  beeBody(c, cx + 4, cy, 20, 13, 0);
  const double hx = cx - 17, hy = cy;
  c.fillCircle(hx, hy, 10.5, kInk);
  c.fillCircle(hx, hy, 8.5, kBeeBlack);
  // Spiral eyes.
  for (double ex : {-3.5, 3.5}) {
    std::vector<Pt> sp;
    for (int i = 0; i <= 24; ++i) {
      const double a = i * 0.5, r = 0.2 + i * 0.11;
      sp.push_back({hx + ex + r * std::cos(a), hy - 1 + r * std::sin(a)});
    }
    c.polyline(sp, 1.1, 0xFFFFFF);
  }
}

// --- Dust --------------------------------------------------------------------

// A puff that swells and thins over six images: 112 x 64, its foot at (56, 56).
void paintDustCloud(Canvas& c, int frame) {
  const double t = frame / 5.0;
  const double alpha = 0.95 * (1 - t * 0.8);
  const double spread = 14 + 34 * t;
  PaintRng r(77);
  for (int i = 0; i < 9; ++i) {
    const double u = (i - 4) / 4.0;
    const double px = 56 + u * spread + r.real(-3, 3);
    const double rad = (10 + 8 * (1 - std::abs(u))) * (0.7 + 0.5 * t);
    const double py = 56 - rad * 0.7 - t * 10 * (1 - std::abs(u)) + r.real(-2, 2);
    c.fillCircle(px, py, rad,
                 Fill::radial(px - rad * 0.3, py - rad * 0.4, rad * 1.3,
                              {{0, 0xFFF8EC, alpha}, {1, 0xC9B79C, alpha * 0.85}}));
  }
}

// --- Scenery -------------------------------------------------------------------

// Ink dashes along one of the Sketchy paper's ruled lines. They repeat every
// 10 pixels: the distance between where the line is last seen and where it
// starts again, so the dashes run on endlessly.
constexpr int kMarginPeriod = 10;
void paintSketchyMargin(Canvas& c, int) {
  const int w = c.width();
  for (int x = 0; x < w; x += kMarginPeriod) c.line(x + 1.5, 3.4, x + 6.5, 2.6, 1.6, Fill(0x3C64A8, 0.6));
}

// One block of the PixelCity skyline, pixel art on a 4-pixel grid. Image
// `variant` picks the building. The block is 64 wide; its origin sits 14
// pixels in, so a block is wholly off screen both where it is last seen on
// the left and where it comes back on the right.
void paintSkylineBlock(Image& img, int variant, bool backRow) {
  Canvas c(img);
  const int cell = 4;
  const int cols = img.width / cell, rows = img.height / cell;
  PaintRng r(static_cast<std::uint32_t>(variant * 131 + (backRow ? 7 : 3)));
  const Rgb wall = backRow ? 0x5B4F8C : 0x2E2A57;
  const Rgb edge = backRow ? 0x6E62A3 : 0x3E3870;
  const Rgb lit = backRow ? 0xB9A8E8 : 0xFFD36B;
  const Rgb dark = backRow ? 0x463C70 : 0x211D40;
  // Two buildings side by side, of different heights.
  const int split = 7 + r.whole(0, 2);
  const int heights[2] = {rows - r.whole(backRow ? 2 : 4, rows / 2),
                          rows - r.whole(backRow ? 4 : 8, rows - 4)};
  for (int b = 0; b < 2; ++b) {
    const int c0 = b == 0 ? 0 : split, c1 = b == 0 ? split : cols;
    const int top = rows - heights[b];
    for (int cx = c0; cx < c1; ++cx)
      for (int cy = top; cy < rows; ++cy)
        c.pixelRect(cx * cell, cy * cell, cell, cell, cy == top ? edge : wall);
    // Windows in a grid, some lit.
    for (int cy = top + 2; cy < rows - 1; cy += 3)
      for (int cx = c0 + 1; cx < c1 - 1; cx += 2)
        c.pixelRect(cx * cell, cy * cell, cell, cell, r.real(0, 1) < 0.45 ? lit : dark);
    // A roof detail: an antenna or a water tank.
    if (r.real(0, 1) < 0.5 && top > 3) {
      const int ax = (c0 + c1) / 2;
      for (int k = 1; k <= 3; ++k) c.pixelRect(ax * cell, (top - k) * cell, cell, cell, edge);
      c.pixelRect(ax * cell, (top - 4) * cell, cell, cell, 0xFF5A5A);
    } else if (top > 2) {
      c.pixelRect((c0 + 1) * cell, (top - 2) * cell, cell * 2, cell * 2, edge);
    }
  }
}

// --- Environment bands -----------------------------------------------------------

// The ground that the scenery stands on, between the sky and the track:
// 1280 x 120, the track's level at its foot.
void paintGroundDefault(Canvas& c, int) {
  const double w = c.width(), h = c.height();
  std::vector<Pt> hill;
  for (int i = 0; i <= 64; ++i) {
    const double x = w * i / 64.0;
    hill.push_back({x, 38 + 10 * std::sin(x / 170.0) + 6 * std::sin(x / 61.0 + 1.3)});
  }
  hill.push_back({w, h});
  hill.push_back({0, h});
  c.fillPolygon(hill, Fill::linear(0, 20, 0, h, 0x8FD46A, 0x4E9A3A));
  PaintRng r(5);
  for (int i = 0; i < 220; ++i) {
    const double x = r.real(0, w), y = r.real(60, h - 4);
    c.line(x, y, x + r.real(-2, 2), y - r.real(4, 9), 1.4, Fill(0x3C7F2C, 0.5));
  }
  for (int i = 0; i < 26; ++i) {
    const double x = r.real(0, w), y = r.real(64, h - 10);
    c.fillCircle(x, y, 2.4, r.real(0, 1) < 0.5 ? 0xFFF4A8 : 0xFFFFFF);
  }
}

void paintGroundSketchy(Canvas& c, int) {
  const double w = c.width(), h = c.height();
  std::vector<Pt> line;
  for (int i = 0; i <= 80; ++i) {
    const double x = w * i / 80.0;
    line.push_back({x, 44 + 5 * std::sin(x / 90.0) + 2 * std::sin(x / 23.0)});
  }
  c.polyline(line, 2.2, Fill(0x3A3A3A, 0.75));
  // Pencil hatching under the ground line.
  for (double x = -40; x < w; x += 9) c.line(x, h - 6, x + 34, 52, 1.1, Fill(0x5A5A5A, 0.35));
  PaintRng r(11);
  for (int i = 0; i < 60; ++i) {
    const double x = r.real(0, w), y = r.real(50, 70);
    c.line(x, y, x + 3, y - 8, 1.2, Fill(0x333333, 0.6));
    c.line(x + 4, y, x + 8, y - 6, 1.2, Fill(0x333333, 0.6));
  }
}

void paintGroundPixelCity(Canvas& c, int) {
  const int w = c.width(), h = c.height();
  const int cell = 4;
  // Pavement with kerb stones, a low wall and lamp posts at the back.
  for (int y = 56; y < h; y += cell)
    for (int x = 0; x < w; x += cell) {
      const bool joint = (x / cell) % 16 == 0 || (y - 56) / cell % 8 == 0;
      c.pixelRect(x, y, cell, cell,
                  joint ? 0x5C5870 : ((x / cell + y / cell) % 7 == 0 ? 0x8E8AA6 : 0x7D7994));
    }
  for (int x = 0; x < w; x += cell) {
    c.pixelRect(x, 48, cell, cell, 0xA9A5C2);
    c.pixelRect(x, 52, cell, cell, 0x6A6684);
  }
  for (int lx = 80; lx < w; lx += 320) {
    for (int y = 8; y < 48; y += cell) c.pixelRect(lx, y, cell, cell, 0x3A3656);
    c.pixelRect(lx - 4, 4, cell * 3, cell, 0x3A3656);
    c.pixelRect(lx - 4, 8, cell * 3, cell, 0xFFE38A);
  }
}

// The notebook's red margin down the left of the Sketchy page.
void paintSketchLines(Canvas& c, int) {
  const double h = c.height();
  c.line(96, 0, 97, h, 2.2, Fill(0xE0505A, 0.6));
  c.line(102, 0, 102.5, h, 1.4, Fill(0xE0505A, 0.45));
}

}  // namespace

void addVersusEntitySprites(Catalogue& c) {
  // Bodies the Versus match is played with.
  c.addSprite(shape("HeadButtGoat", 128, 128, 64, 128, 34, 24, 94, 124));
  c.addSprite(shape("FlyingBee", 64, 64, 32, 32, 12, 14, 52, 50));
  c.addSprite(shape("HeadButtLand01", 128, 56, 0, 0, 0, 0, 128, 56));
  // The top row's pictures hang 28 left of the piece's x (see VersusField.h).
  c.addSprite(shape("HeadButtLandTopRow", 128, 56, 28, 0, 0, 0, 128, 56));
  c.addSprite(shape("HeadButt_FrameTrigger", 640, 360, 0, 0, 0, 0, 640, 360));
  // Footprints of the PixelCity houses (192 x 256) and of the trees' trunks
  // (96 x 160), which is where the overlap rules of the trees look.
  c.addSprite(shape("DefaultBackGroundA", 192, 256, 0, 0, 6, 0, 186, 256));
  c.addSprite(shape("DefaultBackGroundB", 96, 160, 0, 0, 30, 0, 66, 160));

  c.addSprite(sprite("BeeHazard", 64, 48).centred().box(12, 8, 52, 40).paint(paintBeeHazard));
  c.addSprite(sprite("BeeFall", 64, 64).centred().box(14, 14, 50, 50).paint(paintBeeFall));
  c.addSprite(
      sprite("DustCloud", 112, 64).origin(56, 56).frames(6).speed(0.25).noBox().paint(paintDustCloud));

  c.addSprite(sprite("SketchyMargin", 1320, 6).origin(0, 3).noBox().paint(paintSketchyMargin));
  c.addSprite(sprite("PixelCitySkylineA", 64, 200)
                  .origin(13, 200)
                  .frames(6)
                  .speed(0)
                  .noBox()
                  .paintImage([](Image& img, int f) { paintSkylineBlock(img, f, true); }));
  c.addSprite(sprite("PixelCitySkylineB", 64, 140)
                  .origin(13, 140)
                  .frames(6)
                  .speed(0)
                  .noBox()
                  .paintImage([](Image& img, int f) { paintSkylineBlock(img, f, false); }));

  c.addSprite(sprite("GroundBand_Default", 1280, 120).noBox().paint(paintGroundDefault));
  c.addSprite(sprite("GroundBand_Sketchy", 1280, 120).noBox().paint(paintGroundSketchy));
  c.addSprite(sprite("GroundBand_PixelCity", 1280, 120).noBox().paint(paintGroundPixelCity));
  c.addSprite(sprite("SketchLines", 1280, 720).noBox().paint(paintSketchLines));
}

}  // namespace assets
