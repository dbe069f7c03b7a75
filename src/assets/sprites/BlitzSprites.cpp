// Blitz mode: the runners of the three skins, the track, the pickups' named
// images, the lives heart and the run summary board.
#include <algorithm>
#include <cmath>

#include "assets/Catalogue.h"
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace assets {

using namespace art;

namespace {

// addBlitzSprites is the one way in: it describes each sprite with a builder (size, origin,
// frames, speed, collision box), attaches a painter and hands it to the catalogue. Painters that
// draw shapes receive a Canvas through paint(), while the track and the bike work on a whole Image
// through paintImage(). Track pieces go through addTrackPiece and characters through runner(),
// which keep their boxes and origins alike. Painters derive everything from the frame number and
// fixed seeds, and hold no state between frames.
constexpr int kRunner = 128;

constexpr int kPieceW = 128, kPieceH = 112, kReducedH = 56;
// A hole's box: its middle, from 40 rows above its top edge (where a runner
// standing on the ground line has its body) down to its bottom, so a runner on
// the ground over the hole overlaps it and one in the air does not.
constexpr double kHoleLeft = 24, kHoleRight = 104, kHoleReach = -40;

struct TrackPiece {
  const char* full;
  const char* reduced;
  Env env;
  int variant;  // land look A = 0, B = 1; -1 for a hole
};

// Registers two sprites for one piece, the full and the reduced height. A negative variant marks a
// hole, which gets its own collision box; land keeps the builder's default. The lambdas capture
// plain values, so they do not depend on `t` outliving this call.
void addTrackPiece(Catalogue& c, const TrackPiece& t) {
  const bool hole = t.variant < 0;
  const Env env = t.env;
  const int variant = t.variant;
  auto full = sprite(t.full, kPieceW, kPieceH);
  auto reduced = sprite(t.reduced, kPieceW, kReducedH);
  if (hole) {
    full.box(kHoleLeft, kHoleReach, kHoleRight, kPieceH);
    reduced.box(kHoleLeft, kHoleReach, kHoleRight, kReducedH);
    c.addSprite(full.paintImage([env](Image& img, int) { paintHole(img, env); }));
    c.addSprite(reduced.paintImage([env](Image& img, int) { paintHole(img, env); }));
  } else {
    // Only the full-height land is animated. The reduced one keeps a single picture and so always
    // asks for frame 0.
    full.frames(4).speed(0.1);
    c.addSprite(full.paintImage([env, variant](Image& img, int f) { paintLand(img, env, variant, f); }));
    c.addSprite(reduced.paintImage([env, variant](Image& img, int) { paintLand(img, env, variant, 0); }));
  }
}

SpriteBuilder runner(const char* name, int frames) {
  // The origin is the middle of the bottom edge, the ground line of the poses. The box ends 4 rows
  // above it, so on the ground it spans rows -108 to -4 and meets a hole's box, which starts at
  // -40. Raised by more than 36 rows, the runner clears the hole. Changing either box shifts that
  // height.
  return sprite(name, kRunner, kRunner).origin(64, 128).frames(frames).speed(0.25).box(28, 20, 100, 124);
}

void paintHeart(Canvas& c, int) {
  // At 56 pixels this gives centre (28, 29) and r 25. The ink heart, 2.5 larger, is then about 55
  // wide and just fits, so a wider rim needs a smaller r.
  const double cx = c.width() / 2.0, cy = c.height() / 2.0 + 1, r = c.width() / 2.0 - 3;
  drawHeart(c, cx + 1.5, cy + 2.5, r, Fill(0x000000, 0.25));
  drawHeart(c, cx, cy, r + 2.5, kInk);
  drawHeart(c, cx, cy, r, Fill::radial(cx - r * 0.35, cy - r * 0.4, r * 1.7, {{0, 0xFF9AA8}, {0.45, 0xF23A55}, {1, 0xB3122E}}));
  c.fillEllipse(cx - r * 0.42, cy - r * 0.38, r * 0.26, r * 0.17, Fill(0xFFFFFF, 0.85), -35);
  c.fillCircle(cx - r * 0.12, cy - r * 0.52, r * 0.07, Fill(0xFFFFFF, 0.8));
}

// A wicker horn of plenty, mouth to the upper left, spilling fruit.
void paintCornucopia(Canvas& c, int) {
  c.save();
  // Everything down to restore() is measured from the centre of the picture, so on the 112-pixel
  // canvas coordinates run from -56 to 56.
  c.translate(c.width() / 2.0, c.height() / 2.0);
  Path horn;
  horn.moveTo(-34, -28)
      .cubicTo(0, -42, 34, -22, 38, 10)
      .cubicTo(40, 24, 44, 34, 50, 40)
      .cubicTo(38, 41, 28, 32, 22, 22)
      .cubicTo(12, 8, 0, 6, -14, 8)
      .close();
  // The stroke is centred on the edge and the fill then covers its inner half, leaving about 2.5
  // of ink outside. The path has a single contour, so index 0 is the whole horn.
  c.polyline(horn.contours()[0], 5, kInk, true);
  c.fillPath(horn, Fill::linear(-20, -30, 30, 30, {{0, 0xF7CB6A}, {0.55, 0xD8902E}, {1, 0x9E5E1A}}));
  // wicker bands across the horn, narrowing towards the tip
  const Pt spine[] = {{-14, -14}, {4, -14}, {20, -4}, {30, 12}, {38, 26}};
  const double half[] = {19, 16, 13, 9, 6};
  for (int i = 0; i < 5; ++i) {
    const Pt p = spine[i];
    const Pt q = spine[std::min(i + 1, 4)];
    // The last point has no successor, so q equals p there and the length would be zero. The added
    // 0.01 avoids that division and gives direction (1, 0) and normal (0, 1), an upright band
    // reaching 6 to each side of the tip.
    const double dx = q.x - p.x + 0.01, dy = q.y - p.y;
    const double len = std::hypot(dx, dy);
    const Pt n{-dy / len, dx / len};
    // The middle point is pushed 4 along the spine, which bows the band and makes the horn look
    // round.
    c.polyline(smoothCurve({{p.x - n.x * half[i], p.y - n.y * half[i]},
                            {p.x + dx / len * 4, p.y + dy / len * 4},
                            {p.x + n.x * half[i], p.y + n.y * half[i]}}),
               2.4, Fill(0x7E4A14, 0.6));
  }
  c.polyline(smoothCurve({{-20, -24}, {10, -26}, {30, -6}, {40, 20}}), 2.2, Fill(0xFFE7A8, 0.5));
  // the mouth and the fruit spilling from it
  c.fillEllipse(-24, -10, 11.5, 22.5, kInk, -29);
  c.fillEllipse(-24, -10, 8.5, 19.5, Fill::radial(-22, -8, 20, 0x4A2A0C, 0x7A4816), -29);
  struct Fruit {
    double x, y, r;
    Rgb col;
  };
  const Fruit fruit[] = {{-36, -24, 10, 0xE2372F}, {-24, -34, 9, 0xFF9F1C}, {-40, -6, 8.5, 0x8BC34A}};
  for (const auto& f : fruit) {
    c.fillCircle(f.x, f.y, f.r + 2.2, kInk);
    c.fillCircle(f.x, f.y, f.r, Fill::radial(f.x - f.r * 0.4, f.y - f.r * 0.4, f.r * 1.6, shade(f.col, 0.45), f.col));
    c.fillCircle(f.x - f.r * 0.35, f.y - f.r * 0.4, f.r * 0.22, Fill(0xFFFFFF, 0.75));
  }
  for (const Pt& g : {Pt{-36, 8}, Pt{-30, 11}, Pt{-35, 15}, Pt{-29, 17}}) {
    c.fillCircle(g.x, g.y, 4.6, kInk);
    c.fillCircle(g.x, g.y, 3.4, 0x9C5BC6);
  }
  // The stalk and leaf belong to the red fruit, whose top is at y -34, and must follow it to lie
  // over its ink.
  c.line(-36, -33, -33, -40, 2.2, 0x5A3410);
  c.fillEllipse(-29, -41, 4.5, 2.2, 0x59B33A, -20);
  drawTwinkle(c, 20, -30, 8, Fill(0xFFFFFF, 0.9));
  drawTwinkle(c, 38, 18, 5, Fill(0xFFF6C0, 0.9));
  c.restore();
}

// A burst of star sparkles that spreads and fades over its frames.
void paintSparkles(Canvas& c, int f) {
  const double cx = c.width() / 2.0, cy = c.height() / 2.0;
  // Frames 0 to 3 give t 0.25, 0.5, 0.75 and 1; the divisor has to match the frame count at
  // registration. Over that run the opacity falls from 1 to 0.55 and the base size from 6 to 3.
  const double t = (f + 1) / 4.0;
  // The same seed in every frame gives each twinkle the same direction and relative distance, so
  // it travels outward instead of jumping about. An extra draw inside the loop would move all the
  // later ones.
  PaintRng r(99);
  for (int i = 0; i < 9; ++i) {
    const double a = r.real(0, 6.283), d = r.real(0.35, 1.0) * 26 * t;
    const double size = (7 - 4 * t) * r.real(0.6, 1.2);
    const Rgb col = i % 3 == 0 ? 0xFFF3A0 : (i % 3 == 1 ? 0xFFFFFF : 0xFFD1F2);
    drawTwinkle(c, cx + d * std::cos(a), cy + d * std::sin(a), size, Fill(col, 1.0 - 0.6 * t + 0.15));
  }
  c.fillCircle(cx, cy, 10 * (1 - t) + 2, Fill::radial(cx, cy, 12, {{0, 0xFFFFFF, 0.9}, {1, 0xFFF3A0, 0}}));
}

// A soft white-gold star flash, drawn hugely enlarged.
void paintImpact(Canvas& c, int) {
  const double cx = c.width() / 2.0, cy = c.height() / 2.0;
  // The glow reaches the edge of the 16-pixel picture, so it must fade to zero there or the
  // enlarged flash would show a cut-off rim.
  c.fillCircle(cx, cy, 8, Fill::radial(cx, cy, 8, {{0, 0xFFFFFF, 0.95}, {0.5, 0xFFF1A8, 0.7}, {1, 0xFFD25A, 0}}));
  drawStar(c, cx, cy, 7.6, 3.0, Fill(0xFFFFFF, 0.9));
  drawStar(c, cx, cy, 5.0, 2.2, Fill(0xFFFBE0));
}

// The board of the run summary: a chalkboard in a wooden frame hanging on two
// ropes, left of the Goat Bucks sign. The score label stands at (110, 130),
// the score under it and the best score line at y 420.
// The end-of-run board: the game's one dialog, a gold rule between the
// score and the best, and a star in the corner.
void paintSummaryBoard(Canvas& c, int) {
  const double x = 50, y = 56, w = 650, h = 426;
  drawDialog(c, x - 4, y - 4, w + 12, h + 16, 5);
  const double ix = x + 28, iy = y + 28, iw = w - 56, ih = h - 56;
  c.line(ix + 24, iy + ih * 0.58, ix + iw - 24, iy + ih * 0.58, 3, Fill(kDialogGold, 0.7));
  drawStar(c, ix + iw - 54, iy + 50, 26, 11, Fill(kInk));
  drawStar(c, ix + iw - 54, iy + 50, 21, 8.5, Fill(0xFFD54A));
}

}  // namespace

void addBlitzSprites(Catalogue& c) {
  c.addSprite(sprite("spr_Heart", 56, 56).centred().paint(paintHeart));
  c.addSprite(sprite("spr_Cornucopia", 112, 112).centred().box(16, 16, 96, 96).paint(paintCornucopia));
  c.addSprite(sprite("spr_SparkleTrail_B", 64, 64).centred().frames(4).speed(0.5).paint(paintSparkles));
  c.addSprite(sprite("spr_Impact", 16, 16).centred().paint(paintImpact));
  c.addSprite(sprite("spr_BlitzSignGameSummary", 720, 500).noBox().paint(paintSummaryBoard));
  for (const TrackPiece& t : {TrackPiece{"spr_Rev_Land01_A", "spr_Rev_Land01_A_4s", Env::Default, 0},
                              TrackPiece{"spr_Rev_Land01_B", "spr_Rev_Land01_B_4s", Env::Default, 1},
                              TrackPiece{"spr_Rev_HoleC", "spr_Rev_HoleC_4s", Env::Default, -1},
                              TrackPiece{"spr_Sketchy_Land01_A", "spr_Sketchy_Land01_A_4s", Env::Sketchy, 0},
                              TrackPiece{"spr_Sketchy_Land01_B", "spr_Sketchy_Land01_B_4s", Env::Sketchy, 1},
                              TrackPiece{"spr_Sketchy_Hole1", "spr_Sketchy_Hole1_4s", Env::Sketchy, -1},
                              TrackPiece{"spr_PixelCity_RoadA", "spr_PixelCity_RoadA_4s", Env::PixelCity, 0},
                              TrackPiece{"spr_PixelCity_RoadB", "spr_PixelCity_RoadB_4s", Env::PixelCity, 1},
                              TrackPiece{"spr_PixleCity_Hole", "spr_PixleCity_Hole_4s", Env::PixelCity, -1}})
    addTrackPiece(c, t);

  // The count given to runner() and the one given to the pose function must agree, or the movement
  // would jump where the animation wraps.
  c.addSprite(runner("spr_Goat1_Walk128x128", 8).paint([](Canvas& cv, int f) {
    drawGoat(cv, goatWalkPose(f, 8), GoatLook::white());
  }));
  c.addSprite(runner("spr_Goat1_Jump128x128", 4).paint([](Canvas& cv, int f) {
    drawGoat(cv, goatJumpPose(f, 4), GoatLook::white());
  }));
  c.addSprite(runner("spr_FlyingGoat", 4).paint([](Canvas& cv, int f) {
    drawGoat(cv, goatFlyPose(f, 4), GoatLook::white());
  }));
  c.addSprite(runner("spr_Whiskey_Dog_Doodle_Walk128x128", 8).paint([](Canvas& cv, int f) {
    drawDog(cv, dogWalkPose(f, 8));
  }));
  c.addSprite(runner("spr_Whiskey_Dog_Doodle_Jump128x128", 4).paint([](Canvas& cv, int f) {
    drawDog(cv, dogJumpPose(f, 4));
  }));
  c.addSprite(runner("spr_Whiskey_Dog_Doodle_Flying128x128", 4).paint([](Canvas& cv, int f) {
    drawDog(cv, dogFlyPose(f, 4));
  }));
  // the pixel bike: B layers are tinted by quadrant, A layers drawn untinted on top
  struct BikeImage {
    const char* name;
    BikeMove move;
    int frames;
    bool tint;
  };
  for (const BikeImage& b : {BikeImage{"spr_PixelBike_RunningA_128x128", BikeMove::Running, 8, false},
                             BikeImage{"spr_PixelBike_RunningB_128x128", BikeMove::Running, 8, true},
                             BikeImage{"spr_PixelBike_JumpA_128x128", BikeMove::Jumping, 4, false},
                             BikeImage{"spr_PixelBike_JumpB_128x128", BikeMove::Jumping, 4, true},
                             BikeImage{"spr_PixelBike_FlyingA_128x128", BikeMove::Flying, 4, false}}) {
    // `b` refers to an element of a list that ends with the loop, so the lambda takes its own
    // copy. The A and B images of a move share frame count, origin and box, which keeps the layers
    // aligned.
    c.addSprite(runner(b.name, b.frames).paintImage([b](Image& img, int f) { paintBiker(img, b.move, f, b.tint); }));
  }
}

}  // namespace assets
