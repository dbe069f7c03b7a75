#include "frontend/SignInPrompt.h"

#include <algorithm>

#include "engine/Scene.h"

namespace frontend {

namespace {
constexpr const char* kNoteFont = "font_Oswald_Germ_Classic";
constexpr double kQuestionDx = 65, kQuestionDy = -350, kQuestionWrap = 400, kQuestionSep = 50;
constexpr double kNoteCentreDx = 350, kNoteDy = -225, kNoteWrap = 600, kNoteSep = 30;
// The sign-in button keeps clear of the question and its shadow.
constexpr double kConfirmGap = 85, kDenyDx = 350, kButtonSpawnDy = 85;
// The prompt's rim and gold line, inside which its buttons stay.
constexpr double kPanelRim = 24;

void closePrompt(eng::Scene& scene) {
  for (auto* p : scene.all<GoogleSignInPopup>()) p->destroy();
}
}  // namespace

void GoogleSignInPopup::onCreate() {
  scene().spawnAtDepth<GoogleConfirm>(confirmX(), y + kButtonSpawnDy, kFrontDepth);
  scene().spawnAtDepth<GoogleDeny>(x + kDenyDx, y + kButtonSpawnDy, kFrontDepth);
}

// The sign-in button stands just right of the question as it is broken into
// lines (not of its one-line width, which would push it off the prompt), and
// never past the prompt's rim.
double GoogleSignInPopup::confirmX() const {
  double cx = x + kConfirmGap + wrappedWidth(kLabelFont, SignInCaption(game()), kQuestionWrap);
  const eng::SpriteDef* panel = sprite();
  const eng::SpriteDef* button = game().sprites().find("img_GoogleConfirm");
  if (panel && button)
    cx = std::min(cx, x - panel->originX + panel->width - kPanelRim - (button->width - button->originX));
  return cx;
}

void GoogleSignInPopup::onUpdate() { y = std::min(y + kSlideStep, kRestY); }

void GoogleSignInPopup::onDraw() {
  drawVeil();
  drawSelf();
  drawLabel(x + kQuestionDx, y + kQuestionDy, SignInCaption(game()), eng::kWhite, 1, kQuestionWrap,
            kQuestionSep);
  // The note is centred as it is broken into lines, so a long one keeps
  // clear of the prompt's left edge.
  const std::string& note = gs().SignInLater;
  const double w = wrappedWidth(kNoteFont, note, kNoteWrap);
  drawShadowedText(x + kNoteCentreDx - w / 2, y + kNoteDy, note, kNoteFont, eng::kWhite, 1, 0, kLabelShadow,
                   kNoteWrap, kNoteSep);
}

void GoogleSignInPopup::onKey(const std::string& key) {
  if (key != "BACK" && key != "ESCAPE") return;
  MenuClick(game());
  gs().UICanClick = 0;
  closePrompt(scene());
}

void PromptButton::onUpdate() { followHost(scene().first<GoogleSignInPopup>(), promptDy()); }

void GoogleConfirm::onPress(const eng::Touch&) {
  if (!HasGameServices(game())) {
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
