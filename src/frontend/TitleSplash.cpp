#include "frontend/TitleSplash.h"

#include <cmath>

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

namespace frontend {

namespace {
constexpr double kBreathFrames = 90;     // one breath of the sign
constexpr double kBreath = 0.018;        // how much it grows at the top of one
constexpr double kTapFrames = 45;        // one tap of the finger
constexpr double kPromptY = 640;         // the line under the sign, on the hill
constexpr double kFingerX = 930, kFingerY = 560;
constexpr double kPi = 3.14159265358979;
}  // namespace

void ZandrelSign::onDraw() {
  if (CanPress != 1) {
    drawSelf();
    return;
  }
  const double now = static_cast<double>(game().frame());
  const double breath = 1 + kBreath * (0.5 - 0.5 * std::cos(now / kBreathFrames * 2 * kPi));
  drawSprite(sprite(), 0, x, y, breath, breath);

  // The finger comes down on the sign's corner and lifts; a ring spreads from each tap.
  const double beat = std::fmod(now, kTapFrames) / kTapFrames;
  const double press = beat < 0.3 ? std::sin(beat / 0.3 * kPi) : 0;
  const double ring = 0.4 + 1.2 * beat;
  drawSprite("fx_TapRing", 0, kFingerX, kFingerY, ring, ring, 0, eng::kWhite, 0.9 * (1 - beat));
  drawSprite("fx_Finger", 0, kFingerX + 8, kFingerY + 14 - 12 * press);

  // The line fades in as the sign settles and keeps a gentle pulse.
  const std::string& text = shown(prompt_);
  const double w = textWidth(kLabelFont, text);
  const double glow = 0.75 + 0.25 * std::sin(now / kBreathFrames * 2 * kPi);
  const double left = x - w / 2;
  drawBadgeBehind(left, kPromptY, text, kLabelFont, 1, 0.45 * glow);
  drawShadowedText(left, kPromptY, text, kLabelFont, eng::kWhite, 1, 0, 3);
}

}  // namespace frontend
