/*
 * Runs the scores screen from tap to drawn score. A tap on a mode sign closes the other sign and
 * spawns a board, the board's onCreate spawns its three score labels, and each label then follows
 * its board. CreateMenu on the signs is the state that ties these together, and the boards ask
 * about their own sign through stillOpen.
 */
#include "frontend/ScoresScreen.h"

#include "engine/Scene.h"

namespace frontend {

namespace {
constexpr double kTitleDy = 25;
constexpr double kSignWidth = 250, kSignOriginX = 45, kTitleMargin = 20, kTitleMinScale = 0.6;
constexpr const char* kScoreFont = "font_Oswald_Germ";
constexpr double kScoreDx = 175, kScoreDy = 40, kScoreScale = 2;
}  // namespace

// A second tap on the open sign takes the lock and does nothing more.
void ScoreModeSign::onPress(const eng::Touch&) {
  if (!takeClick()) return;
  if (CreateMenu != 0) return;
  // Set before spawnBoard, so the new board finds its sign open when it asks.
  CreateMenu = 1;
  closeOther();
  MenuClick_V2(game());
  spawnBoard();
}

// The title sits in the middle of the sign's face whatever its length.
void ScoreModeSign::onDraw() {
  drawSelf();
  // For a sign at x = 100 the face runs from 55 to 305; the title gets 75 to 285, which is 210
  // wide and has the same middle, 180.
  const double left = x - kSignOriginX + kTitleMargin;
  drawFittedLabel(title(), left, y + kTitleDy, kSignWidth - 2 * kTitleMargin, kTitleMinScale,
                  CreateMenu == 1 ? eng::kYellow : eng::kWhite);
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
  // The decline is tested first, so after one the tap does not even take the click lock. A player
  // who is signed in while the services are unavailable gets the click but no screen.
  if (gs().GoogleSignInPass != 0 || !takeClick()) return;
  MenuClick(game());
  plat::GameServices& services = platform().services;
  if (services.available())
    services.showAchievements();
  else if (!services.signedIn())
    services.startSignIn();
}

}  // namespace frontend
