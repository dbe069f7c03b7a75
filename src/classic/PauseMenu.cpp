#include "classic/PauseMenu.h"

#include "classic/PlayButton.h"
#include "core/Procedures.h"
#include "play/BackToMainMenu.h"

namespace classic {

namespace {
constexpr double kBackButtonDepth = -100;
}  // namespace

PauseMenu::PauseMenu() {
  setSprite("PauseMenu");
  changesGameWhenDrawn();
}

PauseMenu& PauseMenu::spawnAt(eng::Scene& scene, double x, double y) {
  return scene.spawnAtDepth<PauseMenu>(x, y, DefaultDepth);
}

void PauseMenu::onCreate() {
  // Sorted before the board is up, so a new best shows on it at once.
  ClassicHighScoreSort(game());
  const std::uint64_t play = PlayButton::spawnAt(scene(), 195, 158).id();
  const std::uint64_t back = scene().spawnAtDepth<BackToMainMenu>(700, 90, kBackButtonDepth).id();
  // Both come in with the board.
  gs().effects.follow(play, id());
  gs().effects.follow(back, id());
}

void PauseMenu::onDraw() {
  if (gs().Pause == 1)
    drawSelf();
  else
    destroy();
}

void PauseMenu::onDrawEffects() {
  if (gs().Pause != 1) destroy();
}

}  // namespace classic
