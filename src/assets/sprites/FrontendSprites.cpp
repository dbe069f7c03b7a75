// The menus' named images: the mode icons, the shop's item icons (frame 1
// shows the item in use), the lock, the page arrows (frame 1 has nowhere to
// go), the language flags, the sign-in buttons and the switched-off
// leaderboard button.
#include <algorithm>
#include <cmath>

#include "assets/Catalogue.h"
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace assets {

using namespace art;

namespace {

// Paints the menu images and registers them by name in a catalogue, which gets a paint function
// and a frame number's meaning for each. The round icons share one path: a badge, a picture
// painted as a full square on its own layer, a circular clip, then composition over the badge,
// with the tick last. Other controls start from the shared wood button shapes and lay grey or dark
// veils and symbols over them. Icons are painted in bands, so their pictures take random detail
// from fixed seeds or hashes and match where the bands meet. The flag painter uses the two coats
// of arms defined at the end.
constexpr double kPi = 3.14159265358979323846;
constexpr int kIcon = 150;
constexpr double kMid = kIcon / 2.0;
// With a centre of 75 this leaves room for the selected glow, which reaches 68 from the centre,
// and for the tick, which reaches 136.5 of the 150 pixels.
constexpr double kBadgeR = 60;

// Everything outside the circle made transparent (soft edge).
void clipCircle(Image& img, double cx, double cy, double r) {
  // Only the rows of the current band are touched, limited to the image in case the band's range
  // goes beyond it.
  for (int y = std::max(0, img.paintFrom); y < std::min(img.height, img.paintTo); ++y)
    for (int x = 0; x < img.width; ++x) {
      // Distances are measured from the pixel's middle, hence the half.
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // The edge is one pixel wide. With r = 51.6 a pixel 51.1 away keeps its full alpha, one at
      // 51.6 keeps half and one at 52.1 is gone.
      const double k = std::clamp(r + 0.5 - d, 0.0, 1.0);
      auto& p = img.pixels[static_cast<size_t>(y) * img.width + x];
      // Only the alpha byte is scaled, and the colour bytes stay as they were. The 0.5 rounds to
      // nearest.
      p = (static_cast<std::uint32_t>(((p >> 24) & 0xFF) * k + 0.5) << 24) | (p & 0xFFFFFF);
    }
}

// A round icon: the badge, a picture painted inside the circle, the ring,
// and for frame 1 the glow and the tick of the item in use.
template <typename Inside>
void roundIcon(Canvas& c, int frame, Rgb face, Rgb rim, Inside inside) {
  const bool selected = frame == 1;
  drawIconBadge(c, kMid, kMid, kBadgeR, face, rim, selected);
  // The picture gets its own layer because the clip would otherwise cut the badge's rim and glow
  // away too.
  Image pic(c.width(), c.height());
  // The layer must take over the band's rows, as clipCircle and the painting on it go by them.
  pic.paintFrom = c.image().paintFrom;  // only the rows painted now
  pic.paintTo = c.image().paintTo;
  Canvas pc(pic);
  inside(pc);
  // The same 0.86 as the badge's face, so the picture covers exactly the face and leaves the rim
  // showing.
  clipCircle(pic, kMid, kMid, kBadgeR * 0.86);
  compose(c.image(), pic);
  c.arc(kMid, kMid, kBadgeR * 0.9, 200, 290, 3, Fill(0xFFFFFF, 0.35));
  // The tick comes after the picture is composed, since it overlaps the picture's lower right
  // part.
  if (selected) drawSelectedTick(c, kMid + 44, kMid + 44, 15);
}

// Pixel-art biker at three times its grid size, tinted like the first quadrant.
Image bikerIcon() {
  Image tintLayer(128, 128), detail(128, 128);
  // The same pose is painted twice, once for the part to be coloured and once for the details that
  // keep their own colours.
  paintBiker(tintLayer, BikeMove::Jumping, 0, true);
  paintBiker(detail, BikeMove::Jumping, 0, false);
  Image small(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Each grid cell is 4 by 4 pixels, so reading its top left pixel shrinks 128 to 32 without
      // blending.
      std::uint32_t p = tintLayer.pixels[static_cast<size_t>(y * 4) * 128 + x * 4];
      if (p >> 24) {
        // Red serves as the brightness: 255 becomes (255, 255, 40) and 128 becomes (128, 128, 20).
        // Empty pixels are left alone so they stay transparent.
        const int l = (p >> 16) & 0xFF;
        p = argb(rgb(l, l, l * 40 / 255), 1);  // yellow, keeping the shading
      }
      const std::uint32_t d = detail.pixels[static_cast<size_t>(y * 4) * 128 + x * 4];
      // Any detail pixel that isn't empty wins over the tinted one, with no mixing.
      small.pixels[static_cast<size_t>(y) * 32 + x] = (d >> 24) ? d : p;
    }
  return scaleNearest(small, 3);
}

void musicNote(Canvas& c, double x, double y, double s, const Fill& fill) {
  // The point (x, y) is the middle of the left note head, and all offsets scale from there. Two
  // calls at one point with different s line up on that head only.
  c.fillEllipse(x, y, 11 * s, 8 * s, fill, -20);
  c.fillEllipse(x + 34 * s, y - 8 * s, 11 * s, 8 * s, fill, -20);
  c.line(x + 9 * s, y - 2 * s, x + 9 * s, y - 52 * s, 5 * s, fill);
  c.line(x + 43 * s, y - 10 * s, x + 43 * s, y - 60 * s, 5 * s, fill);
  c.fillPolygon({{x + 7 * s, y - 52 * s}, {x + 45.5 * s, y - 62 * s}, {x + 45.5 * s, y - 50 * s}, {x + 7 * s, y - 40 * s}}, fill);
}

// ------------------------------------------------------------ mode icons

void paintBlitzIcon(Canvas& c, int) {
  // A fixed 0 goes in as the frame, so a mode icon never gets the glow or the tick.
  roundIcon(c, 0, 0xFF9A3C, 0xD8642A, [](Canvas& pc) {
    pc.fillRect(0, 0, kIcon, kIcon, Fill::radial(kMid, kMid - 10, 80, 0xFFD36A, 0xFF8A2A));
    // The streaks end 4 sooner on each line down, from x = 54 to x = 38.
    for (int i = 0; i < 5; ++i) pc.line(14, 52 + i * 14, 54 - i * 4, 52 + i * 14, 4, Fill(0xFFFFFF, 0.6));
    std::vector<Pt> bolt{{92, 16}, {60, 74}, {80, 74}, {62, 134}, {110, 58}, {88, 58}, {106, 16}};
    pc.fillPolygon(bolt, Fill(0x000000, 0.25));
    // The ink stroke goes first, so the bolt's fill covers its inner half and keeps the shape's
    // full width.
    pc.polyline(bolt, 5, kInk, true);
    pc.fillPolygon(bolt, Fill::linear(70, 16, 100, 130, 0xFFFBD0, 0xFFD23F));
    drawGoat(pc, goatWalkPose(1), GoatLook::white(), 0.62, 22, 42);
  });
}

void paintClassicIcon(Canvas& c, int) {
  roundIcon(c, 0, 0x63C46A, 0x3D944A, [](Canvas& pc) {
    pc.fillRect(0, 0, kIcon, kIcon, 0x2F6E3A);
    const GoatLook looks[] = {GoatLook::white(), GoatLook::ginger(), GoatLook::grey(), GoatLook::brown()};
    for (int i = 0; i < 4; ++i) {
      // Tiles of 52 on a step of 54 start at 22 or 76, a 106 wide block centred on 75. Its outer
      // corners lie outside the circle and are clipped.
      const double px = 22 + (i % 2) * 54, py = 22 + (i / 2) * 54;
      pc.fillRoundRect(px, py, 52, 52, 6, Fill::linear(0, py, 0, py + 52, 0x9FD4F2, 0xDDF1FB));
      pc.fillRect(px, py + 40, 52, 12, 0x6CC441);
      // The earth goes over the lower half of the grass, leaving 6 rows of green.
      pc.fillRect(px, py + 46, 52, 6, 0x8A5630);
      drawGoat(pc, goatWalkPose(i * 2), looks[i], 0.36, px + 3, py + 3);
    }
  });
}

void paintHeadButtIcon(Canvas& c, int) {
  roundIcon(c, 0, 0xB06AE0, 0x7B3FA8, [](Canvas& pc) {
    pc.fillRect(0, 0, kIcon, kIcon, Fill::linear(0, 0, 0, kIcon, 0x6A3FA0, 0x3A8FD8));
    pc.fillRect(0, 0, kIcon, 26, 0x6CC441);
    pc.fillRect(0, kIcon - 26, kIcon, 26, 0x6CC441);
    pc.save();
    pc.translate(0, 26);
    // The negative y scale turns the goat upside down. Local y = 0 lands on the ceiling's edge at
    // 26 and local y = -128 at 26 + 64 = 90.
    pc.scale(0.5, -0.5);
    drawGoat(pc, goatWalkPose(3), GoatLook::ginger(), 1, 110, -128);
    pc.restore();
    // This goat must come after the restore, or it would be flipped as well.
    drawGoat(pc, goatJumpPose(1), GoatLook::white(), 0.5, 8, kIcon - 26 - 78);
    // The twinkle lies behind the bee, at nearly the same spot, so its points show around it.
    drawTwinkle(pc, 92, 72, 22, Fill(0xFFF3A0, 0.9));
    drawBee(pc, 94, 74, 0.8, 1);
  });
}

// ------------------------------------------------------------ shop icons

void paintGoatIcon(Canvas& c, int f) {
  // Passing f on gives frame 1 its glow and tick, and the picture itself is the same in both
  // frames.
  roundIcon(c, f, 0x7CC8F2, 0x3A8FD8, [](Canvas& pc) {
    pc.fillRect(0, 0, kIcon, kIcon, Fill::linear(0, 0, 0, kIcon, 0x6FB8EC, 0xD4EEFA));
    // The hill is centred on the bottom edge, so only its upper half falls on the canvas, with its
    // top at 110.
    pc.fillEllipse(kMid, 150, 100, 40, 0x6CC441);
    drawGoat(pc, goatStandPose(0), GoatLook::white(), 0.9, 18, 12);
  });
}

void paintDogIcon(Canvas& c, int f) {
  roundIcon(c, f, 0xFBF3DF, 0xC9A46A, [](Canvas& pc) {
    pc.fillRect(0, 0, kIcon, kIcon, 0xFBF6E8);
    for (int y = 24; y < kIcon; y += 18) pc.line(0, y, kIcon, y, 1.5, Fill(0x8FB8E0, 0.7));
    pc.line(34, 0, 34, kIcon, 1.5, Fill(0xE08A8A, 0.7));
    drawDog(pc, dogWalkPose(0), 0.92, 12, 10);
  });
}

void paintBikeIcon(Canvas& c, int f) {
  roundIcon(c, f, 0x3A2A6A, 0x22184A, [](Canvas& pc) {
    pc.fillRect(0, 0, kIcon, kIcon, Fill::linear(0, 0, 0, kIcon, 0x140E34, 0x5A2A7A));
    // The stars' places depend only on their index, so each band and frame puts them in the same
    // spots, all above y = 73.
    for (int i = 0; i < 14; ++i) pc.pixelRect(static_cast<int>(hash01(i, 1, 4) * 150), static_cast<int>(hash01(i, 2, 4) * 70), 3, 3, 0xE8E4FF);
    pc.fillRect(0, 118, kIcon, 32, 0x2E3044);
    pc.fillRect(0, 116, kIcon, 4, 0xD8DBE8);
    // The biker is 96 wide, so 27 centres it in 150. It spans rows 24 to 119 and so overlaps the
    // kerb painted before it.
    compose(pc.image(), bikerIcon(), 27, 24);
  });
}

void paintDefaultEnvIcon(Canvas& c, int f) {
  roundIcon(c, f, 0x9FD4F2, 0x3A8FD8, [](Canvas& pc) {
    pc.fillRect(0, 0, kIcon, kIcon, Fill::linear(0, 0, 0, kIcon, 0x4FA3E8, 0xDFF3FB));
    pc.fillCircle(108, 40, 16, Fill::radial(104, 36, 18, 0xFFFDEA, 0xFFD84A));
    drawCloud(pc, 20, 28, 60, 28, 3);
    pc.fillEllipse(40, 128, 80, 44, Fill(0x93CDA3));
    pc.fillEllipse(120, 134, 70, 40, Fill(0x7FBF8E));
    // The grass comes after the hills to hide their lower parts, and the soil then leaves 16 rows
    // of it.
    pc.fillRect(0, 116, kIcon, 34, Fill::linear(0, 116, 0, 150, 0x7ED24B, 0x4FA83A));
    pc.fillRect(0, 132, kIcon, 18, 0x8A5630);
  });
}

void paintSketchyIcon(Canvas& c, int f) {
  roundIcon(c, f, 0xFBF6E8, 0x8FB8E0, [](Canvas& pc) {
    pc.fillRect(0, 0, kIcon, kIcon, 0xFBF6E8);
    for (int y = 30; y < kIcon; y += 20) pc.line(0, y, kIcon, y, 1.5, Fill(0x8FB8E0, 0.8));
    const Fill g(0x3B3C48, 0.85);
    Path hill;
    hill.moveTo(0, 112).quadTo(40, 80, 80, 104).quadTo(110, 120, 150, 96);
    // The outline is roughened before stroking so the hill looks drawn by hand.
    pc.strokePath(hill.jittered(1, 4), 2.6, g);
    pc.strokeCircle(100, 46, 14, 2.4, g);
    for (int i = 0; i < 8; ++i) {
      // Eight rays stand 45 degrees apart and run from 19 to 26, clear of the sun's circle of 14.
      const double a = i * kPi / 4;
      pc.line(100 + 19 * std::cos(a), 46 + 19 * std::sin(a), 100 + 26 * std::cos(a), 46 + 26 * std::sin(a), 2.2, g);
    }
    for (int i = 0; i < 12; ++i) pc.line(10 + i * 11, 124, 18 + i * 11, 140, 1.4, Fill(0x3B3C48, 0.4));
    // a pencil
    pc.save();
    pc.translate(44, 64);
    // From here the pencil lies along the x axis with its point at x = 40. The frame is restored
    // afterwards.
    pc.rotate(-38);
    pc.fillRect(-30, -7, 54, 14, kInk);
    pc.fillRect(-28, -5, 50, 10, 0xF6C544);
    pc.fillPolygon({{24, -7}, {40, 0}, {24, 7}}, 0xF2D7A8);
    // The lead covers the last 6 of the wooden tip and nearly follows its slope: the wood is 2.6
    // high from the axis at x = 34, the lead 2.5.
    pc.fillPolygon({{34, -2.5}, {40, 0}, {34, 2.5}}, 0x3B3C48);
    pc.fillRect(-34, -7, 6, 14, 0xE88A9A);
    pc.restore();
  });
}

void paintPixelCityIcon(Canvas& c, int f) {
  roundIcon(c, f, 0x3A2A6A, 0x22184A, [](Canvas& pc) {
    pc.fillRect(0, 0, kIcon, kIcon, Fill::linear(0, 0, 0, kIcon, 0x0B0824, 0x8A2D7A));
    pc.fillCircle(104, 40, 15, 0xF4EEC8);
    pc.fillCircle(99, 36, 3, 0xD8CFA4);
    // The fixed seed gives the same skyline each time the picture is painted, which the separately
    // painted bands need.
    PaintRng r(6);
    // The step is made at the end of the body, by the building's own width plus a gap of 3. The
    // last building may run past the edge.
    for (int x = 0; x < kIcon;) {
      const int w = r.whole(14, 26), h = r.whole(36, 80);
      pc.pixelRect(x, kIcon - 24 - h, w, h, 0x24163E);
      // Window rows start 6 below the roof and begin before y = 120, so the lowest ends above the
      // street at 126.
      for (int wy = kIcon - 24 - h + 6; wy < kIcon - 30; wy += 9)
        for (int wx = x + 4; wx < x + w - 5; wx += 7)
          if (hash01(wx, wy, 3) > 0.45) pc.pixelRect(wx, wy, 4, 4, 0xFFD36A);
      x += w + 3;
    }
    pc.fillRect(0, kIcon - 24, kIcon, 24, 0x2E3044);
    for (int x = 4; x < kIcon; x += 24) pc.pixelRect(x, kIcon - 14, 12, 4, 0xF2C94C);
  });
}

void paintClassicMusicIcon(Canvas& c, int f) {
  roundIcon(c, f, 0x63C46A, 0x3D944A, [](Canvas& pc) {
    pc.fillRect(0, 0, kIcon, kIcon, Fill::radial(60, 50, 110, 0x9BE060, 0x3D944A));
    // A faint copy, 4 to the right and 6 down, serves as the shadow and so must be painted first.
    musicNote(pc, 46, 108, 1.25, Fill(0x000000, 0.25));
    musicNote(pc, 42, 102, 1.25, kInk);
    musicNote(pc, 42, 102, 1.05, 0xFFFFFF);
  });
}

void paintNotBaahdIcon(Canvas& c, int f) {
  roundIcon(c, f, 0xFF6AD5, 0xB03A9A, [](Canvas& pc) {
    pc.fillRect(0, 0, kIcon, kIcon, Fill::linear(0, 0, kIcon, kIcon, 0x2A0E4A, 0x7A1E7A));
    const double bars[] = {30, 56, 42, 74, 50, 64, 36};
    for (int i = 0; i < 7; ++i) {
      const double bx = 20 + i * 16, bh = bars[i];
      // Bars share a foot at 128 and differ in height. The gradient spans each bar's own height,
      // so short bars show both colours too.
      pc.fillRoundRect(bx, 128 - bh, 11, bh, 3, Fill::linear(0, 128 - bh, 0, 128, 0x58E6FF, 0xFF5AD8));
    }
    musicNote(pc, 52, 78, 0.9, kInk);
    musicNote(pc, 52, 78, 0.75, 0xFFF3A0);
  });
}

void paintAlienIcon(Canvas& c, int f) {
  roundIcon(c, f, 0x9BE060, 0x4FA83A, [](Canvas& pc) {
    pc.fillRect(0, 0, kIcon, kIcon, Fill::linear(0, 0, 0, kIcon, 0x1E3A6A, 0x4A7AB8));
    pc.fillRect(0, 124, kIcon, 26, 0x8C8FA3);
    // a little green alien walking to work with a briefcase
    const double ax = 66, ay = 60;
    pc.line(ax - 6, ay + 34, ax - 14, ay + 62, 9, kInk);
    pc.line(ax + 6, ay + 34, ax + 14, ay + 62, 9, kInk);
    // The green limbs are 4 narrower than the ink below them, which leaves an outline of 2 on each
    // side. The shirt then covers the tops of the legs.
    pc.line(ax - 6, ay + 34, ax - 14, ay + 62, 5, 0x6CC441);
    pc.line(ax + 6, ay + 34, ax + 14, ay + 62, 5, 0x6CC441);
    pc.fillRoundRect(ax - 16, ay + 6, 32, 34, 12, kInk);
    pc.fillRoundRect(ax - 13, ay + 9, 26, 28, 10, 0x3A5AA8);  // a blue work shirt
    pc.line(ax + 12, ay + 16, ax + 26, ay + 30, 8, kInk);
    pc.line(ax + 12, ay + 16, ax + 26, ay + 30, 4, 0x6CC441);
    pc.fillRoundRect(ax + 18, ay + 28, 24, 18, 3, kInk);
    pc.fillRoundRect(ax + 20, ay + 30, 20, 14, 2, 0x8A5630);
    // The head comes after the body so that its outline overlaps the shoulders.
    pc.fillCircle(ax, ay - 10, 22, kInk);
    pc.fillCircle(ax, ay - 10, 19, Fill::radial(ax - 6, ay - 16, 24, 0xB8F07A, 0x5FBF45));
    pc.fillEllipse(ax - 8, ay - 10, 6, 8, kInk, -20);
    pc.fillEllipse(ax + 8, ay - 10, 6, 8, kInk, 20);
    pc.fillCircle(ax - 9, ay - 13, 1.8, 0xFFFFFF);
    pc.fillCircle(ax + 7, ay - 13, 1.8, 0xFFFFFF);
    pc.line(ax - 8, ay - 30, ax - 14, ay - 44, 3, kInk);
    pc.line(ax + 8, ay - 30, ax + 14, ay - 44, 3, kInk);
    pc.fillCircle(ax - 14, ay - 45, 4, 0xFFE066);
    pc.fillCircle(ax + 14, ay - 45, 4, 0xFFE066);
    musicNote(pc, 108, 50, 0.45, 0xFFFFFF);
  });
}

// ---------------------------------------------------------------- controls

void paintLock(Canvas& c, int) {
  const double w = c.width(), cx = w / 2;
  // From 180 to 360 degrees is the upper half of the circle. The 14 wide ink under the 8 wide
  // metal leaves a rim of 3.
  c.arc(cx, 34, 20, 180, 360, 14, kInk);
  c.arc(cx, 34, 20, 180, 360, 8, Fill::linear(cx - 20, 0, cx + 20, 0, 0xE6EAF0, 0x8C949E));
  // Straight legs carry the shackle on from the arc's ends down to 44. The body starts at 38 and,
  // painted later, hides where they stop.
  c.line(cx - 20, 34, cx - 20, 44, 14, kInk);
  c.line(cx + 20, 34, cx + 20, 44, 14, kInk);
  c.line(cx - 20, 34, cx - 20, 44, 8, 0xC9CED6);
  c.line(cx + 20, 34, cx + 20, 44, 8, 0x9AA1AB);
  c.fillRoundRect(cx - 31, 40, 62, 48, 10, Fill(0x000000, 0.25));
  c.fillRoundRect(cx - 33, 38, 66, 48, 11, kInk);
  c.fillRoundRect(cx - 30, 41, 60, 42, 9, Fill::linear(0, 41, 0, 83, 0xFFE07A, 0xD8962A));
  c.fillRoundRect(cx - 26, 44, 52, 8, 4, Fill(0xFFFFFF, 0.4));
  c.fillCircle(cx, 58, 6.5, kInk);
  // This slot narrows downwards and starts inside the circle, so the two join as one keyhole.
  c.fillPolygon({{cx - 3.5, 60}, {cx + 3.5, 60}, {cx + 2.5, 74}, {cx - 2.5, 74}}, kInk);
}

void paintArrow(Canvas& c, int frame, bool up) {
  // On a 110 wide canvas the radius is 47, leaving 8 at the sides for the disc's outline and
  // shadow.
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0 - 8;
  const bool idle = frame == 1;
  // A wooden control like every other; with nothing further to scroll to, greyed.
  art::drawButtonDisc(c, cx, cy - 2, r, art::ButtonFace::Wood);
  // The veil covers the wood but not the ink rim, and goes on before the arrow, which has its own
  // idle colour.
  if (idle) c.fillCircle(cx, cy - 2, r, Fill(0x6A6A6A, 0.6));
  // The sign flips the arrow about cy: on a canvas 110 high the tip is at 27 when pointing up and
  // at 83 when pointing down.
  const double d = up ? 1 : -1;  // the tip at cy - 28 d
  std::vector<Pt> head{{cx - 26, cy - 2 * d}, {cx, cy - 28 * d}, {cx + 26, cy - 2 * d}, {cx + 11, cy - 2 * d},
                       {cx + 11, cy + 24 * d}, {cx - 11, cy + 24 * d}, {cx - 11, cy - 2 * d}};
  c.polyline(head, 6, kInk, true);
  c.fillPolygon(head, idle ? Fill(0xDADDE2) : Fill(0xFFFFFF));
}

// Language flags, in the order of the languages: English, French, German,
// Spanish, Italian, Portuguese.
void paintFlag(Canvas& c, int lang) {
  // The cloth starts 6 in and leaves 8 at the right and bottom, where the shadow needs more room.
  // At 160 by 108 it is 146 by 94.
  const double x = 6, y = 6, w = c.width() - 14, h = c.height() - 14;
  // The flag is painted square on its own layer, so that one mask can round the corners of every
  // design.
  Image cloth(c.width(), c.height());
  Canvas f(cloth);
  auto stripeV = [&](Rgb a, Rgb b, Rgb d) {
    // The first two stripes are a pixel too wide and the next covers the excess, so no gap shows
    // when a third of the width isn't whole.
    f.fillRect(x, y, w / 3 + 1, h, a);
    f.fillRect(x + w / 3, y, w / 3 + 1, h, b);
    f.fillRect(x + 2 * w / 3, y, w / 3, h, d);
  };
  // The frame number is the language. Any value outside 0 to 4 gets the last flag.
  switch (lang) {
    case 0: {  // the Union flag
      f.fillRect(x, y, w, h, 0x1F3C8A);
      // The order matters: white diagonals, red diagonals, then the white cross, which cuts
      // through both, and the red cross on top.
      f.line(x, y, x + w, y + h, h * 0.2, 0xFFFFFF);
      f.line(x + w, y, x, y + h, h * 0.2, 0xFFFFFF);
      f.line(x, y, x + w, y + h, h * 0.07, 0xD0202E);
      f.line(x + w, y, x, y + h, h * 0.07, 0xD0202E);
      f.fillRect(x + w / 2 - h * 0.17, y, h * 0.34, h, 0xFFFFFF);
      f.fillRect(x, y + h / 2 - h * 0.17, w, h * 0.34, 0xFFFFFF);
      f.fillRect(x + w / 2 - h * 0.1, y, h * 0.2, h, 0xD0202E);
      f.fillRect(x, y + h / 2 - h * 0.1, w, h * 0.2, 0xD0202E);
      break;
    }
    case 1: stripeV(0x1F3C9A, 0xFFFFFF, 0xE0303C); break;
    case 2:
      f.fillRect(x, y, w, h / 3 + 1, 0x1E1E1E);
      f.fillRect(x, y + h / 3, w, h / 3 + 1, 0xDD2A2A);
      f.fillRect(x, y + 2 * h / 3, w, h / 3, 0xFFCC2A);
      break;
    case 3:
      f.fillRect(x, y, w, h, 0xC8202A);
      f.fillRect(x, y + h / 4, w, h / 2, 0xFFC82A);
      art::drawSpanishArms(f, x + w * 0.3, y + h * 0.52, w * 0.11, h * 0.26);
      break;
    case 4: stripeV(0x1F9A4A, 0xFFFFFF, 0xD8303C); break;
    default:
      f.fillRect(x, y, w * 0.4, h, 0x1E6A34);
      f.fillRect(x + w * 0.4, y, w * 0.6, h, 0xD8202A);
      // The arms are centred on the line where the two colours meet.
      art::drawPortugueseArms(f, x + w * 0.4, y + h / 2, h * 0.3);
      break;
  }
  // waving cloth: light and shade bands
  f.fillRect(x, y, w, h, Fill::linear(x, 0, x + w, 0, {{0, 0xFFFFFF, 0.18}, {0.3, 0xFFFFFF, 0.0}, {0.55, 0x000000, 0.12},
                                                       {0.8, 0xFFFFFF, 0.12}, {1, 0x000000, 0.1}}));
  Image mask(c.width(), c.height());
  Canvas m(mask);
  m.fillRoundRect(x, y, w, h, 9, 0xFFFFFF);
  for (size_t i = 0; i < cloth.pixels.size(); ++i) {
    // The two alphas multiply as fractions of 255: opaque cloth under a mask of 128 gets 128, and
    // outside the rounded shape it gets 0. Both images have one size, so one index fits both.
    const std::uint32_t a = ((cloth.pixels[i] >> 24) * (mask.pixels[i] >> 24)) / 255;
    cloth.pixels[i] = (a << 24) | (cloth.pixels[i] & 0xFFFFFF);
  }
  c.fillRoundRect(x + 3, y + 5, w, h, 10, Fill(0x000000, 0.25));
  // The ink goes under the cloth, which hides all but a border of 2.5.
  c.fillRoundRect(x - 2.5, y - 2.5, w + 5, h + 5, 11, kInk);
  compose(c.image(), cloth);
  c.fillRoundRect(x + 6, y + 4, w - 12, 6, 3, Fill(0xFFFFFF, 0.25));
}

// A rounded button with a game-controller badge: the services' sign-in.
// A round wood control of the one button family with a game pad on it;
// signed in (dark), the wood is darker.
void paintServicesButton(Canvas& c, bool dark) {
  const double w = c.width(), h = c.height();
  art::drawButtonDisc(c, w / 2, h / 2 - 3, w / 2 - 7, art::ButtonFace::Wood);
  // The veil has the disc's exact centre and radius, so the ink rim keeps its colour, and the pad
  // painted afterwards stays bright.
  if (dark) c.fillCircle(w / 2, h / 2 - 3, w / 2 - 7, Fill(0x1A1208, 0.45));
  const double cx = w / 2 - 1, cy = h / 2 - 2;
  // All ink parts go before all white ones. Outlining each part in turn would leave ink lines
  // where the grips meet the body.
  c.fillRoundRect(cx - 33, cy - 17, 66, 36, 16, kInk);
  c.fillCircle(cx - 20, cy + 10, 14, kInk);
  c.fillCircle(cx + 20, cy + 10, 14, kInk);
  const Rgb pad = 0xFFFFFF;
  c.fillRoundRect(cx - 30, cy - 14, 60, 30, 14, pad);
  c.fillCircle(cx - 20, cy + 10, 11, pad);
  c.fillCircle(cx + 20, cy + 10, 11, pad);
  const Rgb holes = kInk;
  // The two bars cross at (cx - 18, cy), each 12 long and 4 thick.
  c.fillRect(cx - 24, cy - 2, 12, 4, holes);
  c.fillRect(cx - 20, cy - 6, 4, 12, holes);
  c.fillCircle(cx + 15, cy - 3, 3, 0x34A853);
  c.fillCircle(cx + 22, cy + 3, 3, 0xEA4335);
  c.fillCircle(cx + 22, cy - 8, 3, 0x4285F4);
  c.fillCircle(cx + 29, cy - 3, 3, 0xFBBC05);
}

// The leaderboard button; frame 1 is switched off (greyed, struck through).
void paintNoHighScore(Canvas& c, int frame) {
  const double w = c.width(), h = c.height();
  const bool off = frame == 1;
  art::drawButton(c, 4, 4, w - 12, h - 10 - art::kButtonShadow, 22, art::ButtonFace::Wood);
  // The same box and radius as the button's face, so the grey fits it. It goes on before the
  // podium, which picks greys of its own.
  if (off) c.fillRoundRect(4, 4, w - 12, h - 10 - art::kButtonShadow, 22, Fill(0x6A6A6A, 0.6));
  const double base = h - 22, cx = w / 2 - 2;
  const Rgb gold = off ? 0xC9CCD2 : 0xFFD23F, silver = off ? 0xB4B8BF : 0xC9CED6, bronze = off ? 0xA4A8AF : 0xC9803F;
  // The three columns are each 44 wide, touch one another and stand on the same base, with the
  // tallest in the middle.
  c.fillRect(cx - 66, base - 40, 44, 40, silver);
  c.fillRect(cx - 22, base - 64, 44, 64, gold);
  c.fillRect(cx + 22, base - 28, 44, 28, bronze);
  for (double bx : {cx - 66, cx - 22, cx + 22}) c.fillRect(bx, base - 2, 44, 2, kInk);
  if (off) {
    // Low and small, so the caption band across the top stays clear.
    const double r = 34, ny = base - 38;
    c.strokeCircle(cx, ny, r, 14, kInk);
    c.strokeCircle(cx, ny, r, 9, 0xE0303C);
    // The ends at 0.7 r on both axes are 0.99 r from the centre, so the slash meets the ring. Red
    // over wider ink leaves an edge of 2.5.
    c.line(cx - r * 0.7, ny - r * 0.7, cx + r * 0.7, ny + r * 0.7, 14, kInk);
    c.line(cx - r * 0.7, ny - r * 0.7, cx + r * 0.7, ny + r * 0.7, 9, 0xE0303C);
  }
}

}  // namespace

void addFrontendSprites(Catalogue& c) {
  // Small, but each costs as much as a backdrop: painted ahead in a few bands.
  auto icon = [&c](SpriteAsset a) {
    // The asset is taken by value, so the band count is set on this copy before it is moved into
    // the catalogue.
    a.bands = 3;
    c.addSprite(std::move(a));
  };
  icon(sprite("spr_BlitzIcon", kIcon, kIcon).centred().paint(paintBlitzIcon));
  icon(sprite("spr_ClassicIcon", kIcon, kIcon).centred().paint(paintClassicIcon));
  icon(sprite("spr_HeadButtIcon", kIcon, kIcon).centred().paint(paintHeadButtIcon));

  struct ShopIcon {
    const char* name;
    // A plain function pointer is enough, since the painters capture nothing.
    void (*paint)(Canvas&, int);
  };
  for (const ShopIcon& i : {ShopIcon{"spr_Default_GreatGoat_Icon", paintGoatIcon},
                            ShopIcon{"spr_Whiskey_Dog_Doodle_Icon", paintDogIcon},
                            ShopIcon{"spr_PixelBike_Icon", paintBikeIcon},
                            ShopIcon{"spr_DefaultEnvIcon", paintDefaultEnvIcon},
                            ShopIcon{"spr_SketchedUpIcon", paintSketchyIcon},
                            ShopIcon{"spr_PixelCityIcon", paintPixelCityIcon},
                            ShopIcon{"spr_Classic_Icon", paintClassicMusicIcon},
                            ShopIcon{"spr_NotBaahd_Icon", paintNotBaahdIcon},
                            ShopIcon{"spr_Music_AlienWalkToWork", paintAlienIcon}}) {
    // Two frames for each item: roundIcon marks frame 1 as the one in use.
    icon(sprite(i.name, kIcon, kIcon).centred().frames(2).paint(i.paint));
  }

  c.addSprite(sprite("spr_Lock", 80, 92).centred().paint(paintLock));
  // Both arrows share one painter, and the lambda fixes the direction while passing on the frame.
  c.addSprite(sprite("spr_UpArrow", 110, 110).centred().frames(2).paint([](Canvas& cv, int f) { paintArrow(cv, f, true); }));
  c.addSprite(sprite("spr_DownArrow", 110, 110).centred().frames(2).paint([](Canvas& cv, int f) { paintArrow(cv, f, false); }));
  // The frame count must match the cases of paintFlag, as the frame is handed over as the
  // language.
  c.addSprite(sprite("spr_EngFlag", 160, 108).frames(6).paint(paintFlag));
  c.addSprite(sprite("spr_GoogleButton_Small", 100, 100).paint([](Canvas& cv, int) { paintServicesButton(cv, false); }));
  c.addSprite(sprite("spr_GoogleButton_Small_Dark", 100, 100).paint([](Canvas& cv, int) { paintServicesButton(cv, true); }));
  c.addSprite(sprite("spr_NoHighScore", 200, 160).frames(2).paint(paintNoHighScore));
}

namespace art {

// The armillary sphere with the shield of the quinas over it, centred on
// (cx, cy), the sphere of radius r.
void drawPortugueseArms(Canvas& f, double cx, double cy, double r) {
  const Rgb gold = 0xFFD23F, goldDark = 0xA8801A;
  // The whole sphere is drawn dark and wide first, then gold and narrower, so each gold line keeps
  // a dark edge of about 0.7. Edging line by line would cut the gold at the crossings.
  for (const Rgb col : {goldDark, gold}) {
    const double lw = col == gold ? 2 : 3.4;
    f.strokeCircle(cx, cy, r, lw, col);
    f.strokeEllipse(cx, cy, r, r * 0.28, lw, col);            // the equator
    f.strokeEllipse(cx, cy, r, r * 0.28, lw, col, 25);        // the ecliptic band
    f.strokeEllipse(cx, cy, r * 0.3, r, lw * 0.8, col);        // a meridian
    f.line(cx - r, cy - r * 0.55, cx + r, cy - r * 0.55, lw * 0.7, col);
    f.line(cx - r, cy + r * 0.55, cx + r, cy + r * 0.55, lw * 0.7, col);
  }
  // The shield: red with a white border (the castles as dots), a white
  // inner shield with five small blue shields in a cross.
  auto shield = [&](double sw, double sh, const Fill& fill) {
    Path p;
    p.moveTo(cx - sw / 2, cy - sh / 2).lineTo(cx + sw / 2, cy - sh / 2).lineTo(cx + sw / 2, cy + sh * 0.1);
    // The sides are straight down to 0.1 sh below the centre, then two curves meet at the middle
    // of the bottom.
    p.quadTo(cx + sw / 2, cy + sh / 2, cx, cy + sh / 2).quadTo(cx - sw / 2, cy + sh / 2, cx - sw / 2, cy + sh * 0.1);
    p.close();
    f.fillPath(p, fill);
  };
  // The shields nest by painting the largest first. The white border left at each side is half of
  // 1.05 r - 0.92 r, or 0.065 r.
  shield(r * 1.05, r * 1.2, Fill(0xFFFFFF));
  shield(r * 0.92, r * 1.07, Fill(0xD8202A));
  for (int i = 0; i < 7; ++i) {
    // Seven dots, 39 degrees apart, run from -27 to 207 degrees: down the right side, past the
    // bottom at i = 3 and up the left, leaving the top open.
    const double a = -3.14159265 * 0.15 + i * 3.14159265 * 1.3 / 6;
    f.fillCircle(cx + std::cos(a) * r * 0.41 * (i % 2 ? 1 : 1.02), cy - r * 0.05 + std::sin(a) * r * 0.47, 1.3, gold);
  }
  shield(r * 0.58, r * 0.7, Fill(0xFFFFFF));
  const double q = r * 0.15;
  // The offsets are in units of q. Side by side the small shields are 1.3 q apart and q wide, so a
  // gap of 0.3 q shows between them.
  for (const Pt d : {Pt{0, -1.4}, Pt{-1.3, 0}, Pt{0, 0}, Pt{1.3, 0}, Pt{0, 1.4}})
    f.fillRoundRect(cx + d.x * q - q * 0.5, cy - r * 0.05 + d.y * q - q * 0.55, q, q * 1.1, 1.2, 0x1F3C9A);
}

// The arms of Spain: a crowned shield between two pillars, the shield sw by
// sh centred on (ex, ey).
void drawSpanishArms(Canvas& f, double ex, double ey, double sw, double sh) {
  // The pillars stand 0.95 sw from the centre, well clear of the shield, whose half width is 0.5
  // sw.
  for (double px : {ex - sw * 0.95, ex + sw * 0.95}) {
    f.fillRect(px - 2, ey - sh * 0.45, 4, sh * 0.95, 0xE8E0D0);
    f.fillRect(px - 3, ey - sh * 0.5, 6, 2.5, 0xC8A02A);
    f.fillRect(px - 3, ey + sh * 0.45, 6, 2.5, 0xC8A02A);
  }
  // This larger backing is painted first, so the four quarters leave 1.5 of it as a frame.
  f.fillRoundRect(ex - sw / 2 - 1.5, ey - sh / 2 - 1.5, sw + 3, sh + 3, 5, 0x8A5A10);
  f.fillRoundRect(ex - sw / 2, ey - sh / 2, sw / 2, sh / 2, 2, 0xC8202A);
  f.fillRoundRect(ex, ey - sh / 2, sw / 2, sh / 2, 2, 0xF2EEE4);
  f.fillRoundRect(ex - sw / 2, ey, sw / 2, sh / 2, 4, 0xF2EEE4);
  f.fillRoundRect(ex, ey, sw / 2, sh / 2, 4, 0xC8202A);
  // The gold dots sit in the middle of the two red quarters, upper left and lower right.
  f.fillCircle(ex - sw / 4, ey - sh / 4, 1.8, 0xE8A82A);
  f.fillCircle(ex + sw / 4, ey + sh / 4, 1.8, 0xE8A82A);
  // The crown.
  f.fillPolygon({{ex - sw * 0.45, ey - sh / 2 - 2}, {ex - sw * 0.5, ey - sh / 2 - 9}, {ex - sw * 0.2, ey - sh / 2 - 5},
                 {ex, ey - sh / 2 - 11}, {ex + sw * 0.2, ey - sh / 2 - 5}, {ex + sw * 0.5, ey - sh / 2 - 9},
                 {ex + sw * 0.45, ey - sh / 2 - 2}},
                0xE8A82A);
}

}  // namespace art

}  // namespace assets
