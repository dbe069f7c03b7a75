// The pixel biker: built from parts on a 32 x 32 grid, each part snapped to
// hard pixels with a one-pixel dark ring and light/shadow pixels on its
// edges, then enlarged four times. Two layers: the suit, helmet and fairing in
// white and greys (the game tints them by quadrant) and the untinted details
// (tyres, engine, chrome, visor, outlines) drawn on top.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "assets/sprites/Art.h"

namespace assets::art {

namespace {

// Each call of paintBiker has buildBiker draw the whole bike for one move and frame into a
// PixelArt, whose cells each hold one colour and one layer. Parts go on from back to front and
// overwrite what lies under them, so a dark detail also cuts its shape out of the tinted layer.
// layer() then picks the cells of one kind; the two images fit together when made with the same
// move and frame. pose() must come before the parts it moves.
constexpr int kGrid = 32;
constexpr int kScale = 4;
constexpr Rgb kOutline = 0x15121A;
constexpr double kPi = 3.14159265358979323846;

enum class Kind { None, Detail, Tint };

struct Cell {
  Kind kind = Kind::None;
  Rgb col = 0;
};

class PixelArt {
 public:
  // A part: its shape drawn by `shape` (vector, snapped), its layer, its base
  // colour; tinted parts get white highlights and grey shadows.
  void part(const std::function<void(Canvas&)>& shape, Kind kind, Rgb col, bool ring = true) {
    // Only the alpha of this scratch image is read, which is why the shapes can pass colour 0; the
    // visible colour comes from `col` and the shading below.
    Image m(kGrid, kGrid);
    Canvas c(m);
    // The last step applies to a point first: to the pivot, turn, back, then shift. pixel() does
    // the same sum by hand, so change both together.
    c.translate(tx_, ty_);
    c.translate(pivotX_, pivotY_);
    c.rotate(rot_);
    c.translate(-pivotX_, -pivotY_);
    shape(c);
    // A cell is filled from alpha 120 of 255, a little under half. Outside the grid counts as
    // empty, so a part cut by the border is shaded there like any edge.
    auto in = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < kGrid && y < kGrid && (m.pixels[static_cast<size_t>(y) * kGrid + x] >> 24) >= 120;
    };
    if (ring) {
      for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x)
          if (!in(x, y) && (in(x - 1, y) || in(x + 1, y) || in(x, y - 1) || in(x, y + 1))) cells_[y][x] = {Kind::Detail, kOutline};
    }
    for (int y = 0; y < kGrid; ++y)
      for (int x = 0; x < kGrid; ++x) {
        if (!in(x, y)) continue;
        Rgb c2 = col;
        const bool top = !in(x, y - 1), left = !in(x - 1, y), bottom = !in(x, y + 1), right = !in(x + 1, y);
        if (kind == Kind::Tint) {
          // Top wins over bottom, so a part one cell high is all white. `col` has no effect on
          // tinted parts.
          c2 = (top || (left && !bottom)) ? 0xFFFFFF : (bottom || right) ? 0xA4A4A4 : 0xD4D4D4;
        } else if (col != kOutline) {
          if (top) c2 = shade(col, 0.28);
          else if (bottom) c2 = shade(col, -0.25);
        }
        cells_[y][x] = {kind, c2};
      }
  }
  void pixel(int x, int y, Kind kind, Rgb col) {
    // single pixels follow the pose too
    const double r = rot_ * kPi / 180;
    const double dx = x + 0.5 - pivotX_, dy = y + 0.5 - pivotY_;
    // Working from the cell's centre keeps an unturned pixel in place: x 21 gives 21.5, floored to
    // 21. floor also sends -0.5 to -1, where it is dropped; a plain cast would put it in column 0.
    const int px = static_cast<int>(std::floor(pivotX_ + dx * std::cos(r) - dy * std::sin(r) + tx_));
    const int py = static_cast<int>(std::floor(pivotY_ + dx * std::sin(r) + dy * std::cos(r) + ty_));
    if (px >= 0 && py >= 0 && px < kGrid && py < kGrid) cells_[py][px] = {kind, col};
  }
  // Holds for all parts and pixels until the next call. y runs downward, so a negative `rot` lifts
  // the front wheel about a pivot under the rear one.
  void pose(double tx, double ty, double rot, double px, double py) {
    tx_ = tx, ty_ = ty, rot_ = rot, pivotX_ = px, pivotY_ = py;
  }
  Image layer(Kind kind) const {
    Image img(kGrid, kGrid);
    for (int y = 0; y < kGrid; ++y)
      for (int x = 0; x < kGrid; ++x)
        if (cells_[y][x].kind == kind) img.pixels[static_cast<size_t>(y) * kGrid + x] = 0xFF000000u | cells_[y][x].col;
    return img;
  }

 private:
  std::array<std::array<Cell, kGrid>, kGrid> cells_{};
  double tx_ = 0, ty_ = 0, rot_ = 0, pivotX_ = 0, pivotY_ = 0;
};

void wheel(PixelArt& art, double cx, double cy, double spin) {
  art.part([&](Canvas& c) { c.fillCircle(cx, cy, 5.0, 0); }, Kind::Detail, 0x1E1D26, false);
  art.part([&](Canvas& c) { c.fillCircle(cx, cy, 3.6, 0); }, Kind::Detail, 0x9AA1AB, false);
  art.part([&](Canvas& c) { c.fillCircle(cx, cy, 2.7, 0); }, Kind::Detail, 0x3E434E, false);
  for (int k = 0; k < 2; ++k) {
    // Two full diameters at right angles look the same after every 90 degrees. Eight running
    // frames of 22.5 make 180, so the loop closes without a jump.
    const double a = (spin + 90.0 * k) * kPi / 180;
    art.part([&](Canvas& c) {
      c.line(cx - 2.6 * std::cos(a), cy - 2.6 * std::sin(a), cx + 2.6 * std::cos(a), cy + 2.6 * std::sin(a), 0.9, 0);
    }, Kind::Detail, 0xD8DDE4, false);
  }
  art.pixel(static_cast<int>(cx), static_cast<int>(cy), Kind::Detail, 0xE8ECF0);
}

PixelArt buildBiker(BikeMove move, int frame) {
  PixelArt art;
  const bool air = move != BikeMove::Running;
  // Frames 1, 2, 5 and 6 raise the body by one cell, two bounces in the eight-frame run.
  const double bounce = (!air && (frame % 4 == 1 || frame % 4 == 2)) ? -1 : 0;
  const double tilt = air ? -14 + 2 * (frame % 2) : 0;
  const double lift = air ? -2 : 0;
  const double spin = frame * (move == BikeMove::Running ? 22.5 : 30.0);
  const Rgb chrome = 0xB9C0CA, dark = 0x3C404A, boot = 0x2A2730;

  // wheels stay on the ground line while running; the body bounces over them
  art.pose(0, lift, tilt, 8.5, 31);
  wheel(art, 8.5, 26.5, spin);
  wheel(art, 24.5, 26.5, spin);
  art.pose(0, lift + bounce, tilt, 8.5, 31 - bounce);
  art.part([](Canvas& c) { c.line(8.5, 26.5, 14, 23.5, 1.6, 0); }, Kind::Detail, dark);
  art.part([](Canvas& c) { c.line(24.5, 26.5, 22.3, 16.5, 1.7, 0); }, Kind::Detail, chrome);
  art.part([](Canvas& c) { c.fillRect(12, 21, 7.5, 4.2, 0); }, Kind::Detail, 0x4E5360);
  art.part([](Canvas& c) { c.line(15, 24.6, 3.5, 23.4, 1.9, 0); }, Kind::Detail, chrome);
  // seat cowl and the fairing over the tank
  art.part([](Canvas& c) { c.fillPolygon({{3, 18}, {11.5, 18.2}, {13, 21.4}, {5.5, 21.2}}, 0); }, Kind::Tint, 0xFFFFFF);
  art.part([](Canvas& c) {
    c.fillPolygon({{12.5, 17.6}, {19.5, 15.2}, {24.6, 16.4}, {26.4, 19.2}, {22.5, 22.2}, {13, 22.2}}, 0);
  }, Kind::Tint, 0xFFFFFF);
  // rider: leg, torso, helmet, arm
  art.part([](Canvas& c) {
    // Both lines belong to one part, so no dark ring separates them at the knee.
    c.line(10.6, 16.8, 16.8, 18.8, 3.0, 0);
    c.line(16.8, 18.8, 15.4, 22.0, 2.4, 0);
  }, Kind::Tint, 0xFFFFFF);
  art.part([](Canvas& c) { c.fillRect(13.6, 21.6, 3.6, 1.8, 0); }, Kind::Detail, boot);
  art.part([](Canvas& c) { c.line(9.8, 15.6, 15.2, 11.2, 4.4, 0); }, Kind::Tint, 0xFFFFFF);
  art.part([](Canvas& c) { c.fillCircle(18.0, 7.6, 4.3, 0); }, Kind::Tint, 0xFFFFFF);
  art.part([](Canvas& c) { c.fillPolygon({{18.6, 6.0}, {22.6, 6.6}, {22.4, 9.6}, {18.8, 9.6}}, 0); }, Kind::Detail,
           0x1A1C24, false);
  art.pixel(21, 7, Kind::Detail, 0x8FE8FF);
  art.pixel(20, 7, Kind::Detail, 0x4FB6D8);
  art.part([](Canvas& c) { c.line(15.2, 12.2, 21.0, 15.2, 1.9, 0); }, Kind::Tint, 0xFFFFFF);
  art.part([](Canvas& c) { c.fillCircle(22.0, 15.6, 1.3, 0); }, Kind::Detail, boot);
  // lights, racing stripe
  art.pixel(26, 18, Kind::Detail, 0xFFE066);
  art.pixel(25, 17, Kind::Detail, 0xFFF4B0);
  art.pixel(3, 18, Kind::Detail, 0xFF4B4B);
  art.pixel(3, 19, Kind::Detail, 0xC22B2B);
  for (int x = 15; x <= 20; ++x) art.pixel(x, 19, Kind::Detail, 0x2A2730);

  art.pose(0, lift, tilt, 8.5, 31);
  if (move == BikeMove::Running) {
    // exhaust puffs drifting back
    for (int k = 0; k < 2; ++k) {
      // The offset wraps at 6 and eight frames of 0.75 add up to 6, so the drift loops evenly. The
      // puffs start 3 apart: in frame 0 they sit at x 2.5 and -0.5, in frame 4 they have swapped
      // places.
      const double px = 2.5 - std::fmod(frame * 0.75 + k * 3.0, 6.0) + 3;
      art.part([&](Canvas& c) { c.fillCircle(px - 3, 22.8 - k * 0.8, 1.1 - 0.25 * k, 0); }, Kind::Detail, 0xD8DCE2,
               false);
    }
  }
  if (move == BikeMove::Flying) {
    // Frames 0 to 3 give lengths 4.5, 6.1, 4.5 and 7.1, an uneven flicker.
    const double len = 4.5 + (frame % 2) * 1.6 + ((frame * 3) % 4 == 1 ? 1 : 0);
    for (double bx : {13.6, 18.6}) {
      art.part([&](Canvas& c) { c.fillRect(bx - 1.3, 24.8, 2.6, 1.6, 0); }, Kind::Detail, 0x8D949E);
      art.part([&](Canvas& c) {
        c.fillPolygon({{bx - 1.4, 26.4}, {bx + 1.4, 26.4}, {bx + 0.4, 26.4 + len}, {bx - 0.4, 26.4 + len}}, 0);
      }, Kind::Detail, 0xFF7A22, false);
      art.part([&](Canvas& c) { c.fillPolygon({{bx - 0.7, 26.4}, {bx + 0.7, 26.4}, {bx, 26.4 + len * 0.6}}, 0); },
               Kind::Detail, 0xFFE45C, false);
    }
  }
  return art;
}

}  // namespace

void paintBiker(Image& img, BikeMove move, int frame, bool tintLayer) {
  const PixelArt art = buildBiker(move, frame);
  // The image is replaced outright, so its earlier size and content do not matter; 32 cells times
  // 4 give 128 pixels.
  img = scaleNearest(art.layer(tintLayer ? Kind::Tint : Kind::Detail), kScale);
}

}  // namespace assets::art
