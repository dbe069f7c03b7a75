// Whiskey the dog doodle: a felt-tip drawing of an amber dog, coloured in a
// little outside the lines, whose outlines "boil" between frames like a
// hand-drawn cartoon.
#include <algorithm>
#include <cmath>

#include "assets/sprites/Art.h"

namespace assets::art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kMarker = 0x1F1A1C;
constexpr Rgb kAmber = 0xE0A050;
constexpr Rgb kAmberDark = 0xB87330;
constexpr Rgb kEarBrown = 0x7B4A26;
constexpr Rgb kCream = 0xFFF4DC;
constexpr double kLineW = 2.6;
constexpr double kLegLen = 27;
// Near and far legs share these two hips. They are in the body's own coordinates, before the tilt
// and the placement on the canvas.
constexpr Pt kFrontHip{17, 6}, kBackHip{-17, 6};

double rad(double d) { return d * kPi / 180; }

// The angle is in degrees and turns clockwise on the canvas. The first point isn't repeated at the
// end, so the result is meant for shapes that get closed by whoever draws them.
std::vector<Pt> ellipsePts(double cx, double cy, double rx, double ry, double angle = 0, int n = 20) {
  std::vector<Pt> pts;
  const double cs = std::cos(rad(angle)), sn = std::sin(rad(angle));
  for (int i = 0; i < n; ++i) {
    const double t = 2 * kPi * i / n;
    const double x = rx * std::cos(t), y = ry * std::sin(t);
    pts.push_back({cx + x * cs - y * sn, cy + x * sn + y * cs});
  }
  return pts;
}

// Coloured in a touch off the line, then outlined with a wobbly marker.
void marker(Canvas& c, const std::vector<Pt>& shape, const Fill& fill, std::uint32_t seed, bool smooth = true) {
  Path p;
  if (smooth) {
    p.smoothClosed(shape);
  } else {
    p.polygon(shape);
  }
  c.save();
  // The shift moves the colour alone, since the outline is drawn after the restore. This is what
  // lets the paint spill over on one side.
  c.translate(1.3, 0.9);
  // Colour and line get different seeds from the same number, 12 giving 379 and 207, so they
  // wobble apart instead of moving as one.
  c.fillPath(p.jittered(0.7, seed * 31 + 7), fill);
  c.restore();
  const Path line = p.jittered(0.9, seed * 17 + 3);
  for (const auto& contour : line.contours()) c.polyline(contour, kLineW, kMarker, true);
}

// The list needs at least one point, because the first is read before the loop. The points are
// shaken first and smoothed afterwards, which turns the shake into gentle bends and not sharp
// kinks.
void scribbleLine(Canvas& c, const std::vector<Pt>& pts, double width, Rgb col, std::uint32_t seed) {
  Path p;
  p.moveTo(pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) p.lineTo(pts[i].x, pts[i].y);
  const Path j = p.jittered(0.6, seed);
  c.polyline(smoothCurve(j.contours()[0], 6), width, col);
}

// Crayon strokes across an ellipse (clipped to it analytically).
void hatch(Canvas& c, double cx, double cy, double rx, double ry, double spacing, const Fill& fill, std::uint32_t seed) {
  PaintRng r(seed);
  // Diagonals with k beyond the root of rx² + ry² miss the ellipse and are skipped below; the
  // loop's range is always wide enough to include that limit. The spacing must be above zero for
  // the loop to end, and neither radius may be zero.
  for (double k = -rx - ry; k < rx + ry; k += spacing) {
    // line x - y = k through the centre frame: points (t + k, t)
    // solve ((t+k)/rx)^2 + (t/ry)^2 = 1
    const double a = 1 / (rx * rx) + 1 / (ry * ry), b = 2 * k / (rx * rx), cc = k * k / (rx * rx) - 1;
    const double disc = b * b - 4 * a * cc;
    if (disc <= 0) continue;
    const double t0 = (-b - std::sqrt(disc)) / (2 * a), t1 = (-b + std::sqrt(disc)) / (2 * a);
    // Each stroke loses 15 percent at both ends to stay clear of the outline. For radii 24 and 11
    // and k = 0, a is 0.01 and the roots are -10 and 10, so the stroke runs from -7 to 7.
    const double shrink = 0.15 * (t1 - t0);
    c.line(cx + t0 + shrink + k + r.real(-1, 1), cy + t0 + shrink, cx + t1 - shrink + k + r.real(-1, 1),
           cy + t1 - shrink, 1.4, fill);
  }
}

struct DogLeg {
  Pt hip, knee, foot;
};

// Angles count in degrees from straight down, positive towards the head, and the knee's angle is
// added to the hip's. A hip at (17, 6) with angles 0 and -40 puts the knee at (17, 19.5) and the
// foot at about (8.3, 29.8), folded backwards.
DogLeg dogLeg(Pt hip, const Leg& l) {
  const Pt d1{std::sin(rad(l.hip)), std::cos(rad(l.hip))};
  const Pt knee{hip.x + kLegLen * 0.5 * d1.x, hip.y + kLegLen * 0.5 * d1.y};
  const Pt d2{std::sin(rad(l.hip + l.knee)), std::cos(rad(l.hip + l.knee))};
  return {hip, knee, {knee.x + kLegLen * 0.5 * d2.x, knee.y + kLegLen * 0.5 * d2.y}};
}

void drawDogLeg(Canvas& c, const DogLeg& g, Rgb col, std::uint32_t seed) {
  // one wobbly tube from hip to paw
  Path p;
  p.moveTo(g.hip.x, g.hip.y).lineTo(g.knee.x, g.knee.y).lineTo(g.foot.x, g.foot.y);
  // Ink and colour are both drawn along this one shaken line. Shaking them separately could let
  // the colour slip out of its outline.
  const auto line = smoothCurve(p.jittered(0.5, seed).contours()[0], 4);
  c.polyline(line, 9.5 + 2 * kLineW, kMarker);
  c.save();
  c.translate(0.8, 0.5);
  c.polyline(line, 9.5, col);
  c.restore();
  // paw
  marker(c, ellipsePts(g.foot.x + 2.5, g.foot.y - 0.5, 6.2, 4, 0, 14), kCream, seed + 9);
  c.line(g.foot.x + 3, g.foot.y - 2.5, g.foot.x + 3.4, g.foot.y + 1.5, 1.2, kMarker);
}

void drawRocket(Canvas& c, int flameFrame, std::uint32_t seed) {
  c.save();
  c.translate(-6, -19);
  c.rotate(62);
  if (flameFrame >= 0) {
    // The length jumps about instead of growing: frames 0 to 5 give 18, 30, 21, 24, 24 and 27, and
    // then it repeats.
    const double len = 18 + 6 * (flameFrame % 2) + 3 * ((flameFrame * 5) % 3);
    std::vector<Pt> flame;
    flame.push_back({-6, 14});
    const int zig = 6;
    for (int i = 1; i < zig; ++i) {
      const double t = double(i) / zig;
      // Odd points reach out and even ones fall back to 0.55, both shortened towards the sides.
      // With len = 18 the first three tips lie 13.2, 8.6 and 18 below the nozzle.
      flame.push_back({-6 + 12 * t, 14 + len * (i % 2 ? 1.0 : 0.55) * (1 - std::fabs(t - 0.5) * 0.8)});
    }
    flame.push_back({6, 14});
    marker(c, flame, 0xFF8A2A, seed + 40, false);
    std::vector<Pt> inner{{-3, 14}, {0, 14 + len * 0.55}, {3, 14}};
    c.fillPolygon(inner, 0xFFE14D);
  }
  // The flame comes before the body, whose outline then covers its root. The nose points to -y
  // here, and the turn by 62 degrees swings it forwards and up.
  marker(c, {{-7, -10}, {0, -22}, {7, -10}, {7, 13}, {-7, 13}}, 0x6FC3E8, seed + 41, false);
  marker(c, {{-7, 6}, {-13, 15}, {-7, 13}}, 0xE2483D, seed + 42, false);
  marker(c, {{7, 6}, {13, 15}, {7, 13}}, 0xE2483D, seed + 43, false);
  marker(c, ellipsePts(0, -4, 3.5, 3.5, 0, 10), 0xFFFFFF, seed + 44);
  c.restore();
}

}  // namespace

// Legs move in diagonal pairs: the near front with the far back, the other two half a cycle later.
// All angles repeat after the given number of frames, which must not be zero.
DogPose dogWalkPose(int frame, int frames) {
  DogPose p;
  const double ph = 2 * kPi * frame / frames;
  auto leg = [](double phase, double swing, double fold) {
    Leg l;
    l.hip = swing * std::sin(phase);
    // The cosine is positive while the hip swings forwards, so the knee bends only in the lifted
    // half of the step and stays straight while the leg pushes back. With 8 frames, frame 0 has
    // the front near hip at 0 and knee at -40, and frame 2 has 30 and 0.
    l.knee = -fold * std::max(0.0, std::cos(phase));
    return l;
  };
  p.frontNear = leg(ph, 30, 40);
  p.backFar = leg(ph, 28, 30);
  p.frontFar = leg(ph + kPi, 30, 40);
  p.backNear = leg(ph + kPi, 28, 30);
  p.tail = 22 * std::sin(2 * ph);
  p.ear = 10 * std::sin(ph + 1);
  p.tongue = 2 * std::sin(2 * ph);
  p.tilt = 2 * std::sin(2 * ph);
  // Integer division holds each wobble for two frames, which keeps the walk's outlines calmer than
  // the jump's, where they change every frame.
  p.boil = frame / 2;
  return p;
}

DogPose dogJumpPose(int frame, int frames) {
  DogPose p;
  const double ph = 2 * kPi * frame / frames;
  p.tilt = -10;
  p.frontNear = {62 + 6 * std::sin(ph), -10};
  p.frontFar = {52 + 6 * std::sin(ph + 1), -10};
  p.backNear = {-58 + 6 * std::sin(ph), 10};
  p.backFar = {-48 + 6 * std::sin(ph + 1), 10};
  p.ear = -55 + 12 * std::sin(ph);
  p.tail = 30 + 10 * std::sin(2 * ph);
  p.tongue = 3;
  p.groundShadow = false;
  p.boil = frame;
  return p;
}

DogPose dogFlyPose(int frame, int frames) {
  // Whatever isn't set again below comes from the jump: ear, tail, tongue, boil and the missing
  // ground shadow.
  DogPose p = dogJumpPose(frame, frames);
  const double ph = 2 * kPi * frame / frames;
  // Without this, drawDog would work out the height from the feet and the 70 set next would have
  // no effect.
  p.keepOnGround = false;
  p.by = 70;
  p.tilt = -4;
  p.frontNear = {40 + 8 * std::sin(ph), -20};
  p.frontFar = {30 + 8 * std::sin(ph + 1), -20};
  p.backNear = {-30 + 6 * std::sin(ph), 15};
  p.backFar = {-22 + 6 * std::sin(ph + 1), 15};
  p.rocket = true;
  p.flameFrame = frame;
  return p;
}

void drawDog(Canvas& c, const DogPose& pose, double scale, double ox, double oy) {
  DogPose p = pose;
  // Parts add their own small numbers to s, none of them as large as 101, so neighbouring boil
  // values don't reuse each other's wobble. Boil 0 gives 11 and boil 1 gives 112; equal values
  // repeat the same drawing.
  const std::uint32_t s = static_cast<std::uint32_t>(p.boil) * 101u + 11u;
  const DogLeg fn = dogLeg(kFrontHip, p.frontNear), ff = dogLeg(kFrontHip, p.frontFar);
  const DogLeg bn = dogLeg(kBackHip, p.backNear), bf = dogLeg(kBackHip, p.backFar);
  if (p.keepOnGround) {
    double lowest = -1e9;
    const double t = rad(p.tilt), cs = std::cos(t), sn = std::sin(t);
    // The feet are turned by the tilt with the same formula the canvas applies later, so the
    // lowest one is found as it will really appear. The starting height cancels out: an untilted
    // dog whose lowest foot is at 33 ends with by = 86.5, and that foot lands on 119.5.
    for (const DogLeg* g : {&fn, &ff, &bn, &bf}) lowest = std::max(lowest, p.by + g->foot.x * sn + g->foot.y * cs);
    p.by += 119.5 - lowest;
  }
  c.save();
  c.translate(ox, oy);
  c.scale(scale);
  if (p.groundShadow) {
    // a scribbled shadow
    for (int i = 0; i < 3; ++i) c.line(p.bx - 26 + i * 3, 124.5 - i * 0.6, p.bx + 30 - i * 4, 124.5 - i * 0.6, 2, Fill(0x000000, 0.12));
  }
  c.save();
  c.translate(p.bx, p.by);
  c.rotate(p.tilt);
  // Far legs go under the tail and body and wear the darker coat. The near ones wait until after
  // the body and rocket, which gives the depth.
  drawDogLeg(c, ff, kAmberDark, s + 1);
  drawDogLeg(c, bf, kAmberDark, s + 2);
  // tail, a wagging curl
  {
    // The tail's value is added in degrees, while the 0.5 taken off for the tip further down is in
    // radians. At rest the tail rises behind the dog, from (-28, -6) to about (-34, -31).
    const double a = rad(-40 + p.tail);
    const Pt base{-28, -6};
    const Pt mid{base.x - 10 * std::cos(a) - 2, base.y + 10 * std::sin(a) - 6};
    const Pt tip{base.x - 16 * std::cos(a - 0.5), base.y + 16 * std::sin(a - 0.5) - 10};
    // A wide dark stroke under a narrower amber one makes the outline, about 1.6 on each side.
    // Their seeds differ, so its thickness varies along the tail.
    scribbleLine(c, {base, mid, tip}, 7.5, kMarker, s + 3);
    scribbleLine(c, {base, mid, tip}, 4.2, kAmber, s + 4);
  }
  // body
  std::vector<Pt> body{{-30, -4}, {-24, -14}, {-6, -16}, {12, -15}, {26, -10}, {31, 1}, {24, 12}, {4, 14}, {-16, 13}, {-28, 8}};
  marker(c, body, kAmber, s + 5);
  hatch(c, 0, 0, 24, 11, 5.5, Fill(kAmberDark, 0.35), s + 6);
  marker(c, ellipsePts(-6, -6, 9, 6, -10, 12), 0x9A5A28, s + 7);  // a spot
  marker(c, ellipsePts(22, 4, 7, 7.5, 0, 12), kCream, s + 8);     // white chest
  if (p.rocket) drawRocket(c, p.flameFrame, s);
  drawDogLeg(c, bn, kAmber, s + 9);
  drawDogLeg(c, fn, kAmber, s + 10);
  // head
  c.save();
  // The head hangs in the body's coordinates, so it follows the tilt without any work of its own.
  c.translate(34, -20);
  // collar
  marker(c, {{-12, 8}, {-4, 3}, {4, 8}, {-3, 14}}, 0xE2403A, s + 11, false);
  marker(c, ellipsePts(-2, 16, 3.2, 3.2, 0, 10), 0xFFD23F, s + 12);
  marker(c, ellipsePts(0, -4, 15, 14, 0, 18), kAmber, s + 13);
  marker(c, ellipsePts(13, 3, 10.5, 7, 8, 14), kCream, s + 14);
  // nose, eye, brow, mouth
  marker(c, ellipsePts(22, -1, 4, 3, 0, 10), kMarker, s + 15);
  c.fillCircle(20.8, -2, 1.1, 0xFFFFFF);
  c.fillCircle(8, -7, 3.4, kMarker);
  c.fillCircle(9.1, -8.2, 1.2, 0xFFFFFF);
  scribbleLine(c, {{1, -15}, {6, -17}, {11, -15}}, 2, kMarker, s + 16);
  scribbleLine(c, {{10, 7}, {15, 9}, {21, 6}}, 2, kMarker, s + 17);
  // tongue
  marker(c, {{13, 8}, {19, 8}, {18, 15 + p.tongue}, {14, 15 + p.tongue}}, 0xF27C95, s + 18);
  // The crease lengthens with the tongue and ends 2 short of its lower edge in every pose.
  c.line(16, 9.5, 16, 13 + p.tongue, 1.1, Fill(0xB8415E, 0.8));
  // floppy ear
  c.save();
  // The ear turns about this point on the skull. It is painted last so that it hangs over the
  // head.
  c.translate(-6, -14);
  c.rotate(p.ear);
  marker(c, {{-4, -2}, {6, -1}, {5, 10}, {-1, 20}, {-8, 16}, {-8, 4}}, kEarBrown, s + 19);
  c.restore();
  // The three restores left end the head, the tilted body and the placement by ox, oy and scale,
  // in that order.
  c.restore();
  c.restore();
  c.restore();
}

}  // namespace assets::art
