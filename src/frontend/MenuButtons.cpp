/*
 * Draws the menu signs with fitted labels and handles their presses: Play opens the mode board,
 * the others change the scene. CreateMenu on the Play button links the two, as it blocks a second
 * board and picks the label.
 */
#include "frontend/MenuButtons.h"

#include "engine/Scene.h"
#include "frontend/ModePicker.h"

namespace frontend {

void SignButton::onDraw() {
  drawSelf();
  const eng::SpriteDef* s = sprite();
  if (!s) return;
  const double left = x - s->originX;
  const double top = y - s->originY;
  // The margin is taken off both sides: a sign 300 wide leaves 252 for the label.
  drawFittedLabel(label(), left + kMargin, top + (s->height - lineHeight(kLabelFont)) / 2,
                  s->width - 2 * kMargin, minLabelScale(), labelColor());
}

void PlayButtonSelection_V2::onPress(const eng::Touch&) {
  if (!takeClick()) return;
  if (CreateMenu != 0) return;
  MenuClick(game());
  CreateMenu = 1;
  scene().spawnAtDepth<ThreeSignMenu>(kBoardX, kBoardStartY, kBoardDepth);
}

const std::string& PlayButtonSelection_V2::label() const {
  return CreateMenu == 1 ? gs().ModeButtonLabel : gs().PlayButtonLabel;
}

void SceneSignButton::onPress(const eng::Touch&) {
  if (!takeClick()) return;
  MenuClick(game());
  if (closesPicker())
    for (auto* play : scene().all<PlayButtonSelection_V2>()) play->CreateMenu = 0;
  // The lock stays taken: the lift of this finger frees it in the next screen.
  game().gotoScene(target());
}

}  // namespace frontend
