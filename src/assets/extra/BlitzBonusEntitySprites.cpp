// Images of the Blitz pickups, the stage transitions and the run summary
// that have no sprite name of their own: each is named after its entity type.
#include <algorithm>
#include <cmath>

#include "assets/Catalogue.h"
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace assets {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Dark outline colour shared by the pickups' outlines and the dividers of paintRevClip.
constexpr Rgb kInk = 0x2B1D14;
constexpr Rgb kWhiteRgb = 0xFFFFFF;

// A five-pointed star around (cx, cy).
std::vector<Pt> star(double cx, double cy, double outer, double inner, double turnDeg = -90) {
  std::vector<Pt> pts;
  // Ten points 36 degrees apart alternate between the two radii. Since y grows downwards, the
  // default turn of -90 points the first tip straight up.
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = (turnDeg + i * 36) * kPi / 180;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

// A button of the game's one family filling a w x h box at (x, y): the rim
// and the shadow stay inside the box.
void buttonFace(Canvas& c, double x, double y, double w, double h, art::ButtonFace face) {
  const double r = std::min(w, h) * 0.24;
  // Leaves 3 pixels at the left and top, 6 at the right, and 3 plus the shadow's height at the
  // bottom.
  art::drawButton(c, x + 3, y + 3, w - 9, h - 6 - art::kButtonShadow, r, face);
}

void roundButton(Canvas& c, double cx, double cy, double r, art::ButtonFace face) {
  // Drawn smaller and 2 pixels higher than asked, leaving room below: radius 54 at (60, 60)
  // becomes radius 50 at (60, 58).
  art::drawButtonDisc(c, cx, cy - 2, r - 4, face);
}

// --- Pickups --------------------------------------------------------------

void paintFruit(Canvas& c, int frame) {
  // Painted a little smaller than the catching area around it.
  const double cx = 40, cy = 44;
  // Chosen so that the fruit's centre (40, 44) lands on (48, 50) after scaling: 0.8 * 40 + 16 =
  // 48. Changing the scale means changing it in both offsets too.
  c.translate(48 - 0.8 * cx, 50 - 0.8 * cy);
  c.scale(0.8);
  // The frame picks the fruit, and any frame other than 0 or 1 shows cherries, so the count given
  // at registration must match these cases.
  switch (frame) {
    case 0: {  // apple
      // Two overlapping circles with the same shading form the apple's lobes.
      c.fillCircle(cx - 9, cy, 22, Fill::radial(cx - 18, cy - 10, 34, 0xFF6B5A, 0xB01E1E));
      c.fillCircle(cx + 9, cy, 22, Fill::radial(cx, cy - 10, 34, 0xFF6B5A, 0xB01E1E));
      c.fillEllipse(cx - 10, cy - 10, 7, 4, Fill(kWhiteRgb, 0.5), -30);
      c.line(cx, cy - 20, cx + 4, cy - 32, 4, Fill(0x5A3A1A));
      c.fillEllipse(cx + 12, cy - 28, 10, 5, Fill(0x3FA535), -25);
      break;
    }
    case 1: {  // pear
      Path p;
      p.smoothClosed({{cx, cy - 30}, {cx + 10, cy - 18}, {cx + 22, cy + 8}, {cx + 14, cy + 28},
                      {cx - 14, cy + 28}, {cx - 22, cy + 8}, {cx - 10, cy - 18}});
      c.fillPath(p, Fill::radial(cx - 8, cy, 36, 0xE8F06A, 0x8AA22A));
      c.fillEllipse(cx - 9, cy + 6, 5, 9, Fill(kWhiteRgb, 0.4), 10);
      c.line(cx, cy - 28, cx - 3, cy - 38, 4, Fill(0x5A3A1A));
      c.fillEllipse(cx + 8, cy - 34, 9, 4, Fill(0x3FA535), -30);
      break;
    }
    default: {  // cherries
      // The stalks come first so that the cherries cover their lower ends.
      c.polyline({{cx - 14, cy + 10}, {cx + 2, cy - 30}, {cx + 16, cy + 8}}, 3, Fill(0x3E7A22));
      c.fillCircle(cx - 14, cy + 14, 15, Fill::radial(cx - 20, cy + 8, 22, 0xFF5C7A, 0x9C0F2E));
      c.fillCircle(cx + 16, cy + 12, 15, Fill::radial(cx + 10, cy + 6, 22, 0xFF5C7A, 0x9C0F2E));
      c.fillCircle(cx - 19, cy + 9, 4, Fill(kWhiteRgb, 0.6));
      c.fillCircle(cx + 11, cy + 7, 4, Fill(kWhiteRgb, 0.6));
      c.fillEllipse(cx + 8, cy - 28, 10, 4, Fill(0x3FA535), 20);
      break;
    }
  }
  // Comes after every shape, since it works on the finished image and so outlines the fruit as a
  // whole.
  outline(c.image(), kInk, 2.5);
}

// Draws without an outline, so each caller can add its own once its picture is complete. Save and
// restore keep the scale from reaching what the caller paints next. At scale 1 the tanks span x 14
// to 58, centred in a sprite 72 wide.
void paintJetPack(Canvas& c, double scale, bool withFlames) {
  c.save();
  c.scale(scale);
  // two tanks with a strap between them
  for (double tx : {14.0, 38.0}) {
    c.fillRoundRect(tx, 8, 20, 40, 9, Fill::linear(tx, 0, tx + 20, 0, 0xD9DEE6, 0x7C8594));
    c.fillRoundRect(tx + 3, 4, 14, 8, 4, Fill(0xC0392B));
    c.fillRect(tx + 5, 48, 10, 6, Fill(0x3C3F46));
    if (withFlames) {
      Path flame;
      // The flame starts at y 54, where the nozzle ends, and its tip at 72 stays inside the
      // sprite's 76 pixels.
      flame.smoothClosed({{tx + 4, 54}, {tx + 10, 72}, {tx + 16, 54}});
      c.fillPath(flame, Fill::linear(0, 54, 0, 72, 0xFFE066, 0xFF6A00));
    }
  }
  // Overlaps each tank by 4 pixels across the gap from 34 to 38, and is painted last so it lies on
  // top of both.
  c.fillRect(30, 18, 12, 10, Fill(0x5B4636));
  c.restore();
}

void paintJetPackPickUp(Canvas& c, int) {
  // The glow goes under the pack and fades to nothing at radius 37, just inside the 80 pixel box.
  c.fillCircle(40, 40, 37, Fill::radial(40, 40, 37, {{0, 0xFFF6B0, 0.9}, {0.7, 0xFFD54A, 0.45}, {1, 0xFFD54A, 0}}));
  c.save();
  // Centres the 72 wide pack in the 80 wide sprite.
  c.translate(4, 4);
  paintJetPack(c, 1.0, true);
  c.restore();
  outline(c.image(), kInk, 1.5, 0.8);
}

void paintJetPackAttachment(Canvas& c, int) {
  paintJetPack(c, 1.0, true);
  outline(c.image(), kInk, 1.5);
}

void paintOneUp(Canvas& c, int) {
  const double cx = 40, cy = 38;
  Path heart;
  // Starts at the lower tip, curves up the left side to the notch at cy - 12 and returns by the
  // mirrored curve, so both halves must be edited together.
  heart.moveTo(cx, cy + 28)
      .cubicTo(cx - 40, cy + 2, cx - 26, cy - 30, cx, cy - 12)
      .cubicTo(cx + 26, cy - 30, cx + 40, cy + 2, cx, cy + 28)
      .close();
  c.fillPath(heart, Fill::radial(cx - 10, cy - 10, 44, 0xFF8FA3, 0xD81B3C));
  c.fillEllipse(cx - 13, cy - 8, 7, 4, Fill(kWhiteRgb, 0.55), -35);
  // "1UP" ribbon
  c.fillRoundRect(12, 56, 56, 20, 6, Fill(0x2E7D32));
  // a "1": a stem with a flag
  c.fillRect(22, 59, 4, 14, Fill(kWhiteRgb));
  c.fillPolygon({{22, 59}, {26, 59}, {18, 63}}, Fill(kWhiteRgb));
  // "U"
  c.polyline({{32, 59}, {32, 70}, {38, 72}, {42, 70}, {42, 59}}, 3.5, Fill(kWhiteRgb));
  // "P"
  c.line(49, 59, 49, 73, 3.5, Fill(kWhiteRgb));
  // A half circle bulging to the right; its top, 63.5 - 4.5 = 59, meets the top of the stem.
  c.arc(51, 63.5, 4.5, -90, 90, 3.5, Fill(kWhiteRgb));
  outline(c.image(), kInk, 2);
}

void paintSparkleTrail(Canvas& c, int frame) {
  // The seed depends only on the frame (7, 38 and 69 for the three frames), so each frame has its
  // own fixed scatter. Adding or reordering draws below rearranges the stars.
  PaintRng rng(7 + static_cast<std::uint32_t>(frame) * 31);
  for (int i = 0; i < 9; ++i) {
    const double px = rng.real(8, 120), py = rng.real(8, 56);
    // Stars shrink towards the right: the factor is 0.96 at x 8 and 0.4 at x 120. The trail is
    // thus strongest at the left edge, where the sprite has its origin.
    const double r = rng.real(4, 10) * (1 - px / 200);
    // A turn of up to 72 degrees covers every distinct position of a five-pointed star.
    c.fillPolygon(star(px, py, r, r * 0.4, rng.real(0, 72)), Fill(i % 2 ? 0xFFF3A0 : 0xFFFFFF, 0.9));
  }
}

void paintPlusOne(Canvas& c, int) {
  // One gradient over the full height from 6 to 42, shared by all three shapes so the sign and the
  // digit shade alike.
  const Fill gold = Fill::linear(0, 6, 0, 42, 0xFFF176, 0xF9A825);
  c.fillRoundRect(4, 19, 24, 8, 3, gold);  // +
  // Crosses the first bar at its middle, (16, 23), so the sign is symmetrical.
  c.fillRoundRect(12, 11, 8, 24, 3, gold);
  c.fillPolygon({{36, 14}, {46, 6}, {52, 6}, {52, 42}, {43, 42}, {43, 17}, {38, 20}}, gold);  // 1
  outline(c.image(), kInk, 2.5);
}

// --- Transitions ------------------------------------------------------------

void paintMiddleBar(Canvas& c, int) {
  c.fillRect(0, 0, 40, 720, Fill::linear(0, 0, 40, 0, {{0, 0x3B2A1A}, {0.5, 0x8B5E34}, {1, 0x3B2A1A}}));
  // Twelve marks, each centred in its 60 pixel section, so the spacing stays even down the whole
  // bar.
  for (int yy = 0; yy < 720; yy += 60) c.fillRect(6, yy + 26, 28, 8, Fill(0xF5D76E, 0.8));
}

void paintRevClip(Canvas& c, int) {
  c.fillRect(0, 0, 1280, 720, Fill::linear(0, 0, 0, 720, 0x7EC8F2, 0xD8F1FF));
  for (int i = 0; i < 5; ++i) {
    const double hx = 140 + i * 260.0;
    c.fillEllipse(hx, 690, 260, 150, Fill(i % 2 ? 0x6CBF4A : 0x5AAE3E));
  }
  // four lanes of ground with a goat each, as the four-goat stage looks
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) {
      // Corner of a 640 x 360 quarter of the screen; everything in the lane is placed relative to
      // it.
      const double gx = col * 640.0, gy = row * 360.0;
      c.fillRect(gx, gy + 300, 640, 56, Fill::linear(0, gy + 300, 0, gy + 356, 0x7A4A22, 0x4A2C12));
      c.fillRect(gx, gy + 300, 640, 10, Fill(0x4CAF50));
      // Painted over the finished ground and grass, so it reads as a hole in the lane.
      c.fillRect(gx + 380, gy + 300, 90, 56, Fill(0x1B1B1B));
      c.fillEllipse(gx + 170, gy + 270, 34, 22, Fill(kWhiteRgb));
      c.fillCircle(gx + 208, gy + 250, 15, Fill(kWhiteRgb));
      for (double lx : {-20.0, 18.0}) c.line(gx + 170 + lx, gy + 286, gx + 170 + lx, gy + 300, 6, Fill(0x6D6D6D));
    }
  // The dividers are centred on the seams at x 640 and y 360 and go last, so they lie over the
  // lanes.
  c.fillRect(638, 0, 4, 720, Fill(kInk, 0.6));
  c.fillRect(0, 358, 1280, 4, Fill(kInk, 0.6));
}

// --- Run summary -------------------------------------------------------------

void paintGoatBuckSign(Canvas& c, int) {
  // Repeats the size registered for GoatBuckSign_PauseMenu, so the two must change together. The
  // coin is placed from the right edge, at (210, 94).
  const double w = 268, h = 200;
  art::drawDialog(c, 0, 0, w, h - 4, 9);
  // a Goat Buck coin
  const double cx = w - 58, cy = h / 2 - 6;
  c.fillCircle(cx, cy, 40, Fill::radial(cx - 12, cy - 12, 56, 0xFFF3A0, 0xD4A017));
  c.strokeCircle(cx, cy, 32, 3, Fill(0xA67C00));
  // This triangle and the next mirror each other about the coin's centre; the face below them is
  // painted afterwards and the light eyes last.
  c.fillPolygon({{cx - 16, cy - 10}, {cx - 24, cy - 22}, {cx - 8, cy - 14}}, Fill(0xA67C00));
  c.fillPolygon({{cx + 16, cy - 10}, {cx + 24, cy - 22}, {cx + 8, cy - 14}}, Fill(0xA67C00));
  c.fillEllipse(cx, cy + 2, 16, 20, Fill(0xA67C00));
  c.fillCircle(cx - 6, cy - 2, 3, Fill(0xFFF3A0));
  c.fillCircle(cx + 6, cy - 2, 3, Fill(0xFFF3A0));
}

void paintPlayAgain(Canvas& c, int) {
  // The box equals the registered sprite size, as in the other button painters, so a new size has
  // to be changed in both places.
  buttonFace(c, 0, 0, 360, 126, art::ButtonFace::Accent);
  // a circular arrow on the right
  c.arc(318, 60, 22, -60, 230, 7, Fill(kWhiteRgb));
  // The head sits on the arc's -60 degree end, near (329, 41); moving or resizing the arc means
  // moving these points too.
  c.fillPolygon({{336, 26}, {346, 48}, {322, 44}}, Fill(kWhiteRgb));
}

void paintPlayIntro(Canvas& c, int) {
  buttonFace(c, 0, 0, 190, 156, art::ButtonFace::Wood);
  // rewind arrows below the label
  for (double ox : {64.0, 94.0}) art::drawInkedPolygon(c, {{ox + 28, 100}, {ox + 28, 134}, {ox, 117}}, Fill(kWhiteRgb));
}

void paintBackToMenu(Canvas& c, int) {
  roundButton(c, 60, 60, 54, art::ButtonFace::Wood);
  // a house
  art::drawInkedPolygon(c, {{60, 28}, {90, 56}, {82, 56}, {82, 84}, {38, 84}, {38, 56}, {30, 56}}, Fill(kWhiteRgb));
  // The door ends at y 84, level with the base of the house, and is painted over the white wall.
  c.fillRoundRect(53, 64, 14, 20, 3, Fill(0x8A5326));
}

void paintLeaderboard(Canvas& c, int) {
  buttonFace(c, 0, 0, 136, 116, art::ButtonFace::Wood);
  // a podium with a crown
  art::drawInkedPolygon(c, {{26, 60}, {54, 60}, {54, 42}, {82, 42}, {82, 70}, {110, 70}, {110, 90}, {26, 90}},
                        Fill(kWhiteRgb));
  // The crown spans x 56 to 80 and floats 6 pixels above the podium's highest step, which runs
  // from 54 to 82.
  art::drawInkedPolygon(c, {{56, 36}, {56, 20}, {62, 28}, {68, 16}, {74, 28}, {80, 20}, {80, 36}}, Fill(0xFFE14D));
}

}  // namespace

// Ties each name to its size, frame count and painter. The painters use fixed coordinates, so a
// size changed here does not rescale the picture.
void addBlitzBonusEntitySprites(Catalogue& c) {
  // A fruit is caught a little beyond its picture, so a runner at the top of its jump reaches it.
  c.addSprite(sprite("BonusPoints", 96, 96).centred().frames(3).paint(paintFruit));
  c.addSprite(sprite("JetPackPickUp", 80, 80).centred().paint(paintJetPackPickUp));
  // A free attachment straps onto the runner that touches it, so it keeps its box.
  c.addSprite(sprite("JetPack", 72, 76).paint(paintJetPackAttachment));
  c.addSprite(sprite("1UpPickUp", 80, 80).centred().paint(paintOneUp));
  // The origin is the middle of the left edge, so the trail extends to the right of the point
  // where it is placed.
  c.addSprite(sprite("SparkleTrail", 128, 64).origin(0, 32).frames(3).speed(0.25).noBox().paint(paintSparkleTrail));
  c.addSprite(sprite("PlusOne", 56, 48).centred().noBox().paint(paintPlusOne));

  // The origin lies on the bar's centre line at the top, so the bar's x position is its middle.
  c.addSprite(sprite("MiddleBarTransition", 40, 720).origin(20, 0).noBox().paint(paintMiddleBar));
  c.addSprite(sprite("FadeOverlay", 1280, 720).noBox().paint([](Canvas& cv, int) {
    cv.fillRect(0, 0, 1280, 720, Fill(kWhiteRgb));
  }));
  c.addSprite(sprite("RevClip", 1280, 720).noBox().paint(paintRevClip));

  // Black at 45 per cent dims what lies beneath without hiding it.
  c.addSprite(sprite("RevPauseMenu", 1280, 720).noBox().paint([](Canvas& cv, int) {
    cv.fillRect(0, 0, 1280, 720, Fill(0x000000, 0.45));
  }));
  c.addSprite(sprite("GoatBuckSign_PauseMenu", 268, 200).noBox().paint(paintGoatBuckSign));
  c.addSprite(sprite("RevModePlayAgain", 360, 126).paint(paintPlayAgain));
  c.addSprite(sprite("RevModePlayIntro", 190, 156).centred().paint(paintPlayIntro));
  c.addSprite(sprite("BackToMainMenu", 120, 120).centred().paint(paintBackToMenu));
  c.addSprite(sprite("ViewLeaderboard", 136, 116).paint(paintLeaderboard));
}

}  // namespace assets
