#include "frontend/ClickControler.h"

#include "engine/Scene.h"
#include "frontend/SignInPrompt.h"
#include "frontend/TitleSplash.h"

namespace frontend {

void ClickControler::onCreate() { setTimer(0, kWakeSeconds); }

void ClickControler::onTimer(int index) {
  if (index == 0) Enabled = 1;
}

void ClickControler::onUpdate() {
  if (StartAwake == 0 && splashAnswered()) startRelease();
}

bool ClickControler::splashAnswered() const {
  if (game().sceneName() != kBootScene) return true;
  return !scene().exists<ZandrelSign>() && !scene().exists<GoogleSignInPopup>();
}

// Once per run: the front end becomes usable as soon as the splash is gone.
void ClickControler::startRelease() {
  StartAwake = 1;
  gs().UICanClick = 0;
  setTimer(0, kStartReleaseSeconds);
}

// Until the splash has been answered a lift frees nothing: otherwise a tap
// beside the title sign would drop the splash and wake the menu under it.
void ClickControler::onGlobalRelease(const eng::Touch&) {
  if (Enabled == 1 && StartAwake == 1 && gs().UICanClick == 1 && gs().OpenPopUp == 0) gs().UICanClick = 0;
}

}  // namespace frontend
