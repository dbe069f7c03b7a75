#include "frontend/ModePicker.h"

#include "engine/Scene.h"
#include "frontend/MenuButtons.h"

namespace frontend {

namespace {
constexpr double kTitleScale = 1.2;
constexpr const char* kDescFont = "font_ComixSans";
// The description is drawn 1.2 times its font's size, so that it reads at
// 12 CSS pixels on a small phone held sideways; its lines break at the
// font's own size, so the width left of the icon is 300 / 1.2 there.
constexpr double kDescScale = 1.2;
constexpr double kDescWrap = 250, kDescSep = 20, kDescShadow = 2;
constexpr double kTextDx = 20, kTitleDy = 22, kDescDy = 88;
constexpr double kIconMargin = 14, kIconScale = 0.85;
}  // namespace

void ThreeSignMenu::onCreate() { spawnEntries<KestrunsRev, KestrunsClassicButton, KestrunsHeadButt>(); }

bool ThreeSignMenu::stillOpen() const { return menuOpen<PlayButtonSelection_V2>(scene()); }

void ModeSign::onUpdate() { followHost(scene().first<ThreeSignMenu>(), kBoardDx, boardDy()); }

void ModeSign::onPress(const eng::Touch&) {
  if (!menuOpen<PlayButtonSelection_V2>(scene())) return;
  MenuClick_V2(game());
  game().gotoScene(target());
}

void ModeSign::onDraw() {
  drawSelf();
  drawLabel(x + kTextDx, y + kTitleDy, title(), eng::kWhite, kTitleScale);
  drawShadowedText(x + kTextDx, y + kDescDy, description(), kDescFont, eng::kWhite, kDescScale, 0, kDescShadow,
                   kDescWrap, kDescSep);
  if (const eng::SpriteDef* s = sprite())
    drawAtRightEnd(icon(), 0, x - s->originX + s->width - kIconMargin, y - s->originY + s->height / 2.0,
                   kIconScale);
}

}  // namespace frontend
