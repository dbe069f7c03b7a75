// Images of Classic mode and the legacy title screen that have no sprite
// name of their own: each is named after its entity type. A few more serve
// only as collision shapes or as the scenes' backdrops.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/Catalogue.h"
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace assets {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kInk = art::kInk;

// Both Classic rows share this ground; pieces follow each other every 85
// units, so its pattern repeats every 85 pixels.
constexpr int kLandW = 100, kLandH = 31;
constexpr int kLandPeriod = 85;

// --- Play area backdrop ----------------------------------------------------
// Painted as the Blitz meadow is: a clear sky, a soft sun, layers of hazy
// hills, and everything near drawn with an ink line and soft shading.

constexpr Rgb kHillInk = 0x56708A;  // the far things' outline, softened by the haze

void paintSky(Canvas& c, double top, double bottom, double width) {
  c.fillRect(0, top, width, bottom - top,
             Fill::linear(0, top, 0, bottom, {{0, 0x4FA3E8}, {0.6, 0x94CFF3}, {1, 0xDFF3FB}}));
}

void paintSun(Canvas& c, double cx, double cy) {
  c.fillCircle(cx, cy, 64, Fill::radial(cx, cy, 64, {{0, 0xFFF7D0, 0.85}, {0.45, 0xFFF2B0, 0.35}, {1, 0xFFF2B0, 0}}));
  for (int i = 0; i < 10; ++i) {
    const double a = i * kPi / 5 + 0.3;
    c.line(cx + 32 * std::cos(a), cy + 32 * std::sin(a), cx + 46 * std::cos(a), cy + 46 * std::sin(a), 4,
           Fill(0xFFF6C8, 0.55));
  }
  c.fillCircle(cx, cy, 24, Fill::radial(cx - 7, cy - 7, 28, 0xFFFDEA, 0xFFE27A));
}

// Two rows of rolling hills along a window row, the nearer one greener.
void paintHills(Canvas& c, double ground, double width, std::uint32_t seed) {
  for (int layer = 0; layer < 2; ++layer) {
    std::vector<Pt> hill;
    const double base = ground - (layer == 0 ? 62 : 34);
    const double ph = seed * 1.7 + layer * 2.3;
    for (int i = 0; i <= 80; ++i) {
      const double x = width * i / 80.0;
      hill.push_back({x, base - 16 * std::sin(x / 120 + ph) - 9 * std::sin(x / 47 + 1 + ph) - 4 * std::sin(x / 19 + ph)});
    }
    hill.push_back({width, ground + 2});
    hill.push_back({0, ground + 2});
    const Rgb top = layer == 0 ? 0xB4DCCB : 0x93CDA3, bottom = layer == 0 ? 0xCBE8DA : 0x7FBF8E;
    c.fillPolygon(hill, Fill::linear(0, base - 30, 0, ground, top, bottom));
  }
}

void paintWindows(Canvas& c, int) {
  paintSky(c, 0, 240, 800);
  paintSky(c, 240, 480, 800);
  // A low sun in each row, far behind everything.
  paintSun(c, 300, 150);
  paintSun(c, 690, 385);
  paintHills(c, 209, 800, 1);
  paintHills(c, 444, 800, 2);
  // Deep earth under the bottom row's ground.
  c.fillRect(0, 470, 800, 10, 0x643A20);
}

// Window bars: wooden beams with an ink edge, a frame round the area and a
// cross between the four windows, nailed where they meet.
void paintWindowFrame(Canvas& c, int) {
  const Rgb wood = 0x9A6235;
  auto bar = [&](double x, double y, double w, double h) {
    const bool across = w > h;
    c.fillRect(x, y, w, h, kInk);
    c.fillRect(x + (across ? 0 : 1.2), y + (across ? 1.2 : 0), w - (across ? 0 : 2.4), h - (across ? 2.4 : 0),
               Fill::linear(x, y, x + (across ? 0 : w), y + (across ? h : 0), shade(wood, 0.3), shade(wood, -0.2)));
  };
  bar(0, 0, 800, 6);
  bar(0, 474, 800, 6);
  bar(0, 0, 6, 480);
  bar(794, 0, 6, 480);
  bar(396, 0, 8, 480);
  bar(0, 237, 800, 7);
  for (double x : {6.0, 404.0}) {
    c.fillRect(x, 6, 390, 3, Fill(0x000000, 0.16));
    c.fillRect(x, 244, 390, 3, Fill(0x000000, 0.16));
  }
  for (Pt n : {Pt{400, 240.5}, Pt{400, 3}, Pt{400, 477}, Pt{3, 240.5}, Pt{797, 240.5}}) {
    c.fillCircle(n.x, n.y, 2.6, kInk);
    c.fillCircle(n.x, n.y, 1.7, 0xC9C2B6);
  }
}

// The bars beside the picture on a wide screen: a carved wooden frame, the
// left one and, mirrored, the right. Painted for bars 40 x 720 screen pixels,
// stretched to whatever width the bars have.
void paintSideFrame(Canvas& c, int) {
  const double w = c.width(), h = c.height();
  const Rgb wood = 0x7A4B2A;
  c.fillRect(0, 0, w, h, Fill::linear(0, 0, w, 0, shade(wood, -0.3), shade(wood, 0.12)));
  // Planks with their grain, nailed at the top.
  PaintRng r(31);
  for (double y = 0; y < h; y += 90) {
    c.fillRect(0, y, w - 8, 2, Fill(kInk, 0.55));
    for (int g = 0; g < 3; ++g) {
      std::vector<Pt> line;
      const double gy = y + 26 + g * 22, ph = r.real(0, 6.28);
      for (int k = 0; k <= 8; ++k) line.push_back({3 + (w - 14) * k / 8.0, gy + 1.2 * std::sin(ph + k * 0.9)});
      c.polyline(line, 1.2, Fill(shade(wood, -0.45), 0.45));
    }
    c.fillCircle(7, y + 9, 2.2, kInk);
    c.fillCircle(7, y + 9, 1.4, 0xC9C2B6);
  }
  // The moulding along the picture's edge.
  c.fillRect(w - 9, 0, 9, h, Fill::linear(w - 9, 0, w, 0, shade(wood, 0.35), shade(wood, -0.3)));
  c.fillRect(w - 10, 0, 1.5, h, kInk);
  c.fillRect(w - 2, 0, 2, h, kInk);
  // Carved stars and hearts down the middle.
  for (int i = 0; i < 8; ++i) {
    const double cx = (w - 9) / 2, cy = 45 + i * 90;
    if (i % 2 == 0) {
      art::drawStar(c, cx, cy, 10, 4.2, kInk);
      art::drawStar(c, cx, cy, 7.6, 3.2, Fill(0xF4C53A, 0.9));
    } else {
      art::drawHeart(c, cx, cy, 9, kInk);
      art::drawHeart(c, cx, cy, 7, Fill::radial(cx - 3, cy - 3, 12, 0xFF8A9A, 0xE0283C));
    }
  }
}

// --- Ground, holes and scenery ---------------------------------------------

// The surface line of the ground: the same at x and x + 85, so pieces join.
double groundTop(double x) {
  const double t = 2 * kPi * x / kLandPeriod;
  return 1.4 + 0.6 * std::sin(t * 2 + 0.6) + 0.4 * std::sin(t * 5 + 1.3);
}

void paintLand(Canvas& c, int) {
  constexpr double kGrass = 10;
  // Soil under a grass band with a scalloped lower edge, as the meadow's.
  std::vector<Pt> soil;
  for (int px = 0; px <= kLandW; ++px) soil.push_back({double(px), groundTop(px) + 4});
  soil.push_back({double(kLandW), kLandH});
  soil.push_back({0, kLandH});
  c.fillPolygon(soil, Fill::linear(0, 4, 0, kLandH, {{0, 0xA86E3C}, {0.55, 0x8A5630}, {1, 0x643A20}}));
  // Pebbles with an ink rim, repeating every period.
  for (int i = 0; i < 4; ++i) {
    const double sx = 12 + i * 21 + 7 * hash01(i, 1, 5);
    for (double off : {0.0, double(kLandPeriod)}) {
      const double x = sx + off;
      if (x > kLandW + 6) continue;
      const double y = 19 + 7 * hash01(i, 2, 5), rx = 3.4, ry = 2.3;
      const Rgb col = i % 2 ? 0xC9B79F : 0xB39B82;
      c.fillEllipse(x, y, rx + 1, ry + 1, Fill(0x3D2414, 0.8));
      c.fillEllipse(x, y, rx, ry, Fill::radial(x - 1.4, y - 1.2, rx * 1.6, shade(col, 0.3), col));
    }
  }
  for (int px = 0; px < kLandW; ++px) {
    const int k = px % kLandPeriod;
    for (int py = 14; py < kLandH; ++py) {
      const double h = hash01(k, py, 17);
      if (h > 0.985) c.blendPixel(px, py, 0x4E2C17, 0.55);
      else if (h < 0.012) c.blendPixel(px, py, 0xC08A58, 0.5);
    }
  }
  std::vector<Pt> grass;
  for (int px = 0; px <= kLandW; ++px) grass.push_back({double(px), groundTop(px)});
  for (int px = kLandW; px >= 0; --px) {
    const double scallop = std::fabs(std::sin(2 * kPi * px / kLandPeriod * 6)) * 2.5;
    grass.push_back({double(px), groundTop(px) + kGrass * 0.45 + scallop});
  }
  c.fillPolygon(grass, Fill::linear(0, 0, 0, kGrass, {{0, 0x9BE35A}, {0.5, 0x6CC441}, {1, 0x3F9A34}}));
  std::vector<Pt> under, top;
  for (int px = 0; px <= kLandW; ++px) {
    under.push_back({double(px), groundTop(px) + kGrass * 0.45 + std::fabs(std::sin(2 * kPi * px / kLandPeriod * 6)) * 2.5 + 1});
    top.push_back({double(px), groundTop(px) + 0.6});
  }
  c.polyline(under, 1.6, Fill(0x3A2010, 0.35));
  // Blades along the top.
  for (int i = 0; i < 24; ++i) {
    const double x = (i + 0.5) * kLandPeriod / 20.0;
    if (x > kLandW + 2) continue;
    const double base = groundTop(x) + 1.5, tall = 2.5 + (i * 53 % 5) * 0.5;
    c.fillPolygon({{x - 1.4, base}, {x + 0.6, base - tall}, {x + 1.4, base}}, (i % 3) ? Fill(0x7ED24B) : Fill(0xA8EC6A));
  }
  c.polyline(top, 1.2, Fill(0x2F6B24, 0.6));
}

// A pit in the ground: its top edge lies on the ground line (row 9).
void paintHole(Canvas& c, int) {
  const double cx = 32, top = 9;
  Path pit;
  pit.moveTo(cx - 25, top).quadTo(cx - 22, top + 8, cx - 20, 40).lineTo(cx + 20, 40).quadTo(cx + 22, top + 8, cx + 25, top).close();
  c.strokePath(pit, 2.4, kInk);
  c.fillPath(pit, Fill::linear(0, top, 0, 40, {{0, 0x3A2414}, {0.3, 0x1E120A}, {1, 0x070403}}));
  c.fillEllipse(cx, top + 1.5, 24, 4.5, 0x140A05);
  // Inner walls lit a little from above.
  c.fillEllipse(cx - 17, top + 14, 3, 10, Fill(0x6A4124, 0.5), 8);
  c.fillEllipse(cx + 17, top + 14, 3, 10, Fill(0x6A4124, 0.4), -8);
  // Crumbling rims with a tuft of grass on each side.
  for (double side : {-1.0, 1.0}) {
    c.fillEllipse(cx + side * 25, top + 1, 5.5, 3.8, kInk);
    c.fillEllipse(cx + side * 25, top + 1, 4.5, 2.9, 0x8A5630);
    c.fillEllipse(cx + side * 26, top - 1.2, 5.6, 2.8, kInk);
    c.fillEllipse(cx + side * 26, top - 1.2, 4.6, 2, 0x6CC441);
  }
}

void paintCloud(Canvas& c, int frame) {
  // The meadow's fluffy clouds, small.
  art::drawCloud(c, 2, 2, 60, 28, frame == 0 ? 5 : 9, 1);
}

// The scenery scrolls slower than the ground: it is far off, so it is pale
// with the haze of the sky in it, and its ink line is soft.
constexpr Rgb kHaze = 0xBFE0F2;
Rgb hazy(Rgb c, double amount = 0.35) { return mix(c, kHaze, amount); }

void paintMountains(Canvas& c, int) {
  // A far range and a near one, lit from the left, snow on the highest peaks.
  std::vector<Pt> far{{0, 120}, {30, 70}, {70, 40}, {105, 75}, {150, 22}, {205, 68}, {245, 45}, {300, 120}};
  c.polyline(far, 2.2, Fill(kHillInk, 0.5), true);
  c.fillPolygon(far, Fill::linear(0, 20, 0, 120, hazy(0x8EA3C0, 0.45), hazy(0xA9B9CE, 0.45)));
  std::vector<Pt> near{{10, 120}, {60, 62}, {95, 88}, {140, 50}, {190, 98}, {230, 72}, {290, 120}};
  c.polyline(near, 2.2, Fill(kHillInk, 0.6), true);
  c.fillPolygon(near, Fill::linear(0, 50, 0, 120, hazy(0x6F86A8), hazy(0x93A7C2)));
  // Shaded right faces.
  c.fillPolygon({{60, 62}, {95, 88}, {80, 120}, {62, 120}}, Fill(0x203048, 0.14));
  c.fillPolygon({{140, 50}, {190, 98}, {170, 120}, {146, 120}}, Fill(0x203048, 0.14));
  c.fillPolygon({{230, 72}, {290, 120}, {240, 120}}, Fill(0x203048, 0.14));
  for (const std::vector<Pt>& cap : {std::vector<Pt>{{150, 22}, {163, 40}, {155, 36}, {147, 42}, {140, 35}},
                                     std::vector<Pt>{{70, 40}, {81, 52}, {73, 50}, {66, 55}, {61, 50}}}) {
    c.polyline(cap, 1.6, Fill(kHillInk, 0.5), true);
    c.fillPolygon(cap, 0xF6F8FB);
  }
}

void paintPyramid1(Canvas& c, int) {
  const double w = 110, h = 62, apex = w / 2;
  c.polyline({{2, h}, {apex, 3}, {w - 2, h}}, 2.2, Fill(kHillInk, 0.55), true);
  c.fillPolygon({{2, h}, {apex, 3}, {w - 2, h}}, Fill::linear(0, 3, 0, h, hazy(0xEBC77A), hazy(0xD9AE62)));
  c.fillPolygon({{apex, 3}, {w - 2, h}, {apex + 8, h}}, hazy(0xB98D45));
  for (int i = 1; i < 6; ++i) {
    const double y = 3 + i * 10;
    const double half = (y - 3) * (apex - 2) / (h - 3);
    c.line(apex - half + 2, y, apex + half - 2, y, 1, Fill(0x8A6430, 0.25));
  }
}

void paintPyramid2(Canvas& c, int) {
  // Stepped, in four tiers, each with an ink edge and a lit top.
  for (int i = 0; i < 4; ++i) {
    const double w = 80 - i * 18, h = 11.5;
    const double x = 2 + i * 9, y = 46 - (i + 1) * h;
    c.fillRect(x - 1, y - 1, w + 2, h + 1, Fill(kHillInk, 0.5));
    c.fillRect(x, y, w, h, Fill::linear(x, 0, x + w, 0, hazy(0xE7C27C), hazy(0xB48A48)));
    c.fillRect(x, y, w, 1.5, Fill(0xFFF0C8, 0.55));
  }
  c.fillRect(35, 34, 12, 12, Fill(kHillInk, 0.5));
  c.fillRect(36, 35, 10, 11, hazy(0x6B4A26));
}

// --- Fruit -------------------------------------------------------------------

void paintFruit(Canvas& c, int frame) {
  const double cx = 20, cy = 21;
  if (frame == 0) {  // apple
    c.fillCircle(cx, cy + 1, 15.5, kInk);
    c.fillCircle(cx - 5, cy + 1, 13, Fill::radial(cx - 9, cy - 5, 22, 0xFF7A66, 0xB81E1E));
    c.fillCircle(cx + 5, cy + 1, 13, Fill::radial(cx - 3, cy - 5, 22, 0xFF7A66, 0xB81E1E));
    c.line(cx, cy - 11, cx + 2, cy - 18, 2.6, 0x5A3A1A);
    c.fillEllipse(cx + 7, cy - 16, 6, 3, 0x3FA535, -25);
    c.fillEllipse(cx - 6, cy - 5, 4, 2.4, Fill(0xFFFFFF, 0.55), -30);
  } else if (frame == 1) {  // pear
    Path p;
    p.smoothClosed({{cx, cy - 17}, {cx + 6, cy - 9}, {cx + 14, cy + 6}, {cx + 8, cy + 16}, {cx - 8, cy + 16},
                    {cx - 14, cy + 6}, {cx - 6, cy - 9}});
    c.strokePath(p, 3, kInk);
    c.fillPath(p, Fill::radial(cx - 5, cy, 24, 0xF0F27A, 0x93AE2E));
    c.line(cx, cy - 16, cx + 1, cy - 21, 2.4, 0x5A3A1A);
    c.fillEllipse(cx - 5, cy + 3, 3, 5, Fill(0xFFFFFF, 0.45), 15);
  } else {  // a pair of cherries
    c.line(cx - 7, cy + 6, cx + 2, cy - 16, 2.2, 0x4A6A1A);
    c.line(cx + 8, cy + 8, cx + 2, cy - 16, 2.2, 0x4A6A1A);
    c.fillEllipse(cx + 7, cy - 15, 6, 3, 0x3FA535, 20);
    for (Pt p : {Pt{cx - 8, cy + 8}, Pt{cx + 8, cy + 10}}) {
      c.fillCircle(p.x, p.y, 9.5, kInk);
      c.fillCircle(p.x, p.y, 8, Fill::radial(p.x - 3, p.y - 3, 12, 0xFF5A6E, 0x9E0E2A));
      c.fillCircle(p.x - 3, p.y - 3, 2.2, Fill(0xFFFFFF, 0.6));
    }
  }
}

// --- Feet: a goat upside down in its hole, only the legs showing -----------

void paintFeet(Image& img, const art::GoatLook& look) {
  // The 128 design, flipped upside down and scaled, hooves up; everything
  // below the ground line (row 40) is inside the hole. A little larger than
  // the goats in their windows, so the kicking legs read at a glance.
  constexpr double kScale = 0.6375;
  constexpr int kGroundRow = 40;
  constexpr double kHoofRow = 17.5;  // the hooves' tips, above the ground line
  constexpr double kHoofLine = 122.5;  // where the design's hooves touch its ground
  Canvas c(img);
  art::GoatPose pose = art::goatStandPose(0);
  pose.groundShadow = false;
  // Kicking, splayed.
  pose.frontNear = {-22, 14};
  pose.frontFar = {8, -10};
  pose.backNear = {22, -14};
  pose.backFar = {-6, 10};
  c.translate(40 - 58 * kScale, kHoofRow + kHoofLine * kScale);
  c.scale(kScale, -kScale);
  art::drawGoat(c, pose, look);
  for (int y = kGroundRow + 2; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) img.pixels[static_cast<size_t>(y * img.width + x)] = 0;
}

// --- Game over -----------------------------------------------------------------

// A paper tag, turned by `angle` degrees (counterclockwise) about its corner.
void paperTag(Canvas& c, double x, double y, double w, double h, double angle) {
  c.save();
  c.translate(x, y);
  c.rotate(-angle);
  c.fillRoundRect(5, 8, w, h, 10, Fill(0x000000, 0.3));
  c.fillRoundRect(-3, -3, w + 6, h + 6, 13, kInk);
  c.fillRoundRect(0, 0, w, h, 10, Fill::linear(0, 0, 0, h, 0xFFF8E4, 0xF0DCAE));
  c.restore();
}

// The game stays in view under a veil, so the goat's feet can be seen in
// their hole; on the game's one dialog the score and the best score sit on
// two cream cards, the score's tilted as its line is.
void paintPauseMenu(Canvas& c, int) {
  c.fillRect(0, 0, 800, 480, Fill(0x10161C, 0.38));
  art::drawDialog(c, 104, 48, 676, 352, 13);
  paperTag(c, 146, 140, 320, 64, 12);
  // Low enough to clear the replay button and its shadow.
  paperTag(c, 406, 302, 330, 50, 0);
  art::drawStar(c, 500, 96, 14, 6, 0xF4C53A);
}

// The button sits right of and below the entity's corner, where its label is.
constexpr double kButtonX = 90, kButtonY = 40, kButtonW = 200, kButtonH = 96;

void paintBigButton(Canvas& c, double w = kButtonW) {
  art::drawButton(c, kButtonX, kButtonY, w, kButtonH, 28, art::ButtonFace::Accent);
}

// --- Legacy title screen ---------------------------------------------------------

void paintMenuSky(Canvas& c, int) {
  c.fillRect(0, 0, 1280, 720, Fill::linear(0, 0, 0, 720, {{0, 0x4E9FDC}, {0.6, 0x9FD3F0}, {1, 0xF6E2AE}}));
  c.fillCircle(1040, 520, 60, Fill::radial(1040, 520, 150, {{0, 0xFFF7D0, 0.95}, {0.4, 0xFFE391, 0.55}, {1, 0xFFE391, 0}}));
  // Far dunes along the horizon.
  std::vector<Pt> dunes{{0, 720}};
  for (int x = 0; x <= 1280; x += 16) dunes.push_back({double(x), 640 + 18 * std::sin(x * 0.006) + 9 * std::sin(x * 0.017 + 1)});
  dunes.push_back({1280, 720});
  c.fillPolygon(dunes, Fill(0xE9C98A, 0.8));
}

// Block letters as strokes in a 0..1 box.
using Stroke = std::vector<Pt>;
std::vector<Stroke> letterStrokes(char ch) {
  switch (ch) {
    case 'V': return {{{0, 0}, {0.42, 1}, {0.84, 0}}};
    case 'E': return {{{0.72, 0}, {0, 0}, {0, 1}, {0.72, 1}}, {{0, 0.5}, {0.55, 0.5}}};
    case 'L': return {{{0, 0}, {0, 1}, {0.7, 1}}};
    case 'M': return {{{0, 1}, {0, 0}, {0.43, 0.62}, {0.86, 0}, {0.86, 1}}};
    case 'R': {
      Stroke bowl{{0, 1}, {0, 0}};
      for (int i = 0; i <= 12; ++i) {
        const double a = -kPi / 2 + kPi * i / 12;
        bowl.push_back({0.42 + 0.3 * std::cos(a), 0.26 + 0.26 * std::sin(a)});
      }
      bowl.push_back({0, 0.52});
      return {bowl, {{0.36, 0.52}, {0.76, 1}}};
    }
    case 'A': return {{{0, 1}, {0.4, 0}, {0.8, 1}}, {{0.16, 0.64}, {0.64, 0.64}}};
    default: return {};
  }
}

void paintLogo(Canvas& c, int) {
  art::drawPlank(c, 20, 40, 560, 130, 0xB9793F, 7);
  const char* word = "VELMORA";
  const double top = 62, height = 86, width = 58, gap = 16;
  double x = 46;
  for (const char* p = word; *p; ++p) {
    std::vector<Stroke> strokes = letterStrokes(*p);
    auto place = [&](const Stroke& s) {
      Stroke out;
      for (Pt q : s) out.push_back({x + q.x * width, top + q.y * height});
      return out;
    };
    if (*p == 'O') {
      c.strokeEllipse(x + width * 0.45, top + height / 2, width * 0.45, height / 2, 21, kInk);
      c.strokeEllipse(x + width * 0.45, top + height / 2, width * 0.45, height / 2, 13,
                      Fill::linear(0, top, 0, top + height, 0xFFF3B0, 0xF0A81E));
    } else {
      for (const Stroke& s : strokes) c.polyline(place(s), 21, kInk);
      for (const Stroke& s : strokes) c.polyline(place(s), 13, Fill::linear(0, top, 0, top + height, 0xFFF3B0, 0xF0A81E));
    }
    x += (*p == 'M' ? width * 1.05 : width * 0.9) + gap;
  }
  art::drawStar(c, 560, 36, 14, 6, 0xF4C53A);
  art::drawTwinkle(c, 30, 160, 10, 0xFFFFFF);
}

void paintTrophy(Canvas& c, int) {
  const Fill gold = Fill::linear(0, 0, 110, 0, {{0, 0xC8901E}, {0.35, 0xFFE27A}, {1, 0xB07A12}});
  // Handles, cup, stem and base; a plate on the cup for the score.
  c.strokeCircle(10, 34, 14, 9, kInk);
  c.strokeCircle(100, 34, 14, 9, kInk);
  c.strokeCircle(10, 34, 14, 5, 0xE2B03A);
  c.strokeCircle(100, 34, 14, 5, 0xE2B03A);
  Path cup;
  cup.moveTo(6, 4).lineTo(104, 4).quadTo(102, 70, 55, 82).quadTo(8, 70, 6, 4).close();
  c.strokePath(cup, 5, kInk);
  c.fillPath(cup, gold);
  c.fillRect(47, 80, 16, 22, gold);
  c.fillRoundRect(26, 100, 58, 12, 4, gold);
  c.fillRoundRect(18, 110, 74, 16, 5, Fill::linear(0, 110, 0, 126, 0x7A4B2A, 0x4E2E18));
  c.fillRoundRect(14, 12, 82, 40, 10, Fill(0xFFF8E0, 0.92));
  c.strokeRoundRect(14, 12, 82, 40, 10, 2, Fill(0xB07A12));
}

void paintBackToMenu(Canvas& c, int) {
  const double cx = 48, cy = 44, r = 38;
  art::drawButtonDisc(c, cx, cy, r, art::ButtonFace::Wood);
  // An arrow pointing back.
  art::drawInkedPolygon(c, {{cx - 20, cy}, {cx - 2, cy - 16}, {cx - 2, cy - 6}, {cx + 18, cy - 6}, {cx + 18, cy + 6},
                            {cx - 2, cy + 6}, {cx - 2, cy + 16}},
                        Fill(0xFFFFFF));
}

}  // namespace

void addClassicEntitySprites(Catalogue& c) {
  // Backdrops of the play area: the four windows and the bars between them.
  c.addSprite(sprite("ClassicWindows", 800, 480).noBox().paint(paintWindows));
  c.addSprite(sprite("ClassicWindowFrame", 800, 480).noBox().paint(paintWindowFrame));
  c.addSprite(sprite("ClassicSideFrame", 40, 720).noBox().paint(paintSideFrame));

  c.addSprite(sprite("Land", kLandW, kLandH).paint(paintLand));
  // A goat on the ground over the pit touches it; one a step up does not.
  c.addSprite(sprite("Hole", 64, 40).origin(32, 9).box(12, 5, 52, 40).paint(paintHole));
  // Invisible; as big as the goats' reach near the top of a jump.
  c.addSprite(sprite("PointCollision", 48, 48).centred().shapeOnly());
  c.addSprite(sprite("Bonus", 40, 40).centred().frames(3).box(4, 4, 36, 36).paint(paintFruit));
  c.addSprite(sprite("Cloud", 64, 32).frames(2).noBox().paint(paintCloud));
  c.addSprite(sprite("Mountains", 300, 120).origin(0, 120).noBox().paint(paintMountains));
  c.addSprite(sprite("Pyramid1", 110, 62).origin(0, 62).noBox().paint(paintPyramid1));
  c.addSprite(sprite("Pyramid2", 84, 46).origin(0, 46).noBox().paint(paintPyramid2));

  // The goats touch things with their body only: not the horns, not the
  // air between the legs' swing.
  c.addSprite(sprite("ClassicGoatMask", 28, 48).origin(14, 48).shapeOnly());
  // Each window receives the presses on its quarter.
  c.addSprite(sprite("ClassicZone", 400, 240).shapeOnly());

  const std::pair<const char*, art::GoatLook> feet[] = {
      {"Goat1Feet", art::GoatLook::white()}, {"Goat2Feet", art::GoatLook::brown()},
      {"Goat3Feet", art::GoatLook::grey()},  {"Goat4Feet", art::GoatLook::ginger()},
      {"GoatGoldFeet", art::GoatLook::gold()},
  };
  for (const auto& [name, look] : feet)
    c.addSprite(sprite(name, 80, 48).origin(40, 0).paintImage([look = look](Image& img, int) { paintFeet(img, look); }));

  c.addSprite(sprite("PauseMenu", 800, 480).noBox().paint(paintPauseMenu));
  const double bx = kButtonX, by = kButtonY, bw = kButtonW, bh = kButtonH;
  c.addSprite(sprite("PlayButton", 300, 150).box(bx, by, bx + bw, by + bh).paint([](Canvas& cv, int) {
    paintBigButton(cv);
  }));

  c.addSprite(sprite("MenuSky", 1280, 720).noBox().paint(paintMenuSky));
  c.addSprite(sprite("Logo", 600, 200).noBox().paint(paintLogo));
  // The start button is a little wider: its label stands at a fixed place
  // and "Tap to Play" would otherwise reach its rim.
  constexpr double kStartW = kButtonW + 30;
  c.addSprite(sprite("StartButton", 330, 150).box(bx, by, bx + kStartW, by + bh).paint([](Canvas& cv, int) {
    paintBigButton(cv, kStartW);
  }));
  c.addSprite(sprite("Trophy", 110, 130).paint(paintTrophy));
  c.addSprite(sprite("BackToMenu", 96, 96).centred().box(6, 4, 90, 88).paint(paintBackToMenu));
}

}  // namespace assets
