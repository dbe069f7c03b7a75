// Pictures that only decorate: they belong to no entity, have no collision
// box and are drawn by entities on top of their own picture.
#include <cmath>

#include "assets/Catalogue.h"
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace assets {

namespace {

constexpr int kBadgeH = 64;

// Label badges: white pills 64 high, frame k being 1 + k / 2 times as wide
// as high, left-aligned. Drawn tinted and a little stretched to the size
// wanted, the round ends stay round.
void paintBadge(Canvas& c, int frame) {
  const double w = kBadgeH * (1 + frame * 0.5);
  c.fillRoundRect(0, 0, w, kBadgeH, kBadgeH / 2.0, 0xFFFFFF);
}

// A soft round puff of dust, lighter at its top.
void paintPuff(Canvas& c, int) {
  c.fillCircle(16, 16, 15, Fill::radial(13, 12, 20, {{0, 0xFFFFFF, 0.95}, {0.6, 0xF1E6D2, 0.8}, {1, 0xD9C8A8, 0}}));
}

// A four-pointed spark.
void paintSpark(Canvas& c, int) {
  art::drawTwinkle(c, 12, 12, 11, 0xFFFFFF);
}

// A pointing finger in a white glove, its tip at the top middle.
void paintFinger(Canvas& c, int) {
  const Rgb ink = art::kInk;
  const Fill glove = Fill::linear(0, 0, 0, 96, 0xFFFFFF, 0xDCE3EA);
  // Fist.
  c.fillRoundRect(20, 44, 48, 44, 16, ink);
  c.fillRoundRect(24, 48, 40, 36, 13, glove);
  // Raised finger.
  c.fillRoundRect(30, 2, 22, 58, 11, ink);
  c.fillRoundRect(34, 6, 14, 52, 7, glove);
  // Knuckle lines.
  for (double x : {40.0, 50.0}) c.line(x, 62, x, 72, 2, Fill(ink, 0.45));
  // Thumb.
  c.fillEllipse(22, 64, 10, 14, ink, -20);
  c.fillEllipse(23, 64, 7, 11, glove, -20);
}

// A ring that spreads from the touch point.
void paintTapRing(Canvas& c, int) {
  c.strokeCircle(48, 48, 40, 7, Fill(0xFFFFFF, 0.9));
}

}  // namespace

void addEffectSprites(Catalogue& c) {
  c.addSprite(sprite("fx_Badge", kBadgeH * 8, kBadgeH).frames(15).noBox().paint(paintBadge));
  c.addSprite(sprite("fx_Puff", 32, 32).centred().noBox().paint(paintPuff));
  c.addSprite(sprite("fx_Spark", 24, 24).centred().noBox().paint(paintSpark));
  c.addSprite(sprite("fx_Finger", 80, 96).origin(41, 2).noBox().paint(paintFinger));
  c.addSprite(sprite("fx_TapRing", 96, 96).centred().noBox().paint(paintTapRing));
}

}  // namespace assets
