// The note the program shows when a save fails: the game's one dialog, wide
// and low, across the top of the screen.
#include "assets/Catalogue.h"
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace assets {

void addNoticeSprites(Catalogue& c) {
  c.addSprite(sprite("ui_SaveNotice", 840, 132).noBox().paint([](Canvas& k, int) {
    art::drawDialog(k, 0, 0, 840, 132, 17);
  }));
}

}  // namespace assets
