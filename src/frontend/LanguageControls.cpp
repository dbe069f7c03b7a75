/*
 * Takes the player to the language screen and switches the language there. The button passes
 * through its CanPress states before a press may take the click lock; a flag needs no lock. Both
 * take their frame from gs().Language on each draw, so a switch shows at once.
 */
#include "frontend/LanguageControls.h"

#include <iterator>

#include "engine/Scene.h"
#include "frontend/TitleSplash.h"

namespace frontend {

void LanguageButton::onCreate() { setTimer(0, kFirstDelaySeconds); }

void LanguageButton::onTimer(int index) {
  if (index == 0) CanPress = 1;
}

// Once the menu is usable, the button gets ready a moment later.
void LanguageButton::onUpdate() {
  // State 2 keeps later updates from restarting the short delay, which reuses timer 0.
  if (CanPress == 0 && !scene().exists<ZandrelSign>() && gs().UICanClick == 0) {
    CanPress = 2;
    setTimer(0, kReadySeconds);
  }
}

void LanguageButton::onPress(const eng::Touch&) {
  // Readiness is tested first, so an early press leaves the lock free.
  if (CanPress != 1 || !takeClick()) return;
  MenuClick(game());
  game().gotoScene("rm_Loc");
}

void LanguageButton::onDrawEffects() { imageIndex = gs().Language; }

void LanguageButton::onDraw() {
  onDrawEffects();
  drawSelf();
}

void LanguageFlag::onPress(const eng::Touch&) {
  // Pressing the flag in use skips the reload and the save.
  if (gs().Language == language()) return;
  gs().Language = language();
  LocScript(game());
  SettingsSave(game());
  playEffect("snd_ClickWav");
}

void LanguageFlag::onCreate() {
  constexpr const char* kNames[] = {"look.lang.ENG", "look.lang.FR",  "look.lang.DEU",
                                    "look.lang.ESP", "look.lang.ITL", "look.lang.PRT"};
  // The list follows the language() numbers: 0 is ENG, 5 is PRT. A number past the end leaves the
  // name as it was.
  const auto i = static_cast<size_t>(language());
  if (i < std::size(kNames)) name_ = core::ShownText(kNames[i]);
}

void LanguageFlag::onDrawEffects() { imageIndex = gs().Language == language() ? 1 : 0; }

void LanguageFlag::onDraw() {
  onDrawEffects();
  drawSelf();
  drawNameUnder(shown(name_));
}

}  // namespace frontend
