/*
 * Runs the language button's short wait before it accepts a press, and lets a flag store its
 * language, reload the texts and save.
 */
#include "frontend/LanguageControls.h"

#include "engine/Scene.h"
#include "frontend/TitleSplash.h"

namespace frontend {

void LanguageButton::onCreate() { setTimer(0, kFirstDelaySeconds); }

void LanguageButton::onTimer(int index) {
  if (index == 0) CanPress = 1;
}

// Once the menu is usable, the button gets ready a moment later.
void LanguageButton::onUpdate() {
  if (CanPress == 0 && !scene().exists<ZandrelSign>() && gs().UICanClick == 0) {
    // State 2 keeps this branch from running again on the next update and setting the timer anew.
    CanPress = 2;
    setTimer(0, kReadySeconds);
  }
}

void LanguageButton::onPress(const eng::Touch&) {
  if (CanPress != 1 || !takeClick()) return;
  MenuClick(game());
  game().gotoScene("rm_Loc");
}

void LanguageButton::onDraw() {
  imageIndex = gs().Language;
  drawSelf();
}

void LanguageFlag::onPress(const eng::Touch&) {
  // The current language's flag does nothing, not even click.
  if (gs().Language == language()) return;
  gs().Language = language();
  LocScript(game());
  SettingsSave(game());
  playEffect("snd_ClickWav");
}

void LanguageFlag::onDraw() {
  imageIndex = gs().Language == language() ? 1 : 0;
  drawSelf();
}

}  // namespace frontend
