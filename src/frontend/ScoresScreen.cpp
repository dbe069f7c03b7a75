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
  drawShadowedText(x + titleDx(), y + kTitleDy, title(), kLabelFont, CreateMenu == 1 ? eng::kYellow : eng::kWhite,
                   1, 0, kLabelShadow);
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

void HighScoreBoard::onUpdate() {
  if (y < kRestY)
    y += kDropStep;
  else
    y = kRestY;
  if (!signOpen()) destroy();
}

void ThreeSignMenuBlitzHS::onCreate() {
  scene().spawnAtDepth<Blitz_HS1>(x, y, kEntryDepth);
  scene().spawnAtDepth<BlitzHS2>(x, y, kEntryDepth);
  scene().spawnAtDepth<BlitzHS3>(x, y, kEntryDepth);
}

bool ThreeSignMenuBlitzHS::signOpen() const {
  const auto* s = scene().first<BlitzHighScores>();
  return s && s->CreateMenu == 1;
}

void ThreeSignMenuClassicHS::onCreate() {
  scene().spawnAtDepth<Classic_HS1>(x, y, kEntryDepth);
  scene().spawnAtDepth<ClassicHS2>(x, y, kEntryDepth);
  scene().spawnAtDepth<ClassicHS3>(x, y, kEntryDepth);
}

bool ThreeSignMenuClassicHS::signOpen() const {
  const auto* s = scene().first<ClassicHighScores>();
  return s && s->CreateMenu == 1;
}

void HighScoreLabel::onUpdate() {
  const eng::Entity* b = board();
  if (!b) {
    destroy();
    return;
  }
  x = b->x + kBoardDx;
  y = b->y + boardDy();
}

void HighScoreLabel::onDraw() {
  drawShadowedText(x + kScoreDx, y + kScoreDy, wholeNumberText(score()), kScoreFont, eng::kWhite, kScoreScale, 0,
                   kLabelShadow);
}

void ViewAchievements::onPress(const eng::Touch&) {
  if (gs().UICanClick != 0 || gs().GoogleSignInPass != 0) return;
  MenuClick(game());
  gs().UICanClick = 1;
  plat::GameServices& services = platform().services;
  if (services.available())
    services.showAchievements();
  else if (!services.signedIn())
    services.startSignIn();
}

}  // namespace frontend
