// The online services' screens: their board, the game's one dialog, and
// their tabs and buttons, of the game's one button family.
#include "assets/Catalogue.h"
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace assets {

namespace {

// The board the screens stand on: the game's one dialog.
void paintBoard(Canvas& c, int) { art::drawDialog(c, 0, 0, 1140, 650, 23); }

void paintButton(Canvas& c, double w, double h, art::ButtonFace face) {
  art::drawButton(c, 0, 0, w, h - art::kButtonShadow, 18, face);
}

}  // namespace

void addServicesSprites(Catalogue& c) {
  c.addSprite(sprite("ui_ServicesBoard", 1140, 650).noBox().paint(paintBoard));
  c.addSprite(sprite("ui_ServicesTab", 180, 60).noBox().paint([](Canvas& k, int) {
    paintButton(k, 180, 60, art::ButtonFace::Wood);
  }));
  c.addSprite(sprite("ui_ServicesTabOn", 180, 60).noBox().paint([](Canvas& k, int) {
    paintButton(k, 180, 60, art::ButtonFace::Accent);
  }));
  c.addSprite(sprite("ui_ServicesButton", 240, 60).noBox().paint([](Canvas& k, int) {
    paintButton(k, 240, 60, art::ButtonFace::Wood);
  }));
  c.addSprite(sprite("ui_ServicesAction", 240, 60).noBox().paint([](Canvas& k, int) {
    paintButton(k, 240, 60, art::ButtonFace::Accent);
  }));
}

}  // namespace assets
