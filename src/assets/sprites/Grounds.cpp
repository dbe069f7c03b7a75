// Track pieces of the three environments. Every land piece tiles with every
// other at its left and right edges: the surface line, the layers and all
// wavy details repeat every 128 pixels.
#include <algorithm>
#include <cmath>

#include "assets/sprites/Art.h"

namespace assets::art {

namespace {

// Paints land and hole pieces for three environments into an image supplied by the caller.
// paintLand and paintHole clear the image and pass a canvas to the painter for the chosen
// environment. Each hole painter first runs its own land painter with holeMiddle set, which leaves
// out details in the middle, and then paints the pit over it. Vertical sizes follow the image
// height, with 112 as full size, while the width is taken to be 128. Edges join because the
// surface curves complete whole waves across that width; a new wavy detail has to do the same.
constexpr double kPi = 3.14159265358979323846;
constexpr double kW = 128;

// The surface line of the default ground: the same at x = 0 and x = 128.
double grassTop(double x, double h) {
  const double k = h / 112;
  return k * (7 + 1.6 * std::sin(2 * kPi * x / kW * 2 + 0.6) + 0.9 * std::sin(2 * kPi * x / kW * 5 + 1.3));
}

// ----------------------------------------------------------------- default

void defaultLand(Canvas& c, int variant, int frame, bool holeMiddle) {
  const double h = c.height();
  const double k = h / 112;
  const double grassH = 22 * k;
  // A quarter turn for each frame, so the sway repeats after four frames.
  const double ph = frame * kPi / 2;
  // soil
  std::vector<Pt> soil;
  for (int i = 0; i <= 64; ++i) {
    const double x = kW * i / 64;
    // The soil begins where the grass band is thinnest, so no gap opens between them.
    soil.push_back({x, grassTop(x, h) + grassH * 0.55});
  }
  // The two bottom corners close the surface line into a fillable shape.
  soil.push_back({kW, h});
  soil.push_back({0, h});
  c.fillPolygon(soil, Fill::linear(0, grassH, 0, h, {{0, 0xA86E3C}, {0.55, 0x8A5630}, {1, 0x643A20}}));
  // soil layers
  for (int band = 0; band < 2; ++band) {
    std::vector<Pt> line;
    const double y0 = grassH + (28 + band * 30) * k;
    for (int i = 0; i <= 32; ++i) {
      const double x = kW * i / 32;
      // The bands carry 2 and 3 whole waves, so each layer meets itself at the tile edge.
      line.push_back({x, y0 + 2.5 * k * std::sin(2 * kPi * x / kW * (2 + band) + band)});
    }
    c.polyline(line, 2.2 * k + 0.6, Fill(0x5A331B, 0.35));
  }
  // pebbles (kept clear of the edges so the tiles join)
  PaintRng r(variant ? 0xB0B5u : 0xA0A5u);
  const int pebbles = variant ? 7 : 5;
  for (int i = 0; i < pebbles; ++i) {
    const double px = r.real(12, kW - 12), py = r.real(grassH + 10 * k, h - 6 * k);
    const double rx = r.real(3, 6.5) * std::max(0.7, k), ry = rx * r.real(0.55, 0.8);
    // The skip comes before the colour is drawn from the generator. After the first skipped pebble
    // the hole piece therefore follows a different random sequence from the plain land of variant
    // 0.
    if (holeMiddle && px > 14 && px < 114) continue;
    const Rgb col = r.whole(0, 1) ? 0xC9B79F : 0xB39B82;
    c.fillEllipse(px, py, rx + 1.2, ry + 1.2, Fill(0x3D2414, 0.8));
    c.fillEllipse(px, py, rx, ry, Fill::radial(px - rx * 0.4, py - ry * 0.5, rx * 1.6, shade(col, 0.3), col));
  }
  // roots and speckles
  for (int i = 0; i < 26; ++i) {
    const double px = r.real(2, kW - 2), py = r.real(grassH + 4 * k, h - 2);
    if (holeMiddle && px > 14 && px < 114) continue;
    c.fillCircle(px, py, r.real(0.6, 1.3), Fill(r.whole(0, 1) ? 0x4E2C17 : 0xC08A58, 0.55));
  }
  if (variant == 1 && !holeMiddle) {
    Path root;
    root.moveTo(70, grassH + 2).quadTo(74, grassH + 12 * k, 66, grassH + 20 * k).quadTo(62, grassH + 26 * k, 64, grassH + 32 * k);
    c.strokePath(root, 1.6, Fill(0x5A331B, 0.7));
  }
  // grass band with a scalloped lower edge and a dark top line
  std::vector<Pt> grass;
  for (int i = 0; i <= 64; ++i) {
    const double x = kW * i / 64;
    grass.push_back({x, grassTop(x, h)});
  }
  // Runs from right to left so that the lower edge continues from the end of the upper one and the
  // outline does not cross itself.
  for (int i = 64; i >= 0; --i) {
    const double x = kW * i / 64;
    // Eight full waves under fabs make 16 scallops of 8 pixels each, with zero depth at both tile
    // edges.
    const double scallop = std::fabs(std::sin(2 * kPi * x / kW * 8)) * 5 * k;
    grass.push_back({x, grassTop(x, h) + grassH * 0.55 + scallop});
  }
  c.fillPolygon(grass, Fill::linear(0, 0, 0, grassH, {{0, 0x9BE35A}, {0.5, 0x6CC441}, {1, 0x3F9A34}}));
  // shadow under the grass
  std::vector<Pt> shadowLine;
  for (int i = 0; i <= 64; ++i) {
    const double x = kW * i / 64;
    // Repeats the lower edge of the grass and drops it by 1.5; the two formulas have to change
    // together.
    shadowLine.push_back({x, grassTop(x, h) + grassH * 0.55 + std::fabs(std::sin(2 * kPi * x / kW * 8)) * 5 * k + 1.5});
  }
  c.polyline(shadowLine, 3 * k + 0.5, Fill(0x3A2010, 0.35));
  // blades along the top, swaying with the frame
  for (int i = 0; i < 32; ++i) {
    // Blades stand 4 pixels apart with a fixed offset of up to 0.8 either way. Blade 0 is at 2 -
    // 0.8 = 1.2 and blade 1 at exactly 6.
    const double x = (i + 0.5) * kW / 32 + ((i * 37) % 5 - 2) * 0.4;
    const double base = grassTop(x, h) + 2.5 * k;
    const double tall = (4 + (i * 53 % 7) * 0.7) * std::max(0.75, k);
    // Three whole waves across the tile keep the sway continuous from one piece to the next,
    // provided both show the same frame.
    const double sway = 1.6 * std::sin(ph + 2 * kPi * x / kW * 3);
    for (double wrap : {-kW, 0.0, kW})  // blades near an edge show on the neighbour piece too
      c.fillPolygon({{x + wrap - 2.2, base}, {x + wrap + sway, base - tall}, {x + wrap + 2.2, base}},
                    (i % 3) ? Fill(0x7ED24B) : Fill(0xA8EC6A));
  }
  std::vector<Pt> top;
  for (int i = 0; i <= 64; ++i) {
    const double x = kW * i / 64;
    top.push_back({x, grassTop(x, h) + 1});
  }
  c.polyline(top, 1.8, Fill(0x2F6B24, 0.6));
  // shimmer: a light glint running along the grass
  for (int i = 0; i < 4; ++i) {
    // Glints are 32 pixels apart and move 8 per frame, so after four frames each has reached the
    // next one's place and the loop closes. The fmod brings positions past the right edge back in:
    // 96 + 24 + 14 = 134 becomes 6.
    const double x = std::fmod(i * 32 + frame * 8 + (variant ? 14 : 0), kW);
    const double y = grassTop(x, h) + grassH * 0.22;
    c.fillEllipse(x, y, 6, 1.5 * std::max(0.7, k), Fill(0xE8FFB8, 0.45));
  }
  // Left out on low pieces, where k is about 0.5.
  if (variant == 1 && !holeMiddle && k > 0.9) {
    // a daisy
    const double fx = 92, fy = grassTop(92, h) - 6;
    c.line(fx, fy, fx - 1, fy + 8, 1.4, 0x3F9A34);
    for (int p = 0; p < 6; ++p) {
      const double a = p * kPi / 3 + ph * 0.1;
      c.fillEllipse(fx + 2.6 * std::cos(a), fy + 2.6 * std::sin(a), 2.2, 1.3, 0xFFFFFF, a * 180 / kPi);
    }
    c.fillCircle(fx, fy, 1.6, 0xFFC83A);
  }
}

void defaultHole(Canvas& c) {
  const double h = c.height();
  const double k = h / 112;
  // Always built on variant 0, frame 0, so the hole piece is a still picture.
  defaultLand(c, 0, 0, true);
  // the pit: a dark mouth from x 14 to 114, narrowing a little, to the bottom edge
  Path pit;
  const double topY = grassTop(14, h) + 2;
  pit.moveTo(14, topY);
  for (int i = 1; i <= 8; ++i) {
    const double t = i / 8.0;
    // The left wall drifts 10 pixels inward on its way down, with a fixed sine wobble of up to
    // 2.5. Halfway, at i = 4, x is 14 + 5 + 2.1, or about 21.1.
    pit.lineTo(14 + 10 * t + 2.5 * std::sin(i * 2.1), topY + (h - topY) * t);
  }
  pit.lineTo(104, h);
  // Climbs back from near the bottom to the mouth, so the outline is traced in one direction
  // before it closes.
  for (int i = 7; i >= 0; --i) {
    const double t = i / 8.0;
    pit.lineTo(114 - 10 * t + 2.5 * std::sin(i * 1.7 + 1), topY + (h - topY) * t);
  }
  pit.close();
  c.fillPath(pit, Fill::linear(0, topY, 0, h, {{0, 0x3A2414}, {0.25, 0x1E120A}, {1, 0x070403}}));
  // inner walls lit a little from above
  Path wallL;
  // A thin translucent sliver laid over the pit, so the dark gradient still shows through it.
  wallL.moveTo(16, topY).cubicTo(28, topY + 4 * k, 22, topY + 20 * k, 24, h).lineTo(31, h).cubicTo(28, topY + 22 * k, 34, topY + 8 * k, 24, topY + 2 * k).close();
  c.fillPath(wallL, Fill(0x6A4124, 0.55));
  Path wallR;
  const double topR = grassTop(112, h) + 2;
  wallR.moveTo(112, topR).cubicTo(100, topR + 4 * k, 106, topR + 20 * k, 104, h).lineTo(98, h).cubicTo(100, topR + 22 * k, 94, topR + 8 * k, 104, topR + 2 * k).close();
  c.fillPath(wallR, Fill(0x4A2C18, 0.55));
  c.polyline(pit.contours()[0], 2.2, Fill(kInk, 0.9), true);
  // grass tufts hanging over the lip
  for (int side = 0; side < 2; ++side) {
    const double lx = side ? 108 : 20, ly = grassTop(lx, h) + 6 * k;
    for (int t = 0; t < 3; ++t) {
      // Tufts step inward from each lip: 20, 23.5 and 27 on the left, 108, 104.5 and 101 on the
      // right.
      const double tx = lx + (side ? -1 : 1) * t * 3.5;
      c.fillPolygon({{tx - 2, ly - 2}, {tx + (side ? -1.5 : 1.5), ly + (5 + t) * std::max(0.7, k)}, {tx + 2, ly - 2}}, 0x4FAE3A);
    }
  }
  // grass lips curling over the edge, and dangling roots
  c.fillEllipse(18, topY + 1, 7, 4 * std::max(0.7, k), Fill(0x6CC441));
  c.fillEllipse(110, topR + 1, 7, 4 * std::max(0.7, k), Fill(0x6CC441));
  Path r1;
  r1.moveTo(26, topY + 8 * k).quadTo(34, topY + 16 * k, 30, topY + 28 * k);
  c.strokePath(r1, 1.5, Fill(0x8A5630, 0.9));
  Path r2;
  r2.moveTo(101, topR + 10 * k).quadTo(94, topR + 18 * k, 99, topR + 30 * k);
  c.strokePath(r2, 1.5, Fill(0x8A5630, 0.9));
  // a faint pair of eyes deep in the dark, for fun
  if (k > 0.9) {
    c.fillEllipse(60, h - 26, 2.2, 1.6, Fill(0xFFE9A0, 0.35));
    c.fillEllipse(68, h - 26, 2.2, 1.6, Fill(0xFFE9A0, 0.35));
  }
}

// ----------------------------------------------------------------- sketchy

constexpr Rgb kGraphite = 0x3B3C48;

// Three whole waves, so both edges match; at height 112 the line runs between y 6.2 and 9.8.
double sketchTop(double x, double h) {
  const double k = h / 112;
  return k * (8 + 1.8 * std::sin(2 * kPi * x / kW * 3 + 0.4));
}

// A hand-drawn line through the points; the wobble fades out at both ends,
// so lines drawn edge to edge meet those of the neighbouring pieces.
void pencil(Canvas& c, const std::vector<Pt>& pts, double w, std::uint32_t seed, double alpha = 0.85) {
  Path p;
  p.moveTo(pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) p.lineTo(pts[i].x, pts[i].y);
  auto pinned = [&](double amount, std::uint32_t sd) {
    auto j = p.jittered(amount, sd).contours()[0];
    const size_t n = j.size();
    for (size_t i = 0; i < n; ++i) {
      const double edge = std::min<double>(i, n - 1 - i);
      // The wobble weight is 0 at an end point, then 1/3, 2/3 and 1 from the third point inward.
      // The end points thus stay exactly where the caller put them.
      const double k = std::min(1.0, edge / 3.0);
      // Pairs jittered points with the originals by index, so the jittered contour must not hold
      // more points than pts.
      j[i].x = pts[i].x + (j[i].x - pts[i].x) * k;
      j[i].y = pts[i].y + (j[i].y - pts[i].y) * k;
    }
    return j;
  };
  c.polyline(pinned(0.7, seed), w, Fill(kGraphite, alpha));
  c.polyline(pinned(0.9, seed + 99), w * 0.6, Fill(kGraphite, alpha * 0.5));
}

void sketchyLand(Canvas& c, int variant, int frame, bool holeMiddle) {
  const double h = c.height();
  const double k = h / 112;
  // Includes the frame, so the hatching and the line wobble are redrawn differently each frame.
  // Frame 1 of variant 1 gives 7 + 131 + 5 = 143.
  const std::uint32_t seed = static_cast<std::uint32_t>(frame * 7 + variant * 131 + 5);
  std::vector<Pt> ground;
  for (int i = 0; i <= 32; ++i) {
    const double x = kW * i / 32;
    ground.push_back({x, sketchTop(x, h)});
  }
  std::vector<Pt> body = ground;
  body.push_back({kW, h});
  body.push_back({0, h});
  c.fillPolygon(body, Fill::linear(0, 0, 0, h, 0xF4EEDD, 0xE6DCC4));
  // hatching: short strokes on a loose grid, wrapped so the tiles join
  PaintRng r(seed);
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 7; ++col) {
      const double x = col * kW / 7 + (row % 2) * 9 + r.real(-2, 2);
      const double y = 18 * k + row * (h - 22 * k) / 6 + r.real(-2, 2);
      // Both random offsets are already drawn at this point, so skipping a cell does not shift the
      // remaining ones.
      if (holeMiddle && x > 8 && x < 120) continue;
      for (int m = 0; m < 4; ++m) {
        const double ox = x + m * 3.2, len = 8 * std::max(0.7, k);
        // Each stroke is drawn three times, one tile width apart. One that runs over the right
        // edge therefore comes back in at the left.
        for (double wrap : {-kW, 0.0, kW}) {
          c.line(ox + wrap, y, ox + wrap + len * 0.5, y + len, 1.0, Fill(kGraphite, 0.2));
        }
      }
    }
  }
  // doodled stones
  PaintRng st(variant ? 77u : 55u);
  for (int i = 0; i < 4; ++i) {
    const double px = st.real(16, kW - 16), py = st.real(28 * k, h - 8 * k);
    if (holeMiddle && px > 12 && px < 116) continue;
    Path s;
    s.smoothClosed({{px - 6, py}, {px - 2, py - 4 * std::max(0.6, k)}, {px + 5, py - 2}, {px + 6, py + 2}, {px, py + 4 * std::max(0.6, k)}});
    c.polyline(s.jittered(0.5, seed + i).contours()[0], 1.4, Fill(kGraphite, 0.8), true);
  }
  // surface line and grass scribbles
  pencil(c, ground, 2.4, seed + 1);
  for (int i = 0; i < 22; ++i) {
    const double x = (i + 0.5) * kW / 22;
    const double y = sketchTop(x, h);
    const double tall = (3.5 + (i * 31 % 4)) * std::max(0.75, k);
    // Leans by -1.2, 0 or 1.2, shifting one step each frame, so the scribbled grass repeats every
    // three frames.
    const double lean = ((i + frame) % 3 - 1) * 1.2;
    for (double wrap : {-kW, 0.0, kW}) {
      c.line(x + wrap, y, x + wrap + lean - 1.2, y - tall, 1.2, Fill(kGraphite, 0.75));
      c.line(x + wrap + 1.5, y, x + wrap + lean + 1.6, y - tall * 0.8, 1.0, Fill(kGraphite, 0.6));
    }
  }
  if (variant == 1 && !holeMiddle) {
    // a tiny doodled flower
    const double fx = 40, fy = sketchTop(40, h) - 7 * std::max(0.75, k);
    c.line(fx, fy, fx, sketchTop(40, h), 1.2, Fill(kGraphite, 0.8));
    c.strokeCircle(fx, fy, 2.4, 1.1, Fill(kGraphite, 0.85));
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * kPi / 5 + frame * 0.2;
      c.strokeCircle(fx + 4.2 * std::cos(a), fy + 4.2 * std::sin(a), 1.8, 1.0, Fill(kGraphite, 0.7));
    }
  }
}

void sketchyHole(Canvas& c) {
  const double h = c.height();
  const double k = h / 112;
  // As with the default hole, variant 0 and frame 0 are fixed, and so are the pit seeds below.
  sketchyLand(c, 0, 0, true);
  // scribbled-in pit
  Path pit;
  const double topL = sketchTop(14, h), topR = sketchTop(114, h);
  pit.moveTo(14, topL).quadTo(26, topL + 10 * k, 24, h).lineTo(104, h).quadTo(102, topR + 10 * k, 114, topR).close();
  c.fillPath(pit.jittered(0.8, 3), Fill(0x2E2F3A, 0.92));
  PaintRng r(11);
  for (int i = 0; i < 38; ++i) {
    const double y = topL + r.real(2, h - topL);
    // Scribbles start between x 22 and 34 and end between 94 and 106, which gives the dark area
    // ragged sides.
    const double xa = 24 + r.real(-2, 10), xb = 104 - r.real(-2, 10);
    c.line(xa, y, xb, y + r.real(-6, 6), 1.3, Fill(0x15151C, 0.55));
  }
  // The outline uses another seed than the fill, so the two do not line up exactly, as in a loose
  // sketch.
  c.polyline(pit.jittered(0.8, 9).contours()[0], 2.2, Fill(kGraphite, 0.95), true);
}

// -------------------------------------------------------------- pixel city

constexpr int kPx = 4;  // one art pixel = 4 image pixels

void cityRoad(Canvas& c, int variant, int frame, bool holeMiddle) {
  // Integer division: a height that is not a multiple of 4 would leave a strip at the bottom
  // unpainted.
  const int rows = c.height() / kPx;  // 28 or 14
  const bool full = rows > 20;
  // Sidewalk slabs fill the rows above curb - 1, the bright edge is row curb - 1, and its shadow
  // is row curb. On a full piece those are rows 0 to 3, 4 and 5.
  const int curb = full ? 5 : 3;
  auto px = [&](int x, int y, Rgb col) { c.pixelRect(x * kPx, y * kPx, kPx, kPx, col); };
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < 32; ++x) {
      Rgb col;
      if (y < curb - 1) {
        // sidewalk slabs
        col = ((x % 8 == 0) || y == 0) ? 0x6E7188 : 0x8E92A8;
        if (y == 0) col = 0xB4B8CC;
      } else if (y == curb - 1) {
        col = 0xD8DBE8;  // curb edge
      } else {
        // Hashed from position and variant but not the frame, so the asphalt grain does not
        // flicker during the animation.
        const double n = hash01(x, y, 0xC17Au + static_cast<unsigned>(variant));
        col = n > 0.86 ? 0x3A3D50 : (n < 0.08 ? 0x24263A : 0x2E3044);
        if (y == curb) col = 0x1C1D2C;  // curb shadow
      }
      px(x, y, col);
    }
  // lane dashes and cat's-eye reflectors that blink in turn
  const int lane = full ? 16 : 8;
  for (int x = 0; x < 32; ++x) {
    // The dash pattern repeats every 16 art pixels, twice per tile. Variant 0 paints columns 0-7
    // and 16-23, and other variants paint the gaps between them.
    const bool dash = variant == 0 ? (x % 16) < 8 : ((x + 8) % 16) < 8;
    if (dash && !(holeMiddle && x > 3 && x < 28)) {
      px(x, lane, 0xF2C94C);
      if (full) px(x, lane + 1, 0xC99A2E);
    }
  }
  for (int i = 0; i < 2; ++i) {
    const int rx = 4 + i * 16 + (variant ? 8 : 0);
    // The hole is drawn with variant 0, whose reflectors sit in columns 4 and 20, so this drops
    // both.
    if (holeMiddle && rx > 3 && rx < 28) continue;
    // Over four frames the first reflector is lit in frames 0 and 1, the second in frames 0 and 3.
    const bool lit = (frame + i) % 4 < 2;
    px(rx, lane - (full ? 2 : 1), lit ? 0xFF5AD8 : 0x7A3670);
  }
  if (full && !holeMiddle) {
    // neon light spilling onto the road, sliding with the frame
    for (int i = 0; i < 3; ++i) {
      const double cx = std::fmod(i * 44 + frame * 5 + variant * 20, 128.0);
      // Uses image pixels rather than art pixels, so this glow is smooth and not bound to the
      // 4-pixel grid.
      c.fillEllipse(cx, (curb + 2) * kPx, 16, 3, Fill(i % 2 ? 0x58E6FF : 0xFF6AD5, 0.16));
    }
    if (variant == 1) {
      // a drain grate
      for (int x = 22; x < 27; ++x) px(x, 22, 0x15161F);
      for (int x = 22; x < 27; x += 2) px(x, 23, 0x15161F);
      for (int x = 22; x < 27; ++x) px(x, 24, 0x15161F);
    }
  }
}

void cityHole(Canvas& c) {
  const int rows = c.height() / kPx;
  const bool full = rows > 20;
  cityRoad(c, 0, 0, true);
  auto px = [&](int x, int y, Rgb col) { c.pixelRect(x * kPx, y * kPx, kPx, kPx, col); };
  // a broken-open pit with jagged edges
  for (int y = 0; y < rows; ++y) {
    const int jag = static_cast<int>(hash01(y, 3, 0x51u) * 2);
    // The top two rows are one art pixel narrower on each side, which leaves a small overhang at
    // the mouth. The jag depends on the row alone, so the edge is the same on each call.
    const int x0 = 5 + jag + (y < 2 ? 1 : 0), x1 = 26 - static_cast<int>(hash01(y, 9, 0x52u) * 2) - (y < 2 ? 1 : 0);
    for (int x = x0; x <= x1; ++x) {
      const double depth = double(y) / rows;
      Rgb col = mix(0x141424, 0x05050A, depth);
      // The first and last column of each row form the rim, so it follows the jagged edge.
      if (x == x0 || x == x1) col = 0x3A3D50;  // broken asphalt rim
      px(x, y, col);
    }
  }
  // hazard stripes on the two edges of the sidewalk
  for (int x : {3, 4, 27, 28})
    for (int y = 0; y < (full ? 4 : 2); ++y) px(x, y, ((x + y) % 2) ? 0xFF9A1F : 0x1B1B22);
  // The pipe and drip use rows 18 to 20, which a 14-row piece does not have.
  if (full) {
    // a pipe crossing the dark
    for (int x = 6; x < 26; ++x) px(x, 18, 0x3E4A5C);
    for (int x = 6; x < 26; ++x) px(x, 19, 0x2A3342);
    px(15, 20, 0x58E6FF);  // a drip of neon water
  }
}

}  // namespace

void paintLand(Image& img, Env env, int variant, int frame) {
  // Clearing comes first because the painters do not cover the area above the ground line in the
  // default and sketchy sets, and translucent strokes would otherwise blend with old pixels.
  std::fill(img.pixels.begin(), img.pixels.end(), 0u);
  Canvas c(img);
  switch (env) {
    case Env::Default: defaultLand(c, variant, frame, false); break;
    case Env::Sketchy: sketchyLand(c, variant, frame, false); break;
    case Env::PixelCity: cityRoad(c, variant, frame, false); break;
  }
}

// Takes no variant or frame, since each environment has a single still hole. The image is cleared
// for the same reason as in paintLand.
void paintHole(Image& img, Env env) {
  std::fill(img.pixels.begin(), img.pixels.end(), 0u);
  Canvas c(img);
  switch (env) {
    case Env::Default: defaultHole(c); break;
    case Env::Sketchy: sketchyHole(c); break;
    case Env::PixelCity: cityHole(c); break;
  }
}

}  // namespace assets::art
