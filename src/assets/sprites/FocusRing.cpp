// The ring that shows which control the keys or a pad would press: a rim of
// wood with a gold inner line, like the rims of the menu's buttons. It is
// drawn at any size from three pieces: a corner, shown mirrored for the
// other three, and a slice of the top and of the side, stretched along.
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace assets {

namespace {

constexpr double kRing = 64;  // the ring the pieces are cut from

// The whole ring, placed so that (dx, dy) of it lands on the canvas origin.
void paintRing(Canvas& c, double dx, double dy) {
  c.translate(-dx, -dy);
  c.strokeRoundRect(1, 1, kRing - 2, kRing - 2, 19, 2.2, Fill(art::kInk));
  c.strokeRoundRect(5, 5, kRing - 10, kRing - 10, 15, 6.2,
                    Fill::linear(0, 0, 0, kRing, {{0, 0xB98550}, {0.5, 0x8A5A2E}, {1, 0x6B4322}}));
  c.strokeRoundRect(3.2, 3.2, kRing - 6.4, kRing - 6.4, 17, 1, Fill(0xFFFFFF, 0.35));
  c.strokeRoundRect(8.6, 8.6, kRing - 17.2, kRing - 17.2, 11.5, 3,
                    Fill::linear(0, 0, 0, kRing, {{0, 0xFFE9A0}, {0.5, 0xF2C94C}, {1, 0xC98A2B}}));
  c.strokeRoundRect(10.4, 10.4, kRing - 20.8, kRing - 20.8, 10, 1.1, Fill(art::kInk, 0.8));
}

}  // namespace

void addFocusRingSprites(Catalogue& c) {
  c.addSprite(sprite("spr_FocusRingCorner", 24, 24).noBox().paint([](Canvas& cv, int) { paintRing(cv, 0, 0); }));
  c.addSprite(sprite("spr_FocusRingTop", 1, 24).noBox().paint([](Canvas& cv, int) { paintRing(cv, kRing / 2, 0); }));
  c.addSprite(sprite("spr_FocusRingSide", 24, 1).noBox().paint([](Canvas& cv, int) { paintRing(cv, 0, kRing / 2); }));
}

}  // namespace assets
