// The program's pause: its corner button, the board of the overlay and the
// overlay's two buttons, all of the game's one button family.
#include "assets/Catalogue.h"
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace assets {

namespace {

// Two upright bars, white with the ink outline, centred on (cx, cy).
void pauseBars(Canvas& c, double cx, double cy, double h) {
  const double w = h * 0.3, gap = h * 0.26;
  for (double left : {cx - gap / 2 - w, cx + gap / 2}) {
    c.fillRoundRect(left - 3, cy - h / 2 - 3, w + 6, h + 6, w / 2 + 2, Fill(art::kInk));
    c.fillRoundRect(left, cy - h / 2, w, h, w / 2, Fill(0xFFFFFF));
  }
}

// The corner button: a wood disc (or, on Classic's narrow bar, a tall wood
// button) with the two bars; the shadow stays inside the picture.
void paintCorner(Canvas& c, int) {
  art::drawButtonDisc(c, 34, 32, 28, art::ButtonFace::Wood);
  pauseBars(c, 34, 32, 26);
}

void paintNarrowCorner(Canvas& c, int) {
  art::drawButton(c, 1, 1, 32, 48 - 2 - art::kButtonShadow, 8, art::ButtonFace::Wood);
  pauseBars(c, 17, 21, 18);
}

// The board behind the overlay's buttons, with the bars at its top.
void paintBoard(Canvas& c, int) {
  art::drawDialog(c, 0, 0, 420, 380, 11);
  pauseBars(c, 210, 60, 56);
}

void paintChoice(Canvas& c, art::ButtonFace face) {
  art::drawButton(c, 0, 0, 340, 90 - art::kButtonShadow, 26, face);
}

}  // namespace

void addPauseSprites(Catalogue& c) {
  c.addSprite(sprite("ui_PauseCorner", 68, 68).noBox().paint(paintCorner));
  c.addSprite(sprite("ui_PauseCornerNarrow", 34, 48).noBox().paint(paintNarrowCorner));
  c.addSprite(sprite("ui_PauseBoard", 420, 380).noBox().paint(paintBoard));
  c.addSprite(sprite("ui_PauseResume", 340, 90).noBox().paint([](Canvas& k, int) {
    paintChoice(k, art::ButtonFace::Accent);
  }));
  c.addSprite(sprite("ui_PauseMainMenu", 340, 90).noBox().paint([](Canvas& k, int) {
    paintChoice(k, art::ButtonFace::Wood);
  }));
}

}  // namespace assets
