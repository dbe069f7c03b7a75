#include "frontend/ScoresScreen.h"

#include "engine/Scene.h"

namespace frontend {

namespace {
constexpr double kTitleDy = 25;
constexpr const char* kScoreFont = "font_Oswald_Germ";
constexpr double kScoreDx = 175, kScoreDy = 40, kScoreScale = 2;
}  // namespace

// A second tap on the open sign takes the lock and does nothing more.
void ScoreModeSign::onPress(const eng::Touch&) {
  if (!takeClick()) return;
  if (CreateMenu != 0) return;
  CreateMenu = 1;
  closeOther();
  MenuClick_V2(game());
  spawnBoard();
}

void ScoreModeSign::onDraw() {
  drawSelf();
  drawLabel(x + titleDx(), y + kTitleDy, title(), CreateMenu == 1 ? eng::kYellow : eng::kWhite);
}

void BlitzHighScores::closeOther() {
  for (auto* s : scene().all<ClassicHighScores>()) s->CreateMenu = 0;
}
void BlitzHighScores::spawnBoard() {
  scene().spawnAtDepth<ThreeSignMenuBlitzHS>(kBoardX, kBoardStartY, kBoardDepth);
}

void ClassicHighScores::closeOther() {
  for (auto* s : scene().all<BlitzHighScores>()) s->CreateMenu = 0;
}
void ClassicHighScores::spawnBoard() {
  scene().spawnAtDepth<ThreeSignMenuClassicHS>(kBoardX, kBoardStartY, kBoardDepth);
}

// The Classic title is longer in some languages and starts further left.
double ClassicHighScores::titleDx() const {
  switch (static_cast<int>(gs().Language)) {
    case 1:
      return -5;
    case 2:
      return 0;
    default:
      return 40;
  }
}

void ThreeSignMenuBlitzHS::onCreate() { spawnEntries<Blitz_HS1, BlitzHS2, BlitzHS3>(); }

bool ThreeSignMenuBlitzHS::stillOpen() const { return menuOpen<BlitzHighScores>(scene()); }

void ThreeSignMenuClassicHS::onCreate() { spawnEntries<Classic_HS1, ClassicHS2, ClassicHS3>(); }

bool ThreeSignMenuClassicHS::stillOpen() const { return menuOpen<ClassicHighScores>(scene()); }

void HighScoreLabel::onUpdate() { followHost(board(), kBoardDx, boardDy()); }

void HighScoreLabel::onDraw() {
  drawShadowedText(x + kScoreDx, y + kScoreDy, wholeNumberText(score()), kScoreFont, eng::kWhite, kScoreScale,
                   0, kLabelShadow);
}

// Does nothing at all once the player has declined the game services.
void ViewAchievements::onPress(const eng::Touch&) {
  if (gs().GoogleSignInPass != 0 || !takeClick()) return;
  MenuClick(game());
  plat::GameServices& services = platform().services;
  if (services.available())
    services.showAchievements();
  else if (!services.signedIn())
    services.startSignIn();
}

}  // namespace frontend
