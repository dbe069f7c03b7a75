#include "frontend/ModePicker.h"

#include "engine/Scene.h"
#include "frontend/MenuButtons.h"

namespace frontend {

namespace {
constexpr double kTitleScale = 1.2;
constexpr const char* kDescFont = "font_ComixSans";
constexpr double kDescWrap = 300, kDescSep = 20, kDescShadow = 2;
constexpr double kTextDx = 20, kTitleDy = 22, kDescDy = 96;
constexpr double kIconMargin = 14, kIconScale = 0.85;

bool pickerOpen(const eng::Scene& scene) {
  const auto* play = scene.first<PlayButtonSelection_V2>();
  return play && play->CreateMenu == 1;
}
}  // namespace

void ThreeSignMenu::onCreate() {
  scene().spawnAtDepth<KestrunsRev>(x, y, kEntryDepth);
  scene().spawnAtDepth<KestrunsClassicButton>(x, y, kEntryDepth);
  scene().spawnAtDepth<KestrunsHeadButt>(x, y, kEntryDepth);
}

void ThreeSignMenu::onUpdate() {
  dropTo(y, kRestY, kDropStep);
  if (!pickerOpen(scene())) destroy();
}

void ModeSign::onUpdate() {
  const ThreeSignMenu* board = scene().first<ThreeSignMenu>();
  if (!board) {
    destroy();
    return;
  }
  x = board->x + kBoardDx;
  y = board->y + boardDy();
}

void ModeSign::onPress(const eng::Touch&) {
  if (!pickerOpen(scene())) return;
  MenuClick_V2(game());
  game().gotoScene(target());
}

void ModeSign::onDraw() {
  drawSelf();
  drawShadowedText(x + kTextDx, y + kTitleDy, title(), kLabelFont, eng::kWhite, kTitleScale, 0, kLabelShadow);
  drawShadowedText(x + kTextDx, y + kDescDy, description(), kDescFont, eng::kWhite, 1, 0, kDescShadow, kDescWrap,
                   kDescSep);
  if (const eng::SpriteDef* s = sprite())
    drawAtRightEnd(icon(), 0, x - s->originX + s->width - kIconMargin, y - s->originY + s->height / 2.0, kIconScale);
}

}  // namespace frontend
