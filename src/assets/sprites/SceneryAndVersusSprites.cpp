// The worlds behind the runs: the three sky pictures, the scrolling scenery
// of the three environments, and Versus mode's bees, top-row track pieces and
// rules picture.
//
// Scenery items are placed by their top-left corner: a spawner stands so
// that the middle items' feet sink a little behind the track, and the far
// items share that line; near items float higher (clouds, doodles, trees on
// the hills).
#include <algorithm>
#include <cmath>

#include "assets/Catalogue.h"
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace assets {

using namespace art;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kScreenW = 1280, kScreenH = 720;

// ------------------------------------------------------------ sky pictures

void paintDefaultSky(Canvas& c, int) {
  c.fillRect(0, 0, kScreenW, kScreenH,
             Fill::linear(0, 0, 0, kScreenH, {{0, 0x4FA3E8}, {0.55, 0x94CFF3}, {1, 0xDFF3FB}}));
  // the sun and its glow
  c.fillRect(840, 0, 440, 350, Fill::radial(1070, 120, 230, {{0, 0xFFF7D0, 0.9}, {0.3, 0xFFF2B0, 0.35}, {1, 0xFFF2B0, 0}}));
  // Twelve rays 30 degrees apart, all turned by 0.2 radians so that none lies level or upright.
  // They run from 70 to 104 out, clear of the disc of radius 56 that is painted afterwards.
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6 + 0.2;
    c.line(1070 + 70 * std::cos(a), 120 + 70 * std::sin(a), 1070 + 104 * std::cos(a), 120 + 104 * std::sin(a), 9,
           Fill(0xFFF6C8, 0.55));
  }
  c.fillCircle(1070, 120, 56, Fill::radial(1055, 105, 60, 0xFFFDEA, 0xFFE27A));
  // high, thin clouds
  drawCloud(c, 120, 70, 260, 90, 3, 0.75);
  drawCloud(c, 560, 140, 190, 64, 8, 0.6);
  drawCloud(c, 820, 40, 150, 50, 13, 0.5);
  // two rows of far hills along the bottom
  for (int layer = 0; layer < 2; ++layer) {
    // Each ridge is 81 points, 16 pixels apart. The three waves add up to at most 38 + 22 + 10 =
    // 70, so the far ridge stays between 400 and 540 and the near one between 470 and 610.
    std::vector<Pt> hill;
    const double base = layer == 0 ? 470 : 540;
    for (int i = 0; i <= 80; ++i) {
      const double x = kScreenW * i / 80.0;
      const double y = base - 38 * std::sin(x / 210 + layer * 2.1) - 22 * std::sin(x / 97 + 1 + layer) -
                       10 * std::sin(x / 41 + layer * 4);
      hill.push_back({x, y});
    }
    // The two bottom corners turn the open ridge line into a closed shape that can be filled down
    // to the foot of the picture.
    hill.push_back({kScreenW, kScreenH});
    hill.push_back({0, kScreenH});
    const Rgb top = layer == 0 ? 0xB4DCCB : 0x93CDA3, bottom = layer == 0 ? 0xCBE8DA : 0x7FBF8E;
    c.fillPolygon(hill, Fill::linear(0, base - 60, 0, kScreenH, top, bottom));
  }
  // a few far trees on the front hills
  PaintRng r(21);
  // The trees and the earth specks further down draw from the same generator in turn, so changing
  // the number of trees, or the draws for each, also moves every speck.
  for (int i = 0; i < 9; ++i) {
    const double x = r.real(30, 1250);
    // This is the ridge formula above with the front row's numbers put in (base 540, layer 1),
    // plus 6 to sink the foot into the hill. Change the two together, or the trees float or drown.
    const double y = 540 - 38 * std::sin(x / 210 + 2.1) - 22 * std::sin(x / 97 + 2) - 10 * std::sin(x / 41 + 4) + 6;
    c.fillEllipse(x, y - 14, 9, 15, Fill(0x6FB07F, 0.9));
    c.fillRect(x - 1.5, y - 2, 3, 8, Fill(0x7E9B7A, 0.9));
  }
  // Deep earth along the very bottom: where a track ends above the screen's
  // foot, the ground goes on down instead of opening onto the far hills.
  constexpr double kEarthTop = 674;
  c.fillRect(0, kEarthTop, kScreenW, kScreenH - kEarthTop, Fill::linear(0, kEarthTop, 0, kScreenH, 0x6A3E22, 0x3E2412));
  for (int i = 0; i < 70; ++i) {
    // The margins keep specks wholly inside the earth: centres lie between 682 and 716, and a
    // speck is at most 2.6 high either way.
    const double x = r.real(0, kScreenW), y = r.real(kEarthTop + 8, kScreenH - 4);
    c.fillEllipse(x, y, r.real(2, 4), r.real(1.4, 2.6), Fill(0x9A6E48, 0.55));
  }
}

void paintSketchyPaper(Canvas& c, int) {
  c.fillRect(0, 0, kScreenW, kScreenH, Fill::linear(0, 0, kScreenW, kScreenH, 0xFDFAF0, 0xF4EEDC));
  // ruled lines
  for (int y = 96; y < kScreenH; y += 40) c.line(0, y, kScreenW, y, 1.6, Fill(0x8FB8E0, 0.75));
  // a coffee ring and a few pencil marks, faint
  c.strokeEllipse(150, 640, 64, 58, 5, Fill(0xB58A5A, 0.12));
  c.strokeEllipse(152, 642, 58, 52, 2, Fill(0xB58A5A, 0.1));
  const Fill graphite(0x4A4B58, 0.3);
  Path sun;
  // The circle stops at 350 degrees, leaving a small gap like a circle drawn by hand.
  sun.arcTo(1110, 120, 42, 0, 350);
  c.strokePath(sun.jittered(1.2, 5), 2.2, graphite);
  for (int i = 0; i < 10; ++i) {
    const double a = i * kPi / 5;
    c.line(1110 + 54 * std::cos(a), 120 + 54 * std::sin(a), 1110 + 74 * std::cos(a), 120 + 74 * std::sin(a), 2,
           graphite);
  }
  for (int i = 0; i < 3; ++i) {
    // The middle bird hangs 26 lower than its neighbours: the three stand at heights 110, 136 and
    // 110.
    const double bx = 360 + i * 70, by = 110 + (i % 2) * 26;
    c.polyline({{bx - 12, by - 5}, {bx, by + 2}, {bx + 12, by - 6}}, 2, graphite);
  }
  grain(c.image(), 0.025, 3, 77);
}

void paintPixelCitySky(Image& img, int) {
  constexpr int kGridW = 320, kGridH = 180, kScale = 4;
  // Painted on a quarter-size grid, only the grid rows behind the rows being painted.
  Image small(kGridW, kGridH);
  // The first row rounds down and the end row rounds up, so that every grid row the copy at the
  // end reads has been painted. For picture rows 10 up to but not including 21, this gives grid
  // rows 2 up to 6, which cover picture rows 8 to 23.
  small.paintFrom = std::max(0, img.paintFrom) / kScale;
  small.paintTo = (std::min(img.height, img.paintTo) + kScale - 1) / kScale;
  Canvas c(small);
  c.fillRect(0, 0, kGridW, kGridH,
             Fill::linear(0, 0, 0, kGridH, {{0, 0x0B0824}, {0.5, 0x241650}, {0.8, 0x4A1D6B}, {1, 0x8A2D7A}}));
  // stars
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const double h = hash01(x, y, 404);
      // With evenly spread hash values about 0.35 percent of the 38400 cells become stars, some
      // 134, and about 31 of those are white.
      if (h > 0.9965) c.pixelRect(x, y, 1, 1, h > 0.9992 ? 0xFFFFFF : 0xB9B2E8);
    }
  // the moon with craters
  c.fillCircle(250, 38, 15, 0xF4EEC8);
  c.fillCircle(245, 34, 3.2, 0xD8CFA4);
  c.fillCircle(255, 44, 2.4, 0xD8CFA4);
  c.fillCircle(256, 32, 1.6, 0xD8CFA4);
  // The glow's first stop, 0.6 of 24, lies at 14.4, just inside the moon's radius of 15, so the
  // light fades outwards from the rim.
  c.fillCircle(250, 38, 24, Fill::radial(250, 38, 24, {{0.6, 0xF4EEC8, 0.25}, {1, 0xF4EEC8, 0}}));
  // far towers, dim
  PaintRng r(8);
  // Each tower's place depends on the widths and gaps drawn before it. The loop therefore runs in
  // full whichever rows are wanted; skipping towers would shift the rest and the bands of one
  // picture would no longer match.
  for (int x = 0; x < kGridW;) {
    const int w = r.whole(8, 18), h = r.whole(14, 46);
    c.pixelRect(x, kGridH - h, w, h, 0x2A1A48);
    // Windows sit on a lattice of 3 columns by 4 rows, starting 2 in from the side and 3 below the
    // top; roughly three in ten are lit.
    for (int wy = kGridH - h + 3; wy < kGridH - 2; wy += 4)
      for (int wx = x + 2; wx < x + w - 2; wx += 3)
        if (hash01(wx, wy, 9) > 0.7) c.pixelRect(wx, wy, 1, 1, 0x6E4A8E);
    x += w + r.whole(1, 5);
  }
  // The colours are reduced on the small grid, before enlarging, so each block of 4 by 4 pixels
  // comes out in a single colour.
  posterize(small, 24);
  // Each grid pixel a block of pixels.
  for (int y = std::max(0, img.paintFrom); y < std::min(img.height, img.paintTo); ++y)
    for (int x = 0; x < img.width; ++x)
      img.pixels[static_cast<size_t>(y) * img.width + x] =
          small.pixels[static_cast<size_t>(y / kScale) * kGridW + x / kScale];
}

// ---------------------------------------------------------- default scenery

// Far things: hazy, with soft outlines, standing on the bottom of the image.
void paintFarDefault(Canvas& c, int kind) {
  const double w = c.width(), h = c.height();
  const Rgb haze = 0xA8D3C0, hazeDark = 0x86BDA6, outlineCol = 0x6FA18C;
  std::vector<Pt> land;
  // These points are absolute across, from 0 to 400, so the mountain fits only a picture 400 wide.
  // The other two kinds scale with the width.
  if (kind == 1) {
    // a mountain with a snowy cap
    land = {{0, h}, {40, h - 60}, {120, h - 120}, {190, h - 205}, {215, h - 214}, {245, h - 190}, {300, h - 120},
            {360, h - 70}, {400, h}};
  } else {
    for (int i = 0; i <= 40; ++i) {
      const double x = w * i / 40.0;
      const double t = x / w;
      // The first sine is zero at both ends, so the hill meets the foot of the image there. The
      // second factor stays between 0.6 and 1 and makes it lopsided: at the middle of kind 0 it is
      // about 0.73, giving a height of about 88 instead of 120.
      land.push_back({x, h - (kind == 0 ? 120 : 100) * std::sin(t * kPi) * (0.8 + 0.2 * std::sin(t * 7 + kind))});
    }
    land.push_back({w, h});
    land.push_back({0, h});
  }
  Path p;
  p.smoothClosed(land);
  c.fillPath(p, Fill::linear(0, h - 220, 0, h, haze, hazeDark));
  c.strokePath(p, 2.5, Fill(outlineCol, 0.6));
  if (kind == 1) {
    Path cap;
    // The points at 190, 215 and 245 are the mountain's own summit points, which keeps the snow on
    // the outline. Move the summit and these must move too.
    cap.smoothClosed({{168, h - 176}, {190, h - 205}, {215, h - 214}, {245, h - 190}, {262, h - 168}, {240, h - 174},
                      {222, h - 160}, {204, h - 176}, {186, h - 164}});
    c.fillPath(cap, Fill(0xF4FAFA, 0.95));
  } else if (kind == 0) {
    for (double tx : {140.0, 178.0, 260.0}) {
      // The hill's height at this x, with kind 0's numbers repeated, then lowered by 8 so that the
      // trunk is rooted in the slope.
      const double ty = h - 120 * std::sin(tx / w * kPi) * (0.8 + 0.2 * std::sin(tx / w * 7)) + 8;
      c.fillRect(tx - 2, ty - 14, 4, 16, Fill(0x7E9B85));
      c.fillCircle(tx, ty - 24, 15, Fill(0x79B58D));
      c.fillCircle(tx - 4, ty - 28, 9, Fill(0x93C9A2));
    }
  } else {
    // a windmill on the hill
    const double mx = 230, my = h - 100 * std::sin(230 / w * kPi) * (0.8 + 0.2 * std::sin(230 / w * 7 + 2)) + 6;
    // The mill's foot comes from the same hill formula with kind 2's height of 100 and phase of 2,
    // lowered by 6 to hide the flat base in the hill.
    c.fillPolygon({{mx - 14, my}, {mx - 8, my - 70}, {mx + 8, my - 70}, {mx + 14, my}}, Fill(0xEDE6D8));
    c.fillPolygon({{mx - 10, my - 70}, {mx, my - 84}, {mx + 10, my - 70}}, Fill(0xC98A6A));
    for (int i = 0; i < 4; ++i) {
      // The extra 0.4 radians tilts the four sails so they don't stand as an upright cross.
      const double a = i * kPi / 2 + 0.4;
      c.line(mx, my - 72, mx + 46 * std::cos(a), my - 72 + 46 * std::sin(a), 5, Fill(0xF7F2E6));
    }
    c.fillCircle(mx, my - 72, 4, Fill(0x8F7060));
  }
}

void paintTree(Canvas& c, int) {
  const double w = c.width(), h = c.height();
  // grass mound and trunk
  c.fillEllipse(w / 2, h - 10, 96, 22, kInk);
  c.fillEllipse(w / 2, h - 10, 93, 19, Fill::linear(0, h - 30, 0, h, 0x7ED24B, 0x4FA83A));
  Path trunk;
  trunk.moveTo(w / 2 - 16, h - 16).quadTo(w / 2 - 8, h - 70, w / 2 - 12, h - 120).lineTo(w / 2 + 12, h - 120)
      .quadTo(w / 2 + 8, h - 70, w / 2 + 18, h - 16).close();
  // The outline is stroked before the fill, which covers its inner half, so about 2.5 of the 5
  // pixels remain visible around the trunk.
  c.polyline(trunk.contours()[0], 5, kInk, true);
  c.fillPath(trunk, Fill::linear(w / 2 - 16, 0, w / 2 + 18, 0, 0xA9744A, 0x6E4528));
  c.line(w / 2 + 2, h - 100, w / 2 + 30, h - 136, 9, kInk);
  c.line(w / 2 + 2, h - 100, w / 2 + 30, h - 136, 5, 0x8A5A36);
  // canopy of overlapping blobs: ink first, then fills
  struct Blob {
    double x, y, r;
  };
  // The blobs use fixed places for a picture 256 by 256. The lowest reaches down to 164, hiding
  // the trunk's top at 136 and the branch's end at 120; the highest, with its ink, stops 1 pixel
  // below the upper edge.
  const Blob blobs[] = {{128, 96, 62}, {78, 118, 44}, {178, 118, 46}, {100, 62, 44}, {158, 60, 42}, {128, 40, 36}};
  // Every ink disc goes down before any green one, so ink shows only around the whole canopy.
  // Inking and filling blob by blob would leave dark rings across the leaves.
  for (const auto& b : blobs) c.fillCircle(b.x, b.y, b.r + 3, kInk);
  for (const auto& b : blobs)
    c.fillCircle(b.x, b.y, b.r, Fill::radial(b.x - b.r * 0.4, b.y - b.r * 0.5, b.r * 1.6, {{0, 0x9BE060}, {0.55, 0x5FBF45}, {1, 0x3E9436}}));
  // leaf curls and apples
  for (const auto& b : blobs) c.arc(b.x - b.r * 0.2, b.y - b.r * 0.1, b.r * 0.55, 200, 280, 2.2, Fill(0xC9F59A, 0.7));
  for (const Pt& a : {Pt{92, 110}, Pt{160, 84}, Pt{140, 130}, Pt{110, 56}}) {
    c.fillCircle(a.x, a.y, 7.5, kInk);
    c.fillCircle(a.x, a.y, 6, Fill::radial(a.x - 2, a.y - 2, 7, 0xFF8A7A, 0xD8312A));
    c.fillCircle(a.x - 2, a.y - 2.5, 1.6, Fill(0xFFFFFF, 0.8));
  }
}

// ------------------------------------------------------- sketchy doodles

// White lines so the game's tint gives them their colour.
void doodleLine(Canvas& c, const std::vector<Pt>& pts, double w, std::uint32_t seed, bool closed, Rgb col) {
  Path p;
  p.polygon(pts);
  // The points are copied out here, because the jittered path is a temporary that is gone after
  // this statement.
  const auto j = p.jittered(1.0, seed).contours()[0];
  c.polyline(j, w, col, closed);
  // A second, thinner and fainter pass with its own jitter strays from the first, like a line gone
  // over twice. The step of 50 keeps its seed apart from the small seeds the doodles below hand
  // out.
  c.polyline(p.jittered(1.3, seed + 50).contours()[0], w * 0.55, Fill(col, 0.6), closed);
}

// Angles are in radians, and since y grows downwards an arc from pi to 2 pi is the upper half.
// Both ends are included, so n points make n - 1 steps: a full circle repeats its first point at
// the end, and n must not be 1, which would divide by zero.
std::vector<Pt> circlePts(double cx, double cy, double r, int n = 28, double a0 = 0, double a1 = 2 * kPi) {
  std::vector<Pt> pts;
  for (int i = 0; i < n; ++i) {
    const double a = a0 + (a1 - a0) * i / (n - 1);
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

void doodleFace(Canvas& c, double cx, double cy, double r, Rgb col, std::uint32_t seed) {
  doodleLine(c, circlePts(cx, cy, r), 3, seed, true, col);
  c.fillCircle(cx - r * 0.35, cy - r * 0.2, r * 0.09, col);
  c.fillCircle(cx + r * 0.35, cy - r * 0.2, r * 0.09, col);
  // Angles from 0.5 to pi - 0.5 run along the lower side of the circle, which gives a smile with
  // its ends lifted.
  doodleLine(c, circlePts(cx, cy + r * 0.05, r * 0.55, 12, 0.5, kPi - 0.5), 3, seed + 1, false, col);
}

void doodleStar(Canvas& c, double cx, double cy, double r, Rgb col, std::uint32_t seed) {
  std::vector<Pt> pts;
  for (int i = 0; i < 10; ++i) {
    // The start at -pi / 2 puts the first tip straight up; tips and notches then alternate every
    // 36 degrees, the notches at 0.42 of the radius.
    const double a = -kPi / 2 + i * kPi / 5;
    const double rr = i % 2 ? r * 0.42 : r;
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  doodleLine(c, pts, 3, seed, true, col);
}

void doodleSun(Canvas& c, double cx, double cy, double r, Rgb col, std::uint32_t seed) {
  doodleLine(c, circlePts(cx, cy, r * 0.45), 3, seed, true, col);
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * kPi / 9;
    doodleLine(c, {{cx + r * 0.6 * std::cos(a), cy + r * 0.6 * std::sin(a)}, {cx + r * std::cos(a), cy + r * std::sin(a)}},
               3, seed + i, false, col);
  }
}

// Here r is the reach from the centre: the horns go 0.9 r sideways and 0.8 r up, and the beard
// ends r below. At 46 around (64, 60) the head spans about 23 to 106 down a picture 128 high.
void doodleGoatHead(Canvas& c, double cx, double cy, double r, Rgb col, std::uint32_t seed) {
  doodleLine(c, {{cx - r * 0.5, cy - r * 0.3}, {cx + r * 0.5, cy - r * 0.3}, {cx + r * 0.3, cy + r * 0.5},
                 {cx, cy + r * 0.75}, {cx - r * 0.3, cy + r * 0.5}},
             3, seed, true, col);
  doodleLine(c, {{cx - r * 0.35, cy - r * 0.3}, {cx - r * 0.6, cy - r * 0.8}, {cx - r * 0.9, cy - r * 0.7}}, 3, seed + 1,
             false, col);
  doodleLine(c, {{cx + r * 0.35, cy - r * 0.3}, {cx + r * 0.6, cy - r * 0.8}, {cx + r * 0.9, cy - r * 0.7}}, 3, seed + 2,
             false, col);
  c.fillCircle(cx - r * 0.2, cy, r * 0.07, col);
  c.fillCircle(cx + r * 0.2, cy, r * 0.07, col);
  doodleLine(c, {{cx - r * 0.1, cy + r * 0.75}, {cx, cy + r}, {cx + r * 0.1, cy + r * 0.75}}, 2.6, seed + 3, false, col);
}

void doodleFlower(Canvas& c, double cx, double cy, double r, Rgb col, std::uint32_t seed) {
  doodleLine(c, {{cx, cy + r}, {cx + r * 0.05, cy + r * 0.3}, {cx, cy - r * 0.2}}, 3, seed, false, col);
  doodleLine(c, {{cx, cy + r * 0.6}, {cx + r * 0.4, cy + r * 0.35}, {cx + r * 0.1, cy + r * 0.55}}, 2.6, seed + 1, true, col);
  // The blossom is centred 0.45 r above the middle, so that petals and stem together fill about
  // the same distance above and below cy.
  doodleLine(c, circlePts(cx, cy - r * 0.45, r * 0.18, 12), 3, seed + 2, true, col);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    doodleLine(c, circlePts(cx + r * 0.36 * std::cos(a), cy - r * 0.45 + r * 0.36 * std::sin(a), r * 0.16, 10), 2.6,
               seed + 3 + i, true, col);
  }
}

void doodleSpiral(Canvas& c, double cx, double cy, double r, Rgb col, std::uint32_t seed) {
  std::vector<Pt> pts;
  for (int i = 0; i < 60; ++i) {
    const double t = i / 59.0;
    // The spiral makes 3.2 turns while its radius grows evenly from 0 to r. The 59 steps are about
    // 20 degrees each, fine enough to look round.
    const double a = t * 3.2 * 2 * kPi;
    pts.push_back({cx + r * t * std::cos(a), cy + r * t * std::sin(a)});
  }
  doodleLine(c, pts, 3, seed, false, col);
}

void doodleCloud(Canvas& c, double cx, double cy, double r, Rgb col, std::uint32_t seed) {
  std::vector<Pt> pts;
  for (int i = 0; i < 5; ++i) {
    // Five upper half circles, each running left to right, with centres 0.3 r apart and the odd
    // ones raised. The two points added afterwards go right then left, so the closing line returns
    // along the flat bottom.
    const auto arcPts = circlePts(cx - r * 0.6 + i * r * 0.3, cy - (i % 2) * r * 0.15, r * 0.3, 8, kPi, 2 * kPi);
    pts.insert(pts.end(), arcPts.begin(), arcPts.end());
  }
  pts.push_back({cx + r * 0.7, cy + r * 0.25});
  pts.push_back({cx - r * 0.9, cy + r * 0.25});
  doodleLine(c, pts, 3, seed, true, col);
}

// ------------------------------------------------------- pixel city scenery

void paintRollingHills(Image& img, int) {
  const int gw = img.width / 4, gh = img.height / 4;
  Image small(gw, gh);
  Canvas c(small);
  for (int x = 0; x < gw; ++x) {
    const double t = 2 * kPi * x / gw;  // one period per tile
    // Both waves complete whole cycles over the tile, so the right edge joins the left edge of the
    // next copy. The ridge stays between rows 7 and 25, leaving room above it for the tufts.
    const int top = static_cast<int>(16 + 6 * std::sin(t) + 3 * std::sin(2 * t + 1));
    for (int y = top; y < gh; ++y) {
      // a moonlit ridge fading into the night
      const double depth = std::min(1.0, (y - top) / 26.0);
      // The topmost cell of each column gets the bright rim; below it the depth grows to 1 over 26
      // rows and then stays there.
      Rgb col = y - top < 1 ? 0x4E8C8A : mix(0x2E5A62, 0x1C1838, depth);
      if (hash01(x, y, 31) > 0.94 && y - top > 2) col = shade(col, 0.1);
      c.pixelRect(x, y, 1, 1, col);
    }
    if (hash01(x, 0, 32) > 0.8) c.pixelRect(x, top - 1, 1, 1, 0x5FA8A0);
  }
  // lit windows of far-off houses on the slopes
  for (int i = 0; i < 9; ++i) {
    const int x = static_cast<int>(hash01(i, 7, 33) * (gw - 4)) + 2;
    const double t = 2 * kPi * x / gw;
    // The ridge formula is repeated from above to find the slope under the house. Keep the two
    // alike, or windows may light up in the sky.
    const int top = static_cast<int>(16 + 6 * std::sin(t) + 3 * std::sin(2 * t + 1));
    // Windows lie 4 to 17 rows below the ridge, so at the lowest ridge they reach row 42 of 64 and
    // stay on the hill.
    const int y = top + 4 + static_cast<int>(hash01(i, 8, 33) * 14);
    c.pixelRect(x, y, 1, 1, hash01(i, 9, 33) > 0.5 ? 0xFFD36A : 0xFF9AD8);
  }
  // The enlarged copy replaces the whole image, so it keeps its registered size only if both sides
  // divide by 4. A width of 402 would come back as 400. The house and the tree depend on this as
  // well.
  img = scaleNearest(small, 4);
}

void paintHouse(Image& img, int) {
  const int gw = img.width / 4, gh = img.height / 4;  // 48 x 64
  Image small(gw, gh);
  Canvas c(small);
  const int left = 4, right = gw - 4, roof = 12;
  c.pixelRect(left - 1, roof - 1, right - left + 2, gh - roof + 1, 0x120E1E);  // outline
  for (int y = roof; y < gh; ++y)
    for (int x = left; x < right; ++x) {
      // Every fourth row is mortar, and the upright joints come every 7 cells, moved 3 to the left
      // with each course: at x = 5, 12, 19 in rows 12 to 15, then at 9, 16, 23 in the next.
      Rgb col = (y % 4 == 0 || (x + (y / 4) * 3) % 7 == 0) ? 0x4A2E4E : 0x5E3A5E;  // bricks
      if (x == left) col = 0x74507A;
      c.pixelRect(x, y, 1, 1, col);
    }
  // roof ledge, water tank and antenna
  c.pixelRect(left - 2, roof - 2, right - left + 4, 2, 0x2A2038);
  c.pixelRect(right - 14, roof - 9, 8, 7, 0x3E3A52);
  c.pixelRect(right - 15, roof - 10, 10, 1, 0x2A2038);
  c.pixelRect(right - 13, roof - 2, 1, 2, 0x2A2038);
  c.pixelRect(right - 8, roof - 2, 1, 2, 0x2A2038);
  // The mast's length follows the roof: it starts at row 1 and ends at row 9, just above the ledge
  // at row 10, leaving row 0 for the red light.
  c.pixelRect(left + 6, 1, 1, roof - 3, 0x8C8FA3);
  c.pixelRect(left + 6, 0, 1, 1, 0xFF4B6E);
  // windows, some lit
  for (int wy = roof + 4; wy < gh - 12; wy += 7)
    for (int wx = left + 3; wx < right - 4; wx += 7) {
      const bool lit = hash01(wx, wy, 17) > 0.35;
      c.pixelRect(wx - 1, wy - 1, 6, 6, 0x1A1426);
      c.pixelRect(wx, wy, 4, 4, lit ? 0xFFD36A : 0x2E3A5E);
      if (lit) {
        c.pixelRect(wx, wy, 4, 1, 0xFFF1B8);
        c.pixelRect(wx + 2, wy, 1, 4, 0xE0A848);
      }
    }
  // door and a neon sign
  c.pixelRect(gw / 2 - 4, gh - 11, 8, 11, 0x1A1426);
  c.pixelRect(gw / 2 - 3, gh - 10, 6, 10, 0x3B2A52);
  c.pixelRect(gw / 2 + 1, gh - 5, 1, 1, 0xFFD36A);
  // The sign has to come after the windows, since it lies over the two left ones of the row
  // starting at 44. The door likewise covers part of the lowest row.
  c.pixelRect(left + 2, gh - 20, 12, 5, 0x1A1426);
  c.pixelRect(left + 3, gh - 19, 10, 3, 0xFF5AD8);
  c.pixelRect(left + 4, gh - 18, 8, 1, 0xFFC2F1);
  img = scaleNearest(small, 4);
}

void paintCityTree(Image& img, int) {
  const int gw = img.width / 4, gh = img.height / 4;  // 24 x 40
  Image small(gw, gh);
  Canvas c(small);
  c.pixelRect(gw / 2 - 2, gh - 14, 4, 14, 0x120E1E);
  c.pixelRect(gw / 2 - 1, gh - 14, 2, 14, 0x5A3A2E);
  c.pixelRect(gw / 2 - 1, gh - 14, 1, 14, 0x7A5240);
  // Listed from the lowest tier to the top, so that where tiers overlap the upper one is painted
  // over the lower.
  const int layers[][3] = {{22, 10, 11}, {15, 8, 9}, {9, 6, 7}, {4, 4, 4}};  // y, half width, height
  for (const auto& l : layers) {
    for (int y = l[0]; y < l[0] + l[2]; ++y) {
      // Whole-number steps widen the tier row by row. The lowest tier starts with a half width of
      // 10 * 2 / 12 + 1 = 2 and ends with 11; with the edge cells that last row runs from column 0
      // to 23, exactly the 24 of the grid.
      const int half = l[1] * (y - l[0] + 2) / (l[2] + 1) + 1;
      for (int x = gw / 2 - half - 1; x <= gw / 2 + half; ++x) {
        const bool edge = x == gw / 2 - half - 1 || x == gw / 2 + half;
        Rgb col = edge ? 0x0E1E1E : (x < gw / 2 ? 0x2F7A5A : 0x1F5A48);
        if (!edge && hash01(x, y, 5) > 0.85) col = 0x48A078;
        c.pixelRect(x, y, 1, 1, col);
      }
    }
  }
  // a few fairy lights
  for (const auto& p : {std::pair{9, 19}, std::pair{14, 27}, std::pair{7, 30}, std::pair{12, 12}})
    c.pixelRect(p.first, p.second, 1, 1, 0xFFE066);
  img = scaleNearest(small, 4);
}

// ----------------------------------------------------------------- versus

void paintFlippedReduced(Image& img, Env env, int variant) {
  paintLand(img, env, variant, 0);
  // Turning over the finished piece means the top row follows any change to the ordinary track by
  // itself.
  mirrorY(img);
}

void paintRulesPicture(Canvas& c, int) {
  const double W = kScreenW, H = kScreenH;
  // Dark enough that nothing of the game behind shows round the card's corners.
  c.fillRect(0, 0, W, H, Fill(0x0E1830, 0.93));
  c.fillRoundRect(46, 16, W - 92, H - 32, 36, Fill(0x000000, 0.3));
  c.fillRoundRect(40, 10, W - 80, H - 30, 36, kInk);
  // Set 6 pixels inside the ink card on all four sides, which leaves an even dark border.
  c.fillRoundRect(46, 16, W - 92, H - 42, 32, Fill::linear(0, 16, 0, H, 0x2D5DA8, 0x1B3A73));
  // text band at the top is left plain for the intro text
  c.fillRoundRect(70, 24, W - 140, 150, 24, Fill(0x000000, 0.18));
  // the two tracks: the top one seen from the far side
  // Both strips are cut to the card's inside, so they stop at its border.
  constexpr int kInsideLeft = 48, kInsideWidth = static_cast<int>(kScreenW) - 2 * kInsideLeft;
  // Nothing of them lands outside their rows.
  constexpr int kTopStrip = 190, kBottomStrip = static_cast<int>(kScreenH) - 120, kStripHeight = 56;
  // Building the strips means painting ten pieces of track, so it is skipped when the rows being
  // painted touch neither strip.
  if (paintsRows(c.image(), kTopStrip, kTopStrip + kStripHeight) ||
      paintsRows(c.image(), kBottomStrip, kBottomStrip + kStripHeight)) {
    Image land(128, kStripHeight), topStrip(kInsideWidth, kStripHeight), bottomStrip(kInsideWidth, kStripHeight);
    for (int i = 0; i < 10; ++i) {
      paintLand(land, Env::Default, i % 2, 0);
      Image top = land;
      // The mirroring works in place, so it is done on a copy; the upright piece is still needed
      // for the bottom strip.
      mirrorY(top);
      // The first piece starts at -22 and the last ends at 1258, beyond the strip's width of 1184.
      // The strip's own edges cut both; placed straight on the picture they would run over the
      // card's border.
      compose(topStrip, top, 90 + i * 128 - 64 - kInsideLeft, 0);
      compose(bottomStrip, land, 90 + i * 128 - 64 - kInsideLeft, 0);
    }
    compose(c.image(), topStrip, kInsideLeft, kTopStrip);
    compose(c.image(), bottomStrip, kInsideLeft, kBottomStrip);
  }
  // a bottom goat leaping into a bee
  GoatPose jump = goatJumpPose(1);
  // The 192 is 1.5 times a goat 128 high, so its feet would rest on the bottom strip's upper edge
  // at 600; the further 80 lifts it into the jump.
  drawGoat(c, jump, GoatLook::white(), 1.5, 220, H - 120 - 192 - 80);
  drawTwinkle(c, 390, 352, 40, Fill(0xFFF3A0, 0.95));
  drawBee(c, 400, 350, 1.3, 1);
  // the bee's flight onto the other track
  std::vector<Pt> path = smoothCurve({{430, 330}, {560, 250}, {700, 236}, {820, 248}}, 10);
  // Drawing one stretch out of every three gives a dashed line. Testing i + 1 against the size,
  // not i against size - 1, also holds for an empty path, where the unsigned size would wrap
  // round.
  for (size_t i = 0; i + 1 < path.size(); i += 3)
    c.line(path[i].x, path[i].y, path[i + 1].x, path[i + 1].y, 7, Fill(0xFFFFFF, 0.85));
  c.fillPolygon({{836, 250}, {806, 232}, {810, 264}}, Fill(0xFFFFFF, 0.9));
  // the knocked bee lying on the top track, and a top goat hitting it
  c.save();
  // Moving first and then turning spins the bee about its own centre, so it ends up on its back at
  // this spot.
  c.translate(880, 262);
  c.rotate(180);
  drawBee(c, 0, 0, 1.0, 0);
  c.restore();
  c.save();
  c.translate(1050, 246);
  // The negative height flips the goat about the origin, which is the middle of its feet because
  // it is drawn from (-64, -128). The feet thus meet the top strip's lower edge at 190 + 56 = 246
  // and the body hangs below.
  c.scale(1.2, -1.2);
  drawGoat(c, goatWalkPose(2), GoatLook::white(), 1, -64, -128);
  c.restore();
  // a broken heart next to it
  drawHeart(c, 1160, 420, 34, kInk);
  drawHeart(c, 1160, 420, 29, Fill::radial(1150, 408, 40, 0xFF8A9A, 0xE0283C));
  // The crack takes the darker blue of the card's gradient, so it looks like a gap in the heart.
  c.polyline({{1160, 392}, {1152, 410}, {1166, 424}, {1156, 446}}, 6, 0x1B3A73);
}

}  // namespace

// Painters come in two forms: paint hands over a canvas to draw on, while paintImage hands over
// the image itself, for painters that write pixels, mirror the picture or replace it with an
// enlarged one.
void addSceneryAndVersusSprites(Catalogue& c) {
  // Sky pictures of the environment layers.
  c.addSprite(sprite("bg_Default_Sky", kScreenW, kScreenH).noBox().paint(paintDefaultSky));
  c.addSprite(sprite("bg_Sketchy_Paper", kScreenW, kScreenH).noBox().paint(paintSketchyPaper));
  c.addSprite(sprite("bg_PixelCity_Sky", kScreenW, kScreenH).noBox().paintImage(paintPixelCitySky));

  // Default: far hills, a middle tree, near clouds.
  const char* far[] = {"spr_DefaultBackgroundC_A", "spr_DefaultBackgroundC_B", "spr_DefaultBackgroundC_C"};
  // k is captured by value, so each sprite keeps its own kind: 0 the hill with trees, 1 the
  // mountain, 2 the windmill.
  for (int k = 0; k < 3; ++k)
    c.addSprite(sprite(far[k], 400, 256).paint([k](Canvas& cv, int) { paintFarDefault(cv, k); }));
  c.addSprite(sprite("spr_DefaultBackgroundA", 256, 256).paint(paintTree));
  c.addSprite(sprite("spr_DefaultBackgroundB", 220, 120).paint([](Canvas& cv, int) {
    drawCloud(cv, 6, 6, 208, 108, 41);
  }));

  // Sketchy: pencil doodles, turned and scaled by the scenery, so centred.
  c.addSprite(sprite("spr_Sketchy_Background_C", 160, 160).centred().frames(3).paint([](Canvas& cv, int f) {
    // The first two frames carry their own pencil grey, while the third is white and takes its
    // colour wholly from the tint.
    if (f == 0) doodleFace(cv, 80, 80, 56, 0x4A4B58, 3);
    if (f == 1) doodleStar(cv, 80, 82, 62, 0x4A4B58, 4);
    if (f == 2) doodleSun(cv, 80, 80, 66, 0xFFFFFF, 5);
  }));
  c.addSprite(sprite("spr_Sketchy_Background_B_v3", 128, 128).centred().frames(2).paint([](Canvas& cv, int f) {
    if (f == 0) doodleFace(cv, 64, 64, 44, 0xFFFFFF, 6);
    if (f == 1) doodleGoatHead(cv, 64, 60, 46, 0xFFFFFF, 7);
  }));
  c.addSprite(sprite("spr_Sketchy_Background_Bv4", 128, 128).centred().frames(2).paint([](Canvas& cv, int f) {
    if (f == 0) doodleStar(cv, 64, 66, 44, 0xFFFFFF, 8);
    if (f == 1) doodleFlower(cv, 64, 64, 52, 0xFFFFFF, 9);
  }));
  c.addSprite(sprite("spr_Sketchy_Background_B_v2", 128, 128).centred().frames(2).paint([](Canvas& cv, int f) {
    if (f == 0) doodleCloud(cv, 64, 64, 48, 0xFFFFFF, 10);
    if (f == 1) doodleSpiral(cv, 64, 64, 46, 0xFFFFFF, 11);
  }));

  // PixelCity: rolling hills (tiles every 400), houses, trees.
  c.addSprite(sprite("spr_RollingHills_PixelCity", 400, 256).paintImage(paintRollingHills));
  c.addSprite(sprite("spr_House", 192, 256).paintImage(paintHouse));
  c.addSprite(sprite("spr_PixelCity_Tree", 96, 160).paintImage(paintCityTree));

  // Versus: the bee (facing left; the game mirrors it), the top-row pieces
  // (the reduced pieces turned over) and the rules picture.
  c.addSprite(sprite("spr_BeeFlying", 64, 64).centred().frames(4).speed(0.5).box(8, 10, 56, 56).paint(
      [](Canvas& cv, int f) { drawBee(cv, 34, 36, 0.95, f); }));
  struct Flipped {
    const char* name;
    Env env;
    int variant;
  };
  for (const Flipped& f : {Flipped{"spr_Rev_Land01_A_4sTopRow", Env::Default, 0},
                           Flipped{"spr_Rev_Land01_B_4sTopRow", Env::Default, 1},
                           Flipped{"spr_Sketchy_Land01_A_4sInvert", Env::Sketchy, 0},
                           Flipped{"spr_Sketchy_Land01_B_4sInvert", Env::Sketchy, 1},
                           Flipped{"spr_PixelCity_RoadA_4sInvert", Env::PixelCity, 0},
                           Flipped{"spr_PixelCity_RoadB_4sInvert", Env::PixelCity, 1}}) {
    // f is copied into the painter, because the table it refers to is a temporary that ends with
    // the loop. The name pointer stays valid since it points to a string literal.
    c.addSprite(sprite(f.name, 128, 56).paintImage([f](Image& img, int) { paintFlippedReduced(img, f.env, f.variant); }));
  }
  c.addSprite(sprite("spr_HeadButt_InfoGraphic", kScreenW, kScreenH).noBox().paint(paintRulesPicture));
}

}  // namespace assets
