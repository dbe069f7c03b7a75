/*
 * A press plays a click before changing scene; the space key changes scene silently.
 */
#include "classic/BackToMenu.h"

namespace classic {

void BackToMenu::onPress(const eng::Touch&) {
  playEffect("snd_MenuClick");
  game().gotoScene("rm_MainMenu_Rev");
}

void BackToMenu::onKey(const std::string& key) {
  if (key == "SPACE") game().gotoScene("rm_MainMenu");
}

}  // namespace classic
