// Images of the menus and screens that have no name of their own in the
// game: signs, boards, popups, switches, flags and the screens' backdrops.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace assets {

namespace {

// Draws menu and screen pictures with canvas calls and registers them in the catalogue. The small
// helpers at the top (signs, buttons, discs, ticks, ropes, title letters, hills) are called by the
// painters below, and a painter gets a canvas and a frame number. Painters work from back to
// front, so the order of calls decides what covers what. Outlines are mostly made by drawing a
// shape in ink and then a smaller or thinner one over it in colour. Many painters take their size
// from the canvas, while others use fixed pixel positions that fit the size given at registration.
constexpr Rgb kInk = 0x2B1E18;
constexpr Rgb kWood = 0xB7793F;
constexpr Rgb kWoodLight = 0xD39A5A;
constexpr Rgb kRope = 0xC9A66B;
constexpr Rgb kGold = 0xF2C230;

// ------------------------------------------------------------- shared bits

// A wooden sign: dark rim, planks with seams and grain, a nail in each corner.
void woodSign(Canvas& c, double x, double y, double w, double h, Rgb wood, std::uint32_t seed) {
  // The corner radius shrinks with low signs: a height of 132 gives 16, a height of 40 would give
  // 10. The inner plate uses a radius 3 smaller, so its corners follow the rim.
  const double r = std::min(16.0, h / 4);
  c.fillRoundRect(x, y, w, h, r, Fill(kInk));
  c.fillRoundRect(x + 4, y + 4, w - 8, h - 8, r - 3,
                  Fill::linear(0, y, 0, y + h, shade(wood, 0.18), shade(wood, -0.12)));
  // A sign higher than 120 gets three planks, otherwise two, so the 200 high wide sign has two
  // seams and the 110 high score mode sign has one. Each seam is a dark line with a light one 2
  // below it, which makes it look carved.
  const int planks = h > 120 ? 3 : 2;
  for (int i = 1; i < planks; ++i) {
    const double py = y + h * i / planks;
    c.line(x + 8, py, x + w - 8, py, 2.5, Fill(shade(wood, -0.45), 0.8));
    c.line(x + 8, py + 2, x + w - 8, py + 2, 1.5, Fill(shade(wood, 0.3), 0.5));
  }
  // The grain comes from the caller's seed, and the number of strokes grows with the width: 430 /
  // 18 gives 23. Nails come last so that no grain runs over them.
  PaintRng rng(seed);
  for (int i = 0; i < static_cast<int>(w / 18); ++i) {
    const double gx = x + 14 + rng.real(0, w - 28);
    const double gy = y + 10 + rng.real(0, h - 20);
    c.line(gx, gy, gx + rng.real(14, 40), gy + rng.real(-1.5, 1.5), 1.2, Fill(shade(wood, -0.3), 0.45));
  }
  for (double nx : {x + 14, x + w - 14})
    for (double ny : {y + 14, y + h - 14}) {
      c.fillCircle(nx, ny, 4, Fill(0x5A5A5A));
      c.fillCircle(nx - 1, ny - 1, 1.6, Fill(0xD0D0D0));
    }
}

// Every popup is the game's one dialog.
void panel(Canvas& c, double x, double y, double w, double h) { art::drawDialog(c, x, y, w, h); }

// A push button of the game's one family, rim and shadow inside the box.
void button(Canvas& c, double x, double y, double w, double h, art::ButtonFace face) {
  // The inset of 3 and the height taken off for kButtonShadow leave room for the rim and the
  // shadow within w by h. The corner radius follows the height: 130 high gives (130 - 12) / 3,
  // about 39.
  art::drawButton(c, x + 3, y + 3, w - 9, h - 6 - art::kButtonShadow, (h - 12) / 3, face);
}

// A round control of the same family; switched off, it greys.
void controlDisc(Canvas& c, double cx, double cy, double r, bool off = false) {
  // The disc is 5 smaller than r and sits 2 higher than the centre passed in. The grey veil covers
  // what is already painted, so callers draw the disc first and their white icon after it, and the
  // icon keeps its brightness when off.
  art::drawButtonDisc(c, cx, cy - 2, r - 5, art::ButtonFace::Wood);
  if (off) c.fillCircle(cx, cy - 2, r - 5, Fill(0x6A6A6A, 0.6));
}

// s is half the width of the mark. The same three points are stroked twice, the ink 6 wider than
// the colour, which leaves a rim of 3 on either side: for s = 24 the widths are 16.8 and 10.8.
void tick(Canvas& c, double cx, double cy, double s, Rgb colour) {
  const std::vector<Pt> pts{{cx - s, cy}, {cx - s * 0.3, cy + s * 0.7}, {cx + s, cy - s * 0.7}};
  c.polyline(pts, s * 0.45 + 6, Fill(kInk));
  c.polyline(pts, s * 0.45, Fill(colour));
}

// Both ink bars go down before either coloured bar. Drawn bar by bar, the second bar's ink would
// cut a dark stripe through the first one's colour.
void cross(Canvas& c, double cx, double cy, double s, Rgb colour) {
  for (double d : {1.0, -1.0}) {
    c.line(cx - s, cy - s * d, cx + s, cy + s * d, s * 0.45 + 6, Fill(kInk));
  }
  for (double d : {1.0, -1.0}) c.line(cx - s, cy - s * d, cx + s, cy + s * d, s * 0.45, Fill(colour));
}

// Two ropes and a beam: what a sign board hangs from.
void ropes(Canvas& c, double w, double h, double left, double right) {
  // The ropes start at y = 20, inside the beam's 26, and are drawn after it, so they overlap its
  // lower edge. They stop 10 short of h, and a short slanted stroke every 14 pixels suggests the
  // twist.
  c.fillRoundRect(0, 0, w, 26, 10, Fill(kInk));
  c.fillRoundRect(3, 3, w - 6, 20, 8, Fill::linear(0, 0, 0, 26, kWoodLight, kWood));
  for (double rx : {left, right}) {
    c.line(rx, 20, rx, h - 10, 7, Fill(shade(kRope, -0.45)));
    c.line(rx, 20, rx, h - 10, 4, Fill(kRope));
    for (double ry = 30; ry < h - 12; ry += 14) c.line(rx - 2, ry, rx + 2, ry + 6, 1.2, Fill(shade(kRope, -0.35)));
  }
}

// The outline is painted at full size in ink, then again in white at 0.8 of the size. Moving to
// (cx, cy), scaling and moving back keeps the centre in place. Without the restore, whatever the
// caller draws next, such as the sound waves, would shrink too.
void speaker(Canvas& c, double cx, double cy, double s) {
  const std::vector<Pt> body{{cx - s, cy - s * 0.35}, {cx - s * 0.45, cy - s * 0.35}, {cx + s * 0.15, cy - s * 0.9},
                             {cx + s * 0.15, cy + s * 0.9}, {cx - s * 0.45, cy + s * 0.35}, {cx - s, cy + s * 0.35}};
  c.fillPolygon(body, Fill(kInk));
  c.save();
  c.translate(cx, cy);
  c.scale(0.8);
  c.translate(-cx, -cy);
  c.fillPolygon(body, Fill(0xFFFFFF));
  c.restore();
}

void soundWaves(Canvas& c, double cx, double cy, double s) {
  // Two arcs around one centre, with radii 0.45 s and 0.9 s, open a quarter circle to the right. A
  // negative start angle is fine here: the sweep runs from 45 degrees on one side of the axis to
  // 45 on the other.
  for (int i = 1; i <= 2; ++i) c.arc(cx + s * 0.2, cy, s * 0.45 * i, -45, 45, s * 0.14, Fill(0xFFFFFF));
}

// Each stem stands 0.27 s to the right of its head's centre, just inside the head's half width of
// 0.32 s, so the two join without a gap. The thick beam links the tops of both stems, with its
// right end higher.
void musicNote(Canvas& c, double cx, double cy, double s) {
  c.fillEllipse(cx - s * 0.45, cy + s * 0.55, s * 0.32, s * 0.24, Fill(0xFFFFFF), -20);
  c.fillEllipse(cx + s * 0.55, cy + s * 0.4, s * 0.32, s * 0.24, Fill(0xFFFFFF), -20);
  c.line(cx - s * 0.18, cy + s * 0.5, cx - s * 0.18, cy - s * 0.7, s * 0.13, Fill(0xFFFFFF));
  c.line(cx + s * 0.82, cy + s * 0.35, cx + s * 0.82, cy - s * 0.85, s * 0.13, Fill(0xFFFFFF));
  c.line(cx - s * 0.18, cy - s * 0.7, cx + s * 0.82, cy - s * 0.85, s * 0.26, Fill(0xFFFFFF));
}

// The ink rim is 5 wide whatever the radius, so r has to be greater than 5. The highlight's centre
// lies up and to the left by 0.3 r.
void roundBadge(Canvas& c, double cx, double cy, double r, Rgb face) {
  c.fillCircle(cx, cy, r, Fill(kInk));
  c.fillCircle(cx, cy, r - 5, Fill::radial(cx - r * 0.3, cy - r * 0.3, r * 1.3, shade(face, 0.3), shade(face, -0.25)));
}

// Letters of the title, as strokes in a box 0.8 wide and 1 high.
std::vector<std::vector<Pt>> letterStrokes(char ch) {
  switch (ch) {
    case 'V':
      return {{{0, 0}, {0.4, 1}, {0.8, 0}}};
    case 'E':
      return {{{0.72, 0}, {0, 0}, {0, 1}, {0.72, 1}}, {{0, 0.5}, {0.55, 0.5}}};
    case 'L':
      return {{{0, 0}, {0, 1}, {0.7, 1}}};
    case 'M':
      return {{{0, 1}, {0, 0}, {0.4, 0.62}, {0.8, 0}, {0.8, 1}}};
    case 'R':
      return {{{0, 1}, {0, 0}, {0.5, 0}, {0.72, 0.1}, {0.74, 0.38}, {0.5, 0.5}, {0, 0.5}}, {{0.36, 0.5}, {0.78, 1}}};
    case 'A':
      return {{{0, 1}, {0.4, 0}, {0.8, 1}}, {{0.16, 0.64}, {0.64, 0.64}}};
    // A letter without strokes here draws nothing, yet drawTitle still moves on by a full letter,
    // so it leaves a blank. O ends up here as well, but drawTitle handles it before asking. A new
    // title word needs its letters added above.
    default:
      return {};
  }
}

// Writes word with its top left corner at (x, y) and letters h high. A glyph's strokes span up to
// 0.64 h, because the 0.8 wide box is scaled by 0.8 again, while the pen advances 0.8 h + gap. The
// next letter's ink starts at 0.64 h + gap and this one's gold ends near 0.75 h, so the gap should
// stay above 0.11 h: the sign uses 12 for h = 100, the menu 7 for h = 58.
void drawTitle(Canvas& c, const std::string& word, double x, double y, double h, double gap) {
  const double unit = h;
  double pen = x;
  for (char ch : word) {
    auto place = [&](const std::vector<Pt>& stroke) {
      std::vector<Pt> out;
      for (const Pt& p : stroke) out.push_back({pen + p.x * unit * 0.8, y + p.y * unit});
      return out;
    };
    // Three passes along the same lines, from wide to narrow: ink, gold, and a pale core. All
    // strokes of a letter finish one pass before the next begins, so crossing strokes, as in A,
    // join without ink lines between them.
    for (int pass = 0; pass < 3; ++pass) {
      const double width = pass == 0 ? h * 0.32 : pass == 1 ? h * 0.22 : h * 0.08;
      const Fill fill = pass == 0 ? Fill(kInk) : pass == 1 ? Fill(kGold) : Fill(0xFFF6C8, 0.9);
      // O is the one letter drawn as an ellipse instead of strokes. Its centre and radii use the
      // same 0.8 factor as place, so it fills the same 0.64 h width as the widest letters.
      if (ch == 'O') {
        const double cx = pen + 0.4 * unit * 0.8, cy = y + 0.5 * unit;
        c.strokeEllipse(cx, cy, 0.4 * unit * 0.8, 0.5 * unit, width, fill);
      } else {
        for (const auto& stroke : letterStrokes(ch)) c.polyline(place(stroke), width, fill);
      }
    }
    pen += unit * 0.8 + gap;
  }
}

// s is half the cloud's width. The outline is one closed path and not a heap of circles, because
// with alpha below 1 overlapping circles would show brighter patches.
void cloud(Canvas& c, double cx, double cy, double s, double alpha) {
  const Fill f(0xFFFFFF, alpha);
  Path p;
  p.smoothClosed({{cx - s, cy + s * 0.3}, {cx - s * 0.8, cy - s * 0.2}, {cx - s * 0.3, cy - s * 0.45},
                  {cx + s * 0.1, cy - s * 0.7}, {cx + s * 0.6, cy - s * 0.4}, {cx + s, cy + s * 0.05},
                  {cx + s * 0.8, cy + s * 0.35}});
  c.fillPath(p, f);
}

// Rolling hills: a band of ground under a smooth crest line.
void hills(Canvas& c, double w, double h, double baseY, double amp, double waves, double phase, const Fill& fill) {
  // The path starts at the bottom left corner, follows the crest in 64 steps and closes along the
  // bottom, so the ground is filled down to h. waves counts full sine periods across the width and
  // phase is in radians. The crest stays within amp of baseY: 470 with 30 runs between 440 and
  // 500.
  Path p;
  p.moveTo(0, h);
  for (int i = 0; i <= 64; ++i) {
    const double x = w * i / 64.0;
    p.lineTo(x, baseY - amp * std::sin(phase + waves * 6.2831853 * i / 64.0));
  }
  p.lineTo(w, h);
  p.close();
  c.fillPath(p, fill);
}

// ------------------------------------------------------------- backdrops

void paintFrontBackdrop(Canvas& c, int) {
  const double w = c.width(), h = c.height();
  c.fillRect(0, 0, w, h, Fill::linear(0, 0, 0, h, 0x7EC8F0, 0xDDF3FF));
  // The sun stays above the language flag of the main menu.
  c.fillCircle(1110, 76, 60, Fill::radial(1110, 76, 90, {{0, 0xFFF6B0}, {0.6, 0xFFE066}, {1, 0xFFE066, 0}}));
  // From here the order goes from far to near: clouds, the pale far hills, the stronger near
  // hills, the flat meadow, then grass and flowers. Each layer hides the lower part of the one
  // before it.
  cloud(c, 220, 110, 80, 0.9);
  cloud(c, 760, 70, 60, 0.8);
  cloud(c, 1000, 230, 50, 0.7);
  hills(c, w, h, 470, 30, 1.5, 0.4, Fill::linear(0, 420, 0, 720, 0x9CCF7A, 0x6FAE52));
  hills(c, w, h, 560, 22, 2.2, 1.7, Fill::linear(0, 520, 0, 720, 0x7DBE55, 0x4E9A3A));
  c.fillRect(0, 640, w, 80, Fill::linear(0, 640, 0, 720, 0x5AA645, 0x3E8031));
  // A fixed seed keeps the meadow the same from one painting to the next. Blades and flowers share
  // one run of random numbers, so changing the count of blades also moves the flowers.
  PaintRng rng(7);
  for (int i = 0; i < 420; ++i) {
    const double gx = rng.real(0, w), gy = rng.real(560, 720);
    c.line(gx, gy, gx + rng.real(-3, 3), gy - rng.real(5, 12), 1.6, Fill(0x2F6E27, 0.5));
  }
  for (int i = 0; i < 40; ++i) {
    const double fx = rng.real(0, w), fy = rng.real(600, 710);
    c.fillCircle(fx, fy, 3, Fill(i % 2 ? 0xFFFFFF : 0xFFD84A));
  }
}

void paintThankYouBackdrop(Canvas& c, int) {
  const double w = c.width(), h = c.height();
  c.fillRect(0, 0, w, h, Fill::linear(0, 0, 0, h, 0x141B3D, 0x4B2C63));
  // The stars take their random numbers before the test for the moon's rows, so their places do
  // not depend on which rows are being painted. They end at y = 520, above the highest hill crest
  // at 574.
  PaintRng rng(11);
  for (int i = 0; i < 160; ++i) {
    const double sx = rng.real(0, w), sy = rng.real(0, 520);
    c.fillCircle(sx, sy, rng.real(0.8, 2.2), Fill(0xFFFFFF, rng.real(0.4, 0.95)));
  }
  // The crescent is cut out of the moon's own picture, so the night sky and
  // its stars show where the disc is missing. Nothing of it lands outside
  // the moon's rows.
  if (paintsRows(c.image(), 60, 160)) {
    // Both pictures are of the rows being painted only.
    Image moon(static_cast<int>(w), static_cast<int>(h));
    // Both helper pictures have the full canvas size, so the moon uses screen coordinates and can
    // be composed without an offset. Limiting their rows avoids work outside the range being
    // painted.
    moon.paintFrom = c.image().paintFrom;
    moon.paintTo = c.image().paintTo;
    Canvas m(moon);
    m.fillCircle(1120, 110, 46, Fill::radial(1106, 122, 56, 0xFFFBE6, 0xE6DDB4));
    // Both craters lie clear of the cut below: this one is about 48 from the cut's centre with a
    // radius of 5, and the cut's radius is 42. Moving either disc can slice through a crater.
    m.fillCircle(1100, 128, 5, Fill(0xCFC49A, 0.6));
    m.fillCircle(1090, 100, 3.5, Fill(0xCFC49A, 0.5));
    Image cut(static_cast<int>(w), static_cast<int>(h));
    cut.paintFrom = moon.paintFrom;
    cut.paintTo = moon.paintTo;
    Canvas k(cut);
    k.fillCircle(1138, 98, 42, 0xFFFFFF);
    // Row numbers become pixel indices by multiplying with the width: rows 60 to 160 of a 1280
    // wide picture are the pixels from 76800 up to, but not including, 204800.
    const size_t from = static_cast<size_t>(std::clamp(moon.paintFrom, 0, moon.height)) * moon.width;
    const size_t to = static_cast<size_t>(std::clamp(moon.paintTo, moon.paintFrom, moon.height)) * moon.width;
    for (size_t i = from; i < std::max(from, to); ++i) {
      // Alpha sits in the top byte. The moon keeps the share of its alpha that the cut does not
      // cover: a cut alpha of 255 leaves 0, and on a soft edge 128 leaves 127 of a solid 255.
      // Scaling, instead of switching pixels off, keeps the crescent's inner edge smooth. The
      // colour bits stay as they were.
      const std::uint32_t keep = 255 - (cut.pixels[i] >> 24);
      const std::uint32_t a = ((moon.pixels[i] >> 24) * keep) / 255;
      moon.pixels[i] = (a << 24) | (moon.pixels[i] & 0xFFFFFF);
    }
    compose(c.image(), moon);
  }
  hills(c, w, h, 600, 26, 1.3, 0.9, Fill(0x20153A));
  hills(c, w, h, 650, 18, 2.4, 2.1, Fill(0x140D27));
}

void paintSplashBackdrop(Canvas& c, int) {
  const double w = c.width(), h = c.height();
  c.fillRect(0, 0, w, h, Fill::linear(0, 0, 0, h, 0xFFB65C, 0xFF7A59));
  c.save();
  // Sixteen rays, 22.5 degrees apart and 10 wide, leave gaps of 12.5. They meet at (640, 780),
  // below the 720 high screen, and the added half turn makes the first ray point left and the
  // following ones sweep upwards. A length of 1600 puts their ends off screen, as the far corners
  // are only about 1009 away.
  for (int i = 0; i < 16; ++i) {
    const double a0 = i * 22.5 * 3.14159265 / 180, a1 = (i * 22.5 + 10) * 3.14159265 / 180;
    c.fillPolygon({{640, 780}, {640 + 1600 * std::cos(a0 + 3.14159265), 780 + 1600 * std::sin(a0 + 3.14159265)},
                   {640 + 1600 * std::cos(a1 + 3.14159265), 780 + 1600 * std::sin(a1 + 3.14159265)}},
                  Fill(0xFFF1C0, 0.18));
  }
  c.restore();
  // The sun goes over the rays to hide the place where they meet, and the hill then covers its
  // lower part.
  c.fillCircle(640, 760, 220, Fill::radial(640, 760, 300, {{0, 0xFFF8D0}, {0.7, 0xFFD860}, {1, 0xFFD860, 0}}));
  hills(c, w, h, 640, 24, 1.6, 0.3, Fill(0x5E8F3A));
}

// The main menu's sky, with the title hanging in the middle and a goat on a
// knoll under it, between the two columns of buttons.
void paintMainMenuBackdrop(Canvas& c, int f) {
  // The front backdrop paints the whole canvas, so it has to come first. The positions below are
  // fixed for a picture 1280 wide, whose middle is 640.
  paintFrontBackdrop(c, f);
  constexpr double cx = 640, boardW = 430, boardTop = 58, boardH = 132;
  const double left = cx - boardW / 2;
  for (double rx : {left + 70, left + boardW - 70}) {
    // The ropes end 10 below the board's top edge and the board is painted after them, so their
    // ends are hidden behind it.
    c.line(rx, 0, rx, boardTop + 10, 7, Fill(shade(kRope, -0.45)));
    c.line(rx, 0, rx, boardTop + 10, 4, Fill(kRope));
  }
  woodSign(c, left, boardTop, boardW, boardH, kWood, 21);
  c.fillRoundRect(left + 22, boardTop + 18, boardW - 44, boardH - 36, 16, Fill(shade(kWood, -0.35), 0.55));
  constexpr double letterH = 58, gap = 7;
  // The 7 is the number of letters in the title and has to change with it. The last gap is taken
  // off again: 7 * (58 * 0.8 + 7) - 7 = 366.8, so the word starts at x = 456.6.
  const double wordW = 7 * (letterH * 0.8 + gap) - gap;
  drawTitle(c, "VELMORA", cx - wordW / 2, boardTop + (boardH - letterH) / 2, letterH, gap);
  // The knoll, then the goat standing on it.
  c.fillEllipse(cx, 486, 150, 24, Fill(0x000000, 0.08));
  c.fillEllipse(cx, 480, 140, 22, Fill::linear(0, 458, 0, 502, 0x9CD374, 0x6FAE52));
  // The goat's offsets are multiplied by this scale, so it keeps its footing on the knoll when the
  // scale changes. At 1.4 the position passed is (525.2, 303.7).
  constexpr double goatScale = 1.4;
  art::drawGoat(c, art::goatStandPose(0), art::GoatLook::white(), goatScale, cx - 82 * goatScale,
                478 - 124.5 * goatScale);
}

// ------------------------------------------------------------- title splash

// The sign hangs on ropes from above the screen; its body is the lower part.
constexpr double kTitleRopes = 220;

// The ropes are drawn in canvas coordinates, before the translate. After it, y = 70 lies at 220,
// where the sign's body begins, and its height of 350 ends at 570. Those are the top and bottom of
// the collision box given at registration, so the numbers have to change together.
void paintTitleSign(Canvas& c, int) {
  const double w = c.width();
  for (double rx : {150.0, w - 150}) {
    c.line(rx, 0, rx, kTitleRopes + 10, 9, Fill(shade(kRope, -0.45)));
    c.line(rx, 0, rx, kTitleRopes + 10, 5, Fill(kRope));
  }
  c.translate(0, kTitleRopes - 70);
  woodSign(c, 20, 70, w - 40, 350, kWood, 3);
  c.fillRoundRect(60, 110, w - 120, 270, 22, Fill(shade(kWood, -0.35), 0.55));
  drawTitle(c, "VELMORA", 66, 175, 100, 12);
  // A little meadow along the bottom of the sign.
  for (int i = 0; i < 60; ++i) {
    // Sixty blades are spread evenly over the sign's width less 70 at both sides. The i % 3 term
    // gives them three heights in turn, 20, 25 and 30.
    const double gx = 70 + i * (w - 140) / 60.0;
    c.line(gx, 372, gx + 3, 352 - (i % 3) * 5, 3, Fill(0x4E9A3A));
  }
}

void paintPromptPanel(Canvas& c, int) { panel(c, 0, 0, c.width(), c.height()); }

// The icons follow the canvas height through cy, but their x positions are fixed and run from 18
// to about 180, which fits the registered width of 200.
void paintSignInButton(Canvas& c, int) {
  button(c, 0, 0, c.width(), c.height(), art::ButtonFace::Accent);
  const double cy = c.height() / 2.0;
  // A game pad with a play arrow: "sign in and play".
  c.fillRoundRect(18, cy - 20, 66, 40, 18, Fill(kInk));
  c.fillRoundRect(22, cy - 16, 58, 32, 15, Fill(0xFFFFFF));
  c.line(36, cy - 8, 36, cy + 8, 4, Fill(kInk));
  c.line(28, cy, 44, cy, 4, Fill(kInk));
  c.fillCircle(63, cy - 5, 4, Fill(0xE8413C));
  c.fillCircle(71, cy + 4, 4, Fill(0x3E7BE8));
  c.fillPolygon({{102, cy - 20}, {140, cy}, {102, cy + 20}}, Fill(kInk));
  c.fillPolygon({{106, cy - 13}, {131, cy}, {106, cy + 13}}, Fill(0xFFFFFF));
  tick(c, 166, cy, 13, 0xFFFFFF);
}

// Registered at two sizes, 160 by 90 and 200 by 100. Button and centre follow the canvas while the
// cross keeps its size.
void paintDenyButton(Canvas& c, int) {
  button(c, 0, 0, c.width(), c.height(), art::ButtonFace::Wood);
  cross(c, c.width() / 2.0, c.height() / 2.0, 20, 0xFFFFFF);
}

void paintConfirmButton(Canvas& c, int) {
  button(c, 0, 0, c.width(), c.height(), art::ButtonFace::Accent);
  tick(c, c.width() / 2.0, c.height() / 2.0, 24, 0xFFFFFF);
}

// ------------------------------------------------------------- signs and boards

// The menu's buttons are of the game's one family; Play is its main action.
void paintMenuSign(Canvas& c, int) { button(c, 0, 0, c.width(), c.height(), art::ButtonFace::Wood); }

void paintPlaySign(Canvas& c, int) { button(c, 0, 0, c.width(), c.height(), art::ButtonFace::Accent); }

void paintWideSign(Canvas& c, int) { woodSign(c, 0, 0, c.width(), c.height(), kWood, 13); }

void paintScoreModeSign(Canvas& c, int) { woodSign(c, 0, 0, c.width(), c.height(), kWood, 17); }

// Paints only the beam and ropes; the space where boards would hang stays transparent.
void paintThreeSignBoard(Canvas& c, int) { ropes(c, c.width(), c.height(), 60, c.width() - 60); }

// The rope comes down to 170, where the upright bar begins. The bar ends at 640, leaving 20 free
// at the bottom of the 660 high picture.
void paintPageBar(Canvas& c, int) {
  const double rx = 140;
  c.line(rx, 0, rx, 170, 7, Fill(shade(kRope, -0.45)));
  c.line(rx, 0, rx, 170, 4, Fill(kRope));
  c.fillRoundRect(rx - 18, 170, 36, 470, 16, Fill(kInk));
  c.fillRoundRect(rx - 14, 174, 28, 462, 13, Fill::linear(rx - 14, 0, rx + 14, 0, kWoodLight, kWood));
}

void paintHighScoreBoard(Canvas& c, int) {
  const double w = c.width();
  ropes(c, w, c.height(), 60, w - 60);
  // Boards 190 high at these tops leave gaps of 22 and 23, through which the ropes painted first
  // can be seen.
  const double slots[3] = {30, 242, 455};
  const Rgb medals[3] = {0xF2C230, 0xC9CED6, 0xC9803F};
  for (int i = 0; i < 3; ++i) {
    woodSign(c, 10, slots[i], 440, 190, kWood, 21 + i);
    const double cx = 90, cy = slots[i] + 95;
    // The ribbon is drawn before the medal, whose disc of radius 44 covers the ribbon's lower end.
    c.fillPolygon({{cx - 22, cy - 70}, {cx - 2, cy - 20}, {cx + 2, cy - 20}, {cx + 22, cy - 70}}, Fill(0x3E7BE8));
    roundBadge(c, cx, cy, 44, medals[i]);
    // Rank pips: one, two or three stars on the medal.
    for (int k = 0; k <= i; ++k) {
      // Centres the row of stars on the medal: one star at 0, two at -11 and 11, three at -22, 0
      // and 22. The division has to be by 2.0, since a whole-number division would push the pair
      // off centre.
      const double sx = cx + (k - i / 2.0) * 22;
      std::vector<Pt> pts;
      for (int p = 0; p < 10; ++p) {
        // Ten points 36 degrees apart, with radii 11 and 5 in turn, make a five-pointed star.
        // Starting at -90 puts the first tip at the top, as y grows downwards.
        const double a = (p * 36 - 90) * 3.14159265 / 180;
        const double r = p % 2 ? 5 : 11;
        pts.push_back({sx + r * std::cos(a), cy + r * std::sin(a)});
      }
      c.fillPolygon(pts, Fill(0xFFFFFF));
    }
  }
}

// The Goat Buck: a gold coin with a goat's horns stamped on it.
void goatBuck(Canvas& c, double cx, double cy, double r) {
  roundBadge(c, cx, cy, r, kGold);
  // The ring and horns are laid out for a radius of 34 and scaled from there: the single coin with
  // radius 27 gets a ring of about 17.5. The rim from roundBadge stays 5 wide at any size.
  const double k = r / 34;
  c.strokeCircle(cx, cy, 22 * k, 3 * k, Fill(shade(kGold, -0.4)));
  c.arc(cx - 6 * k, cy + 4 * k, 14 * k, 200, 300, 5 * k, Fill(shade(kGold, -0.5)));
  c.arc(cx + 6 * k, cy + 4 * k, 14 * k, 240, 340, 5 * k, Fill(shade(kGold, -0.5)));
}

void paintGoatBuckSign(Canvas& c, int) {
  woodSign(c, 0, 0, c.width(), c.height(), kWood, 29);
  goatBuck(c, 55, c.height() / 2.0, 34);
}

void paintConfirmPopup(Canvas& c, int) { panel(c, 0, 0, c.width(), c.height()); }

void paintViewAchievements(Canvas& c, int) {
  const double w = c.width(), h = c.height();
  // The disc uses the shorter side, so it stays round and inside a picture that is not square: 150
  // by 130 gives a radius of 63.
  controlDisc(c, w / 2, h / 2, std::min(w, h) / 2 - 2);
  const double cx = w / 2, cy = h / 2;
  // A trophy.
  c.fillRoundRect(cx - 30, cy - 36, 60, 44, 18, Fill(kInk));
  c.fillRoundRect(cx - 26, cy - 32, 52, 38, 15, Fill(kGold));
  c.arc(cx - 30, cy - 18, 12, 90, 270, 5, Fill(kGold));
  c.arc(cx + 30, cy - 18, 12, -90, 90, 5, Fill(kGold));
  c.fillRect(cx - 6, cy + 6, 12, 16, Fill(kGold));
  c.fillRoundRect(cx - 24, cy + 20, 48, 12, 4, Fill(shade(kGold, -0.3)));
  c.fillPolygon({{cx, cy - 28}, {cx + 5, cy - 17}, {cx + 15, cy - 16}, {cx + 7, cy - 9}, {cx + 10, cy + 2},
                 {cx, cy - 4}, {cx - 10, cy + 2}, {cx - 7, cy - 9}, {cx - 15, cy - 16}, {cx - 5, cy - 17}},
                Fill(0xFFFFFF));
}

// ------------------------------------------------------------- options

// Frame 0: on; frame 1: off (a red bar across).
void offBar(Canvas& c, double cx, double cy, double r, int frame) {
  // For any frame but 1 nothing is drawn, so callers can pass their frame straight on. They call
  // this last, because the bar has to lie over the icon.
  if (frame != 1) return;
  c.line(cx - r, cy + r, cx + r, cy - r, r * 0.22 + 6, Fill(kInk));
  c.line(cx - r, cy + r, cx + r, cy - r, r * 0.22, Fill(0xE8413C));
}

// Serves both the 160 and the 100 pixel toggle, as the icon's sizes derive from r, which is 78 or
// 48. The speaker sits a little to the left to make room for the waves, which appear only when the
// sound is on.
void paintSoundToggle(Canvas& c, int frame) {
  const double w = c.width(), cx = w / 2, cy = c.height() / 2.0, r = w / 2 - 2;
  controlDisc(c, cx, cy, r, frame == 1);
  speaker(c, cx - r * 0.12, cy, r * 0.45);
  if (frame == 0) soundWaves(c, cx, cy, r * 0.5);
  offBar(c, cx, cy, r * 0.6, frame);
}

void paintMusicToggle(Canvas& c, int frame) {
  const double w = c.width(), cx = w / 2, cy = c.height() / 2.0, r = w / 2 - 2;
  controlDisc(c, cx, cy, r, frame == 1);
  musicNote(c, cx - r * 0.12, cy - r * 0.05, r * 0.45);
  offBar(c, cx, cy, r * 0.6, frame);
}

void paintScoreReport(Canvas& c, int frame) {
  const double w = c.width(), cx = w / 2, cy = c.height() / 2.0, r = w / 2 - 2;
  controlDisc(c, cx, cy, r, frame == 1);
  // A rising bar chart.
  for (int i = 0; i < 3; ++i) {
    // The bars share one bottom edge at cy + 0.4 r, so the top is found by subtracting the height.
    // Heights are 0.3, 0.55 and 0.8 r. The step of 0.32 r against a width of 0.24 r leaves a small
    // gap.
    const double bx = cx - r * 0.45 + i * r * 0.32, bh = r * (0.3 + 0.25 * i);
    c.fillRect(bx, cy + r * 0.4 - bh, r * 0.24, bh, Fill(0xFFFFFF));
  }
  offBar(c, cx, cy, r * 0.6, frame);
}

void paintLeaderboardButton(Canvas& c, int) {
  const double w = c.width(), h = c.height();
  button(c, 0, 0, w, h, art::ButtonFace::Wood);
  // A podium under the caption.
  const double base = h - 18, cx = w / 2;
  c.fillRect(cx - 66, base - 40, 44, 40, Fill(0xC9CED6));
  c.fillRect(cx - 22, base - 64, 44, 64, Fill(kGold));
  c.fillRect(cx + 22, base - 28, 44, 28, Fill(0xC9803F));
  for (double bx : {cx - 66, cx - 22, cx + 22}) c.fillRect(bx, base - 2, 44, 2, Fill(kInk));
}

void paintGear(Canvas& c, int) {
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0 - 4;
  controlDisc(c, cx, cy, r);
  std::vector<Pt> pts;
  for (int i = 0; i < 32; ++i) {
    const double a = i * 3.14159265 * 2 / 32;
    // Points go in pairs at the same radius, two outside and two inside, so the teeth get flat
    // tops and not spikes. 32 points at four per tooth make eight teeth.
    const double rr = (i / 2) % 2 ? r * 0.55 : r * 0.72;
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  c.fillPolygon(pts, Fill(0xFFFFFF));
  c.fillCircle(cx, cy, r * 0.22, Fill(0x6A7A8C));
}

// ------------------------------------------------------------- flags

using FlagPainter = void (*)(Canvas&, double, double, double, double);

void flagEnglish(Canvas& c, double x, double y, double w, double h) {
  c.fillRect(x, y, w, h, Fill(0x1F3C88));
  c.line(x, y, x + w, y + h, h * 0.2, Fill(0xFFFFFF));
  c.line(x + w, y, x, y + h, h * 0.2, Fill(0xFFFFFF));
  c.line(x, y, x + w, y + h, h * 0.07, Fill(0xC8102E));
  c.line(x + w, y, x, y + h, h * 0.07, Fill(0xC8102E));
  c.fillRect(x + w / 2 - h * 0.16, y, h * 0.32, h, Fill(0xFFFFFF));
  c.fillRect(x, y + h / 2 - h * 0.16, w, h * 0.32, Fill(0xFFFFFF));
  c.fillRect(x + w / 2 - h * 0.1, y, h * 0.2, h, Fill(0xC8102E));
  c.fillRect(x, y + h / 2 - h * 0.1, w, h * 0.2, Fill(0xC8102E));
}
void flagFrench(Canvas& c, double x, double y, double w, double h) {
  c.fillRect(x, y, w / 3, h, Fill(0x0055A4));
  c.fillRect(x + w / 3, y, w / 3, h, Fill(0xFFFFFF));
  c.fillRect(x + 2 * w / 3, y, w / 3, h, Fill(0xEF4135));
}
void flagGerman(Canvas& c, double x, double y, double w, double h) {
  c.fillRect(x, y, w, h / 3, Fill(0x111111));
  c.fillRect(x, y + h / 3, w, h / 3, Fill(0xDD0000));
  c.fillRect(x, y + 2 * h / 3, w, h / 3, Fill(0xFFCE00));
}
void flagSpanish(Canvas& c, double x, double y, double w, double h) {
  // Red fills the whole flag first and the yellow band covers its middle half, leaving a quarter
  // of red above and below.
  c.fillRect(x, y, w, h, Fill(0xAA151B));
  c.fillRect(x, y + h / 4, w, h / 2, Fill(0xF1BF00));
  art::drawSpanishArms(c, x + w * 0.3, y + h * 0.52, w * 0.11, h * 0.26);
}
void flagItalian(Canvas& c, double x, double y, double w, double h) {
  c.fillRect(x, y, w / 3, h, Fill(0x009246));
  c.fillRect(x + w / 3, y, w / 3, h, Fill(0xFFFFFF));
  c.fillRect(x + 2 * w / 3, y, w / 3, h, Fill(0xCE2B37));
}
void flagPortuguese(Canvas& c, double x, double y, double w, double h) {
  c.fillRect(x, y, w * 0.4, h, Fill(0x046A38));
  c.fillRect(x + w * 0.4, y, w * 0.6, h, Fill(0xDA291C));
  // The arms are placed on the seam at 0.4 of the width, so they are drawn after both fields.
  art::drawPortugueseArms(c, x + w * 0.4, y + h / 2, h * 0.3);
}

// Frame 0: the flag on a pole-less card; frame 1: the chosen one, in gold.
SpriteAsset flagSprite(const std::string& name, FlagPainter paintFlag) {
  // The function pointer is captured by value, because the painter must not refer to this
  // function's parameter after it has returned.
  return sprite(name, 240, 160).frames(2).paint([paintFlag](Canvas& c, int frame) {
    const double w = c.width(), h = c.height();
    // The chosen flag gets a wider border and so a smaller flag: 216 by 136 in frame 1 against 228
    // by 148 in frame 0. The sprite itself stays 240 by 160.
    const double inset = frame == 1 ? 12 : 6;
    // Painted apart and laid in, so nothing of the flag strays past its edge.
    Image flag(static_cast<int>(w - 2 * inset), static_cast<int>(h - 2 * inset));
    Canvas fc(flag);
    paintFlag(fc, 0, 0, flag.width, flag.height);
    compose(c.image(), flag, static_cast<int>(inset), static_cast<int>(inset));
    // A faint gloss over the top 30 percent, then the border over the flag's edges. The border is
    // 2 wider than the inset, 8 or 14, to hide the seam between flag and card. The tick comes last
    // to stay on top of it.
    c.fillRect(inset, inset, w - 2 * inset, (h - 2 * inset) * 0.3, Fill(0xFFFFFF, 0.12));
    c.strokeRoundRect(inset / 2, inset / 2, w - inset, h - inset, 12, inset + 2, Fill(frame == 1 ? kGold : kInk));
    if (frame == 1) tick(c, w - 30, h - 30, 14, 0x3E9B4F);
  });
}

}  // namespace

// Ties each painter to its picture size, origin, frame count and collision box. Painters with
// fixed positions, such as the backdrops, rely on the size given here.
void addFrontendEntitySprites(Catalogue& c) {
  // Backdrops: pictures behind the screens, no collision.
  c.addSprite(sprite("img_FrontBackdrop", 1280, 720).noBox().paint(paintFrontBackdrop));
  c.addSprite(sprite("img_MainMenuBackdrop", 1280, 720).noBox().paint(paintMainMenuBackdrop));
  c.addSprite(sprite("img_ThankYouBackdrop", 1280, 720).noBox().paint(paintThankYouBackdrop));
  c.addSprite(sprite("img_ZandrelIntro", 1280, 720).noBox().paint(paintSplashBackdrop));

  // Title splash and sign-in question. Signs that hang from above have their
  // origin at the bottom, where they come to rest.
  c.addSprite(sprite("img_ZandrelSign", 760, 590).origin(380, 590).box(20, 220, 740, 570).paint(paintTitleSign));
  c.addSprite(sprite("img_GoogleSignInPopup", 700, 440).origin(0, 440).paint(paintPromptPanel));
  c.addSprite(sprite("img_GoogleConfirm", 200, 84).paint(paintSignInButton));
  c.addSprite(sprite("img_GoogleDeny", 160, 90).centred().paint(paintDenyButton));

  // Menu signs, boards and page bars.
  c.addSprite(sprite("img_PlaySign", 340, 130).paint(paintPlaySign));
  c.addSprite(sprite("img_MenuSign", 320, 100).paint(paintMenuSign));
  c.addSprite(sprite("img_WideSign", 460, 200).paint(paintWideSign));
  c.addSprite(sprite("img_ScoreModeSign", 250, 110).origin(45, 0).paint(paintScoreModeSign));
  c.addSprite(sprite("img_ThreeSignBoard", 460, 660).origin(0, 660).noBox().paint(paintThreeSignBoard));
  c.addSprite(sprite("img_HighScoreBoard", 460, 660).origin(0, 660).noBox().paint(paintHighScoreBoard));
  c.addSprite(sprite("img_PageBar", 230, 660).origin(0, 660).noBox().paint(paintPageBar));
  c.addSprite(sprite("img_GoatBuckSign", 300, 100).paint(paintGoatBuckSign));
  // The coin alone, beside a price.
  c.addSprite(sprite("spr_GoatBuckCoin", 60, 60).centred().noBox().paint([](Canvas& cv, int) { goatBuck(cv, 30, 30, 27); }));

  // Purchase popup.
  c.addSprite(sprite("img_ConfirmPopup", 700, 440).origin(0, 440).paint(paintConfirmPopup));
  c.addSprite(sprite("img_PopUpConfirm", 200, 100).centred().paint(paintConfirmButton));
  c.addSprite(sprite("img_PopUpDeny", 200, 100).centred().paint(paintDenyButton));

  // Scores, options and the legacy title screen's controls.
  c.addSprite(sprite("img_ViewAchievements", 150, 130).paint(paintViewAchievements));
  // Two frames match the painter's rule that frame 1 means off.
  c.addSprite(sprite("img_SoundMuteLarge", 160, 160).frames(2).paint(paintSoundToggle));
  c.addSprite(sprite("img_MusicMuteToggle", 160, 160).frames(2).paint(paintMusicToggle));
  c.addSprite(sprite("img_ScoreReport", 160, 160).frames(2).paint(paintScoreReport));
  c.addSprite(sprite("img_Leaderboard", 200, 160).paint(paintLeaderboardButton));
  c.addSprite(sprite("img_LegacyOptions", 100, 100).paint(paintGear));
  c.addSprite(sprite("img_SoundMuteSmall", 100, 100).frames(2).paint(paintSoundToggle));

  // Language flags.
  c.addSprite(flagSprite("img_Flag_English", flagEnglish));
  c.addSprite(flagSprite("img_Flag_French", flagFrench));
  c.addSprite(flagSprite("img_Flag_German", flagGerman));
  c.addSprite(flagSprite("img_Flag_Spanish", flagSpanish));
  c.addSprite(flagSprite("img_Flag_Italian", flagItalian));
  c.addSprite(flagSprite("img_Flag_Portuguese", flagPortuguese));
}

}  // namespace assets
