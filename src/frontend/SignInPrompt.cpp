#include "frontend/SignInPrompt.h"

#include <algorithm>

#include "engine/Scene.h"

namespace frontend {

namespace {
constexpr const char* kNoteFont = "font_Oswald_Germ_Classic";
constexpr double kQuestionDx = 65, kQuestionDy = -350, kQuestionWrap = 400, kQuestionSep = 50;
constexpr double kNoteCentreDx = 350, kNoteDy = -225, kNoteWrap = 600, kNoteSep = 30;
constexpr double kNoteTooWide = 700;
constexpr double kConfirmGap = 70, kDenyDx = 350, kButtonSpawnDy = 85;

void closePrompt(eng::Scene& scene) {
  for (auto* p : scene.all<GoogleSignInPopup>()) p->destroy();
}
}  // namespace

void GoogleSignInPopup::onCreate() {
  const double w = textWidth(kLabelFont, gs().SignInWithGoogle);
  scene().spawnAtDepth<GoogleConfirm>(x + kConfirmGap + w, y + kButtonSpawnDy, kFrontDepth);
  scene().spawnAtDepth<GoogleDeny>(x + kDenyDx, y + kButtonSpawnDy, kFrontDepth);
}

void GoogleSignInPopup::onUpdate() { y = std::min(y + kSlideStep, kRestY); }

void GoogleSignInPopup::onDraw() {
  drawVeil();
  drawSelf();
  drawLabel(x + kQuestionDx, y + kQuestionDy, gs().SignInWithGoogle, eng::kWhite, 1, kQuestionWrap,
            kQuestionSep);
  const std::string& note = gs().SignInLater;
  double w = textWidth(kNoteFont, note);
  if (w > kNoteTooWide) w = kNoteWrap;
  drawShadowedText(x + kNoteCentreDx - w / 2, y + kNoteDy, note, kNoteFont, eng::kWhite, 1, 0, kLabelShadow,
                   kNoteWrap, kNoteSep);
}

void PromptButton::onUpdate() { followHost(scene().first<GoogleSignInPopup>(), promptDy()); }

void GoogleConfirm::onPress(const eng::Touch&) {
  if (!RunsOnAndroid(game())) {
    closePrompt(scene());
    return;
  }
  plat::GameServices& services = platform().services;
  // Someone is signed in already: the question stays until it is declined.
  if (services.signedIn()) return;
  services.startSignIn();
  gs().GoogleSignin = 1;
  gs().GoogleSignInPass = 0;
  SettingsSave(game());
  closePrompt(scene());
}

void GoogleDeny::onPress(const eng::Touch&) {
  MenuClick(game());
  gs().UICanClick = 0;
  gs().GoogleSignin = 1;
  gs().GoogleSignInPass = 1;
  SettingsSave(game());
  closePrompt(scene());
}

}  // namespace frontend
