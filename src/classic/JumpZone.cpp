#include "classic/JumpZone.h"

namespace classic {

JumpZone::JumpZone() { setSprite("ClassicZone"); }

void JumpZone::onKey(const std::string& k) {
  if (k == key()) requestJump();
}

void JumpZone::requestJump() {
  ClassicGoat* g = goat();
  if (!g || gs().Pause != 0 || g->IsJumping != 0) return;
  g->IsJumping = 1;
  setTimer(jumpTimer(), kTakeOffSeconds, eng::TimerRate::Target);
  playEffect("snd_JumpWav");
}

void JumpZone::onTimer(int index) {
  if (index == jumpTimer()) jumpStep();
}

// Up five a frame until the limit, back down five a frame to where it
// started. A jump under way runs to its landing even after play halts.
void JumpZone::jumpStep() {
  ClassicGoat* g = goat();
  if (!g || g->IsJumping == 0) return;
  if (g->y > topLimit() && AtHeight == 0) {
    g->y -= kStep;
    if (g->y <= topLimit()) AtHeight = 1;
  }
  if (AtHeight == 1 && g->y < g->StartY) g->y += kStep;
  if (g->y == g->StartY && AtHeight == 1) {
    g->IsJumping = 0;
    AtHeight = 0;
  } else {
    setTimerFrames(jumpTimer(), 1);
  }
}

ClassicGoat* TopLeft::goat() const { return scene().first<Goat1>(); }
ClassicGoat* TopRight::goat() const { return scene().first<Goat4>(); }
ClassicGoat* WindowBotLeft::goat() const { return scene().first<Goat3>(); }
ClassicGoat* WindowBotRight::goat() const { return scene().first<Goat2>(); }

}  // namespace classic
