/*
 * Leads from the backdrop to the menu: the backdrop spawns the sign, the sign drops and waits for
 * a press, and its removal lets the backdrop fade.
 */
#include "frontend/TitleSplash.h"

#include "engine/Scene.h"
#include "frontend/SignInPrompt.h"

namespace frontend {

void ZandrelIntro::onCreate() {
  if (gs().Zandrelplayed == 1) {
    destroy();
    return;
  }
  scene().spawn<ZandrelSign>(kSignX, kSignStartY, kSplashLayer);
}

// Fades out once the sign is gone, also while the sign-in question is up.
void ZandrelIntro::onUpdate() {
  if (scene().exists<ZandrelSign>()) return;
  alpha -= kFadeStep;
  if (alpha < 0) destroy();
}

void ZandrelSign::onUpdate() {
  if (gs().UICanClick == 0) {
    destroy();
    return;
  }
  // From -10 in steps of 25 the sign reaches 590 after 24 updates; the 25th makes it pressable.
  if (y < kRestY) {
    y += kDropStep;
  } else {
    y = kRestY;
    CanPress = 1;
  }
}

void ZandrelSign::onPress(const eng::Touch&) {
  if (CanPress != 1) return;
  MenuClick(game());
  // While the question is open UICanClick is left alone; declining it clears the flag.
  if (gs().GoogleSignin == 0)
    scene().spawn<GoogleSignInPopup>(kPromptX, kPromptStartY, kSplashLayer);
  else
    gs().UICanClick = 0;
  destroy();
}

}  // namespace frontend
