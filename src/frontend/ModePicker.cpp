/*
 * Runs the main menu's mode picker, a board that spawns three mode signs as its entries. The signs
 * follow the board at a fixed offset on each update, and a press on one leads to the scene its
 * target() names. Board and signs both take their open state from the play button through
 * menuOpen.
 */
#include "frontend/ModePicker.h"

#include "engine/Scene.h"
#include "frontend/MenuButtons.h"

namespace frontend {

namespace {
constexpr double kTitleScale = 1.2;
// The description in the display face at 26 px, so it reads on a phone.
constexpr const char* kDescFont = "font_Oswald_Germ_Classic";
constexpr double kDescWrap = 300, kDescSep = 28, kDescShadow = 2;
constexpr double kTextDx = 20, kTitleDy = 18, kDescDy = 86;
constexpr double kIconMargin = 14, kIconScale = 0.85;
}  // namespace

void ThreeSignMenu::onCreate() { spawnEntries<KestrunsRev, KestrunsClassicButton, KestrunsHeadButt>(); }

bool ThreeSignMenu::stillOpen() const { return menuOpen<PlayButtonSelection_V2>(scene()); }

void ModeSign::onUpdate() { followHost(scene().first<ThreeSignMenu>(), kBoardDx, boardDy()); }

void ModeSign::onPress(const eng::Touch&) {
  // A sign may still exist when the picker is no longer open; such a press neither clicks nor
  // changes the scene.
  if (!menuOpen<PlayButtonSelection_V2>(scene())) return;
  MenuClick_V2(game());
  game().gotoScene(target());
}

void ModeSign::onDraw() {
  drawSelf();
  drawLabel(x + kTextDx, y + kTitleDy, title(), eng::kWhite, kTitleScale);
  drawShadowedText(x + kTextDx, y + kDescDy, description(), kDescFont, eng::kWhite, 1, 0, kDescShadow,
                   kDescWrap, kDescSep);
  if (const eng::SpriteDef* s = sprite())
    drawAtRightEnd(icon(), 0, x - s->originX + s->width - kIconMargin, y - s->originY + s->height / 2.0,
                   kIconScale);
}

}  // namespace frontend
