#include "play/BackToMainMenu.h"

#include "play/Scenes.h"

namespace {
constexpr double kReadySeconds = 0.2;
}  // namespace

BackToMainMenu::BackToMainMenu() { setSprite("BackToMainMenu"); }

void BackToMainMenu::onCreate() { setTimer(0, kReadySeconds, eng::TimerRate::Target); }

void BackToMainMenu::onTimer(int index) {
  if (index == 0) CanClick = 1;
}

// A hold is seen in every frame a finger rests on the button, the frame of
// the press included, so a finger already down when the delay ends counts.
void BackToMainMenu::onHold(const eng::Touch&) {
  if (CanClick == 1 && !leaving_) leaveForMainMenu();
}

void BackToMainMenu::leaveForMainMenu() {
  leaving_ = true;
  if (gs().SoundMute == 0) {
    // The modes' music and effects end with them; the menu starts its own.
    const std::string& here = game().sceneName();
    if (here == play::kBlitzScene || here == play::kVersusScene) sound().stopAll();
    sound().play("snd_MenuClick");
  }
  gs().Zandrelplayed = 1;
  gs().UICanClick = 1;
  game().gotoScene("rm_MainMenu_Rev");
}
