// The goat: one rig in a 128 x 128 frame, posed for walking, jumping,
// hovering on a jet pack, standing and falling. Classic mode and the menus
// draw the same goat at other sizes.
#include <algorithm>
#include <cmath>

#include "assets/sprites/Art.h"

namespace assets::art {

namespace {

// Turns a goat pose, held as joint angles and offsets, into a drawing in a 128-unit frame. The
// pose functions convert a frame number into a phase angle and fill a GoatPose, while the look
// functions choose the colours. drawGoat joins the two: it solves the legs, may shift the body so
// the lowest foot meets the ground line, then paints from the far side to the near side. The part
// painters work in body or head coordinates, so they depend on the transforms drawGoat has already
// set. Nothing is kept between calls.
constexpr double kPi = 3.14159265358979323846;
constexpr double kInkW = 2.3;  // visible outline width in the 128 design
constexpr double kUpper = 15, kLower = 17;
// Hips are relative to the body centre. Near and far legs share a hip, so only their angles tell
// them apart.
constexpr Pt kFrontHip{17, 7}, kBackHip{-16, 7};

double rad(double d) { return d * kPi / 180; }
// Angle 0 points straight down and positive angles swing toward +x, the head side: 90 gives (1,
// 0).
Pt dirOf(double deg) { return {std::sin(rad(deg)), std::cos(rad(deg))}; }

struct LegGeo {
  Pt hip, knee, foot;
};

// The knee angle is added to the hip angle, so it bends relative to the upper leg. From the front
// hip (17, 7), hip 30 and knee -30 put the knee near (24.5, 20) and the foot straight below it at
// y 37.
LegGeo legGeo(Pt hip, const Leg& l) {
  const Pt d1 = dirOf(l.hip);
  const Pt knee{hip.x + kUpper * d1.x, hip.y + kUpper * d1.y};
  const Pt d2 = dirOf(l.hip + l.knee);
  return {hip, knee, {knee.x + kLower * d2.x, knee.y + kLower * d2.y}};
}

// Must apply the same rotation and shift as the translate and rotate calls in drawGoat, or the
// ground correction would be worked out for feet that are drawn elsewhere. A positive tilt lowers
// the head end.
Pt toWorld(const GoatPose& p, Pt local) {
  const double t = rad(p.tilt), cs = std::cos(t), sn = std::sin(t);
  return {p.bx + local.x * cs - local.y * sn, p.by + local.x * sn + local.y * cs};
}

void drawLeg(Canvas& c, const LegGeo& g, Rgb fur, Rgb hoof) {
  const double w1 = 7.5, w2 = 6;
  // Both ink segments go down before either fur segment. Otherwise the outline of the lower leg
  // would cut across the knee.
  c.line(g.hip.x, g.hip.y, g.knee.x, g.knee.y, w1 + 2 * kInkW, kInk);
  c.line(g.knee.x, g.knee.y, g.foot.x, g.foot.y, w2 + 2 * kInkW, kInk);
  c.line(g.hip.x, g.hip.y, g.knee.x, g.knee.y, w1, fur);
  c.line(g.knee.x, g.knee.y, g.foot.x, g.foot.y, w2, fur);
  // hoof: the last few units of the leg, split
  const double dx = g.foot.x - g.knee.x, dy = g.foot.y - g.knee.y;
  // legGeo places the foot kLower away from the knee, so this length is about 17 and the division
  // below cannot hit zero.
  const double len = std::hypot(dx, dy);
  const Pt u{dx / len, dy / len};
  const Pt h0{g.foot.x - u.x * 4, g.foot.y - u.y * 4};
  c.line(h0.x, h0.y, g.foot.x + u.x * 0.5, g.foot.y + u.y * 0.5, 7, hoof);
  // (-u.y, u.x) is perpendicular to the leg, which keeps the split slightly off centre at any leg
  // angle.
  c.line(h0.x - u.y * 0.2, h0.y + u.x * 0.2, g.foot.x, g.foot.y, 0.9, shade(hoof, 0.25));
}

// Barrel-shaped body outline.
std::vector<Pt> bodyShape(double rx, double ry) {
  std::vector<Pt> pts;
  for (int i = 0; i < 28; ++i) {
    const double a = 2 * kPi * i / 28;
    const double cs = std::cos(a), sn = std::sin(a);
    const double ex = 0.82;
    // The sign is applied separately because pow of a negative base with a fractional exponent is
    // NaN. An exponent below 1 bulges the ellipse: at 45 degrees x is about 0.75 rx instead of
    // 0.71 rx.
    double x = rx * (cs < 0 ? -1 : 1) * std::pow(std::fabs(cs), ex);
    double y = ry * (sn < 0 ? -1 : 1) * std::pow(std::fabs(sn), ex);
    if (sn < 0) y *= 0.96;            // flatter back
    if (cs > 0 && sn > 0) x *= 1.02;  // chest
    pts.push_back({x, y});
  }
  return pts;
}

void drawHorn(Canvas& c, const GoatLook& L, bool far) {
  Path h;
  h.moveTo(-3, -8);
  h.cubicTo(-4, -21, -13, -28, -23, -23);
  h.cubicTo(-21, -21, -17, -20, -14, -19);
  h.cubicTo(-9, -17, -5, -13, 5, -8);
  h.close();
  c.save();
  if (far) c.translate(-4, 1);
  // The stroke is twice the visible width because the fill painted next hides its inner half.
  c.polyline(h.contours()[0], kInkW * 2, kInk, true);
  const Rgb base = far ? shade(L.horn, -0.25) : L.horn;
  c.fillPath(h, Fill::linear(-20, -26, 2, -8, far ? shade(L.hornLight, -0.25) : L.hornLight, base));
  if (!far) {
    c.line(-7, -17, -4, -12, 1.3, shade(base, -0.35));
    c.line(-12, -21, -10, -16.5, 1.3, shade(base, -0.35));
    c.line(-17, -23, -16, -19.5, 1.2, shade(base, -0.35));
  }
  c.restore();
}

// The origin is the centre of the skull. Order matters here: far horn, ear and beard lie behind
// the face, while the near horn and goggles go on top.
void drawHead(Canvas& c, const GoatPose& p, const GoatLook& L) {
  drawHorn(c, L, true);
  // ear behind the skull
  c.save();
  c.translate(-7, -2);
  c.rotate(18 + p.ear);
  c.fillEllipse(-8, 0, 10 + kInkW, 4.2 + kInkW, kInk);
  c.fillEllipse(-8, 0, 10, 4.2, L.fur);
  c.fillEllipse(-8.5, 0.6, 6.5, 2.0, mix(L.nose, L.fur, 0.35));
  c.restore();
  // beard
  Path beard;
  beard.moveTo(7, 10).lineTo(10.5, 22).lineTo(15, 11).close();
  c.polyline(beard.contours()[0], kInkW * 2, kInk, true);
  c.fillPath(beard, L.beard);
  // skull and snout as one shape
  c.fillEllipse(0, 0, 12.5 + kInkW, 11 + kInkW, kInk, 10);
  // Both ink ellipses come before both fur ellipses, so no ink line is left between skull and
  // snout. Sharing one gradient hides the seam as well.
  c.fillEllipse(10, 6, 10.5 + kInkW, 7.5 + kInkW, kInk, 28);
  const Fill headFill = Fill::radial(-3, -5, 24, {{0, L.furLight}, {0.6, L.fur}, {1, L.furShade}});
  c.fillEllipse(0, 0, 12.5, 11, headFill, 10);
  c.fillEllipse(10, 6, 10.5, 7.5, headFill, 28);
  // muzzle tint, nostril, mouth
  c.fillEllipse(15.5, 7, 4.2, 3.4, mix(L.nose, L.fur, 0.55), 20);
  c.fillEllipse(17.6, 5.6, 1.5, 1.1, kInk, 30);
  if (p.mouthOpen) {
    c.fillEllipse(13.5, 11.2, 2.4, 2.0, 0x7A2E2E);
  } else {
    c.arc(13.5, 9.2, 3.2, 40, 130, 1.4, kInk);
  }
  // cheek
  c.fillEllipse(6, 5, 3.6, 2.2, Fill(0xF29A9A, 0.45));
  // eye
  if (p.blink) {
    c.arc(3, -3, 3.5, 20, 160, 1.8, kInk);
  } else {
    // Fright enlarges the eyeball and shrinks the pupil. It has no effect while blinking, since
    // that branch draws just a closed lid.
    const double er = p.scared ? 5.2 : 4.4;
    c.fillEllipse(3, -3, er * 0.9 + 1, er + 1, kInk);
    c.fillEllipse(3, -3, er * 0.9, er, 0xFFFFFF);
    const double pr = p.scared ? 1.8 : 2.7;
    c.fillCircle(4.2, -2.4, pr, kInk);
    c.fillCircle(5.0, -3.6, 0.95, 0xFFFFFF);
  }
  c.line(-1, -8.6, 5, -9.4, 1.5, Fill(kInk, 0.8));
  drawHorn(c, L, false);
  // The lens is opaque and larger than the eye, so a blink or a scared eye does not show through
  // it.
  if (p.goggles) {
    c.line(-12, -5, 0, -4, 3.2, 0x5B3A29);
    c.fillCircle(3.6, -3, 6.6, kInk);
    c.fillCircle(3.6, -3, 5.1, Fill::radial(2, -5, 7, 0xD8F3FF, 0x6CB6E8));
    c.line(1, -6, 3.5, -7.2, 1.4, Fill(0xFFFFFF, 0.9));
  }
}

void drawJetPack(Canvas& c, int flameFrame) {
  // on the goat's back, in body coordinates
  c.save();
  c.translate(-14, -17);
  // The flames run along local +y, which this rotation turns backward and down relative to the
  // body.
  c.rotate(58);
  // A negative flameFrame leaves the pack unlit. Flames are painted first so the casing and
  // nozzles cover their roots at y 14.
  if (flameFrame >= 0) {
    // The length flickers without random numbers: frames 0 to 5 give 27, 37, 39, 31, 33 and 43,
    // and then the cycle repeats.
    const double len = 27 + 6 * ((flameFrame * 7) % 3) + (flameFrame % 2) * 4;
    for (int k = 0; k < 2; ++k) {
      const double x = -4 + 8 * k;
      Path f;
      f.moveTo(x - 4.5, 14).quadTo(x - 3, 14 + len * 0.6, x, 14 + len).quadTo(x + 3, 14 + len * 0.6, x + 4.5, 14).close();
      c.fillPath(f, Fill::linear(0, 14, 0, 14 + len, {{0, 0xFFF6C0}, {0.4, 0xFFC43D}, {1, 0xF2552C, 0.0}}));
      Path g;
      g.moveTo(x - 2, 14).quadTo(x - 1, 14 + len * 0.35, x, 14 + len * 0.55).quadTo(x + 1, 14 + len * 0.35, x + 2, 14).close();
      c.fillPath(g, Fill(0xFFFFFF, 0.85));
    }
  }
  c.fillRoundRect(-10 - kInkW, -12 - kInkW, 20 + 2 * kInkW, 26 + 2 * kInkW, 6 + kInkW, kInk);
  c.fillRoundRect(-10, -12, 20, 26, 6, Fill::linear(-10, 0, 10, 0, 0xF26B5B, 0xB8322A));
  c.fillRoundRect(-7, -9, 5, 18, 2.5, Fill(0xFFFFFF, 0.35));
  for (int k = 0; k < 2; ++k) {
    const double x = -4 + 8 * k;
    c.fillRoundRect(x - 4 - 1.5, 11, 9 + 0, 5.5, 1.5, kInk);
    c.fillRoundRect(x - 3.5, 11.5, 7, 4, 1, 0x9AA3AD);
  }
  c.fillCircle(0, -6, 2.2, 0xFFD54A);
  c.restore();
}

}  // namespace

GoatLook GoatLook::white() { return GoatLook{}; }
// Starts from the default look, so hoof, nose and sparkles keep their default values.
GoatLook GoatLook::brown() {
  GoatLook l;
  l.fur = 0xB47A4C, l.furLight = 0xD9A577, l.furShade = 0x8A5733, l.beard = 0xE6D3B8;
  l.horn = 0x6B5344, l.hornLight = 0xA08570;
  return l;
}
GoatLook GoatLook::grey() {
  GoatLook l;
  l.fur = 0x8E8A90, l.furLight = 0xBAB7BD, l.furShade = 0x67636B, l.beard = 0xD8D6DA;
  l.horn = 0x5A4636, l.hornLight = 0x8F7760;
  return l;
}
GoatLook GoatLook::ginger() {
  GoatLook l;
  l.fur = 0xF0B26B, l.furLight = 0xFFD7A1, l.furShade = 0xCC8744, l.beard = 0xFFF0DA;
  l.horn = 0x7A4E2A, l.hornLight = 0xB07E50;
  return l;
}
GoatLook GoatLook::gold() {
  GoatLook l;
  l.fur = 0xF4C53A, l.furLight = 0xFFF3B0, l.furShade = 0xCB8E1C, l.beard = 0xFFE78A;
  l.horn = 0xB5761A, l.hornLight = 0xF1B54A, l.hoof = 0x8A5A12, l.nose = 0xE59A5A;
  l.sparkles = true;
  return l;
}

// Diagonal legs share a phase, and the other pair runs half a cycle behind. The frames argument
// must not be zero; frame 0 and frame == frames give the same pose, so the cycle closes.
GoatPose goatWalkPose(int frame, int frames) {
  GoatPose p;
  const double ph = 2 * kPi * frame / frames;
  auto leg = [](double phase, double swing, double fold, double offset) {
    Leg l;
    l.hip = offset + swing * std::sin(phase);
    // The knee folds only while the cosine is positive, which is when the hip swings forward, so
    // the leg is straight as it sweeps back. For the front near leg, phase 0 gives hip 4 and knee
    // -48; half a cycle later the hip is 4 again but the knee is 0.
    l.knee = -fold * std::max(0.0, std::cos(phase));
    return l;
  };
  p.frontNear = leg(ph, 26, 48, 4);
  p.backFar = leg(ph, 24, 36, -2);
  p.frontFar = leg(ph + kPi, 26, 48, 4);
  p.backNear = leg(ph + kPi, 24, 36, -2);
  // Twice the leg frequency gives one nod for each of the two steps in a cycle.
  p.headTilt = 3 * std::sin(2 * ph);
  p.tail = 14 * std::sin(2 * ph);
  p.ear = 9 * std::sin(ph);
  p.tilt = 1.5 * std::sin(2 * ph);
  return p;
}

GoatPose goatJumpPose(int frame, int frames) {
  GoatPose p;
  const double ph = 2 * kPi * frame / frames;
  p.tilt = -13 + 2 * std::sin(ph);
  p.frontNear = {52 + 6 * std::sin(ph), -98 + 10 * std::cos(ph)};
  // The far legs lag by 0.8 radians so they do not move in lockstep with the near ones.
  p.frontFar = {44 + 6 * std::sin(ph + 0.8), -92 + 10 * std::cos(ph + 0.8)};
  p.backNear = {-48 + 5 * std::sin(ph), 26 + 6 * std::cos(ph)};
  p.backFar = {-40 + 5 * std::sin(ph + 0.8), 22 + 6 * std::cos(ph + 0.8)};
  p.ear = -26 + 10 * std::sin(ph);
  p.tail = -25 + 8 * std::sin(2 * ph);
  p.headTilt = -4;
  p.mouthOpen = true;
  p.groundShadow = false;
  return p;
}

GoatPose goatFlyPose(int frame, int frames) {
  GoatPose p;
  const double ph = 2 * kPi * frame / frames;
  p.by = 68;
  // With this off, drawGoat leaves the height set above alone instead of pulling the feet to the
  // ground.
  p.keepOnGround = false;
  p.tilt = -6 + 1.5 * std::sin(ph);
  p.frontNear = {18 + 6 * std::sin(ph), -30};
  p.frontFar = {10 + 6 * std::sin(ph + 1), -26};
  p.backNear = {-10 + 5 * std::sin(ph + 2), 12};
  p.backFar = {-16 + 5 * std::sin(ph + 3), 10};
  p.ear = -30 + 8 * std::sin(ph);
  p.tail = -20;
  p.goggles = true;
  p.jetPack = true;
  p.flameFrame = frame;
  p.groundShadow = false;
  p.mouthOpen = true;
  return p;
}

GoatPose goatStandPose(int frame, int frames) {
  GoatPose p;
  const double ph = 2 * kPi * frame / frames;
  p.frontNear = {4, 0};
  p.frontFar = {-3, 0};
  p.backNear = {-3, 2};
  p.backFar = {4, 2};
  p.by = 80 + 0.8 * std::sin(ph);
  p.tail = 8 * std::sin(ph);
  // Eyes close on the last frame only, so a call with frames equal to 1 gives closed eyes.
  p.blink = frame == frames - 1;
  return p;
}

GoatPose goatFallPose(int frame, int frames) {
  GoatPose p;
  const double ph = 2 * kPi * frame / frames;
  p.keepOnGround = false;
  p.by = 72;
  p.tilt = 12 * std::sin(ph);
  // Hip angles near 150 point the upper legs up and forward, and those near -150 up and backward.
  // Opposite phases make the legs flail.
  p.frontNear = {150 + 25 * std::sin(ph), -30};
  p.frontFar = {130 + 25 * std::sin(ph + kPi), -30};
  p.backNear = {-150 + 25 * std::sin(ph + kPi), 30};
  p.backFar = {-130 + 25 * std::sin(ph), 30};
  p.ear = -40 + 15 * std::sin(2 * ph);
  p.tail = -30;
  p.scared = true;
  p.mouthOpen = true;
  p.groundShadow = false;
  return p;
}

void drawGoat(Canvas& c, const GoatPose& pose, const GoatLook& L, double scale, double ox, double oy) {
  GoatPose p = pose;
  const LegGeo fn0 = legGeo(kFrontHip, p.frontNear), ff0 = legGeo(kFrontHip, p.frontFar);
  const LegGeo bn0 = legGeo(kBackHip, p.backNear), bf0 = legGeo(kBackHip, p.backFar);
  if (p.keepOnGround) {
    double lowest = -1e9;
    for (const LegGeo* g : {&fn0, &ff0, &bn0, &bf0}) lowest = std::max(lowest, toWorld(p, g->foot).y);
    // Moves the body so the lowest foot lands on y 122.5. With straight legs, no tilt and by 80,
    // the feet reach 119, so by becomes 83.5. This must happen before the shadow and the body
    // transform use the pose.
    p.by += 122.5 - lowest;
  }
  c.save();
  c.translate(ox, oy);
  c.scale(scale);
  // Painted before the body transform, so the shadow stays flat on the ground however the goat
  // tilts.
  if (p.groundShadow) c.fillEllipse(p.bx + 2, 124.5, 30, 3.2, Fill(0x000000, 0.16));
  c.save();
  c.translate(p.bx, p.by);
  c.rotate(p.tilt);
  // far legs, a shade darker
  drawLeg(c, ff0, L.furShade, shade(L.hoof, -0.2));
  drawLeg(c, bf0, L.furShade, shade(L.hoof, -0.2));
  // tail
  c.save();
  c.translate(-28, -10);
  c.rotate(-50 + p.tail);
  c.fillEllipse(-5, 0, 7.5 + kInkW, 3.6 + kInkW, kInk);
  c.fillEllipse(-5, 0, 7.5, 3.6, L.fur);
  c.restore();
  // neck and body: ink first so they read as one shape
  const auto body = bodyShape(30, 19);
  c.line(19, -6, 31, -20, 15 + 2 * kInkW, kInk);
  c.polyline(body, 2 * kInkW, kInk, true);
  c.fillPolygon(body, kInk);
  const Fill bodyFill = Fill::radial(-10, -12, 44, {{0, L.furLight}, {0.5, L.fur}, {1, L.furShade}});
  // The neck fur covers the body ink where the two overlap, and the body fur then covers the rest,
  // leaving ink only around the joint silhouette.
  c.line(19, -6, 31, -20, 15, bodyFill);
  c.fillPolygon(body, bodyFill);
  // belly shade and a few fur curls
  c.fillEllipse(0, 12, 24, 6, Fill(L.furShade, 0.45));
  const Rgb curl = shade(L.furShade, -0.05);
  c.arc(-12, -6, 4, 200, 330, 1.3, Fill(curl, 0.8));
  c.arc(2, -9, 4, 200, 330, 1.3, Fill(curl, 0.8));
  c.arc(-4, 2, 3.5, 200, 330, 1.3, Fill(curl, 0.6));
  c.arc(14, -3, 3.5, 200, 330, 1.3, Fill(curl, 0.6));
  if (p.jetPack) {
    drawJetPack(c, p.flameFrame);
  }
  // near legs
  drawLeg(c, bn0, L.fur, L.hoof);
  drawLeg(c, fn0, L.fur, L.hoof);
  // head
  c.save();
  // Nested inside the body transform, so headTilt adds to the tilt of the body.
  c.translate(34, -23);
  c.rotate(p.headTilt);
  drawHead(c, p, L);
  c.restore();
  c.restore();
  // The body transform has been undone by now, so the twinkles stay fixed in the frame while the
  // goat moves.
  if (L.sparkles) {
    drawTwinkle(c, 30, 40, 6, Fill(0xFFFFFF, 0.95));
    drawTwinkle(c, 100, 88, 4.5, Fill(0xFFFDE0, 0.9));
    drawTwinkle(c, 64, 60, 3.5, Fill(0xFFFFFF, 0.85));
  }
  c.restore();
}

}  // namespace assets::art
