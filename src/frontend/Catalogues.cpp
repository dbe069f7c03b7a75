#include "frontend/Catalogues.h"

#include "engine/Scene.h"
#include "frontend/ItemCards.h"

namespace frontend {

namespace {
constexpr double kPageX = 420, kPageStartY = -10;
constexpr double kComingSoonDx = 30, kComingSoonDy = 80;

template <class Gone, class Shown>
bool swapPage(eng::Scene& scene) {
  if (!scene.exists<Gone>()) return false;
  for (Gone* page : scene.all<Gone>()) page->destroy();
  scene.spawnAtDepth<Shown>(kPageX, kPageStartY, kBoardDepth);
  return true;
}
}  // namespace

void CatalogueBoard::onUpdate() {
  dropTo(y, kCatalogueRestY, kCatalogueDropStep);
  if (!tabIsOpen()) destroy();
}

void ThreeSignMenuSkinCustomize::onCreate() {
  scene().spawnAtDepth<Runner_DefaultSkin>(x, y, kEntryDepth);
  scene().spawnAtDepth<Runner_WDD>(x, y, kEntryDepth);
  scene().spawnAtDepth<Runner_PixelBike>(x, y, kEntryDepth);
}

void ThreeSignMenuSkinCustomize_B::onCreate() { scene().spawnAtDepth<ComingSoon>(x, y, kEntryDepth); }

void ThreeSignMenuEnvCustomize::onCreate() {
  scene().spawnAtDepth<Env_Default>(x, y, kEntryDepth);
  scene().spawnAtDepth<Env_Sketchy>(x, y, kEntryDepth);
  scene().spawnAtDepth<Env_PixelCity>(x, y, kEntryDepth);
}

void ThreeSignMenuEnvCustomize_B::onCreate() { scene().spawnAtDepth<ComingSoonB>(x, y, kEntryDepth); }

void ThreeSignMenuAudioCustomize::onCreate() {
  scene().spawnAtDepth<Audio_Default>(x, y, kEntryDepth);
  scene().spawnAtDepth<Audio_NotBaahd>(x, y, kEntryDepth);
  scene().spawnAtDepth<Music_AlienWalkToWork>(x, y, kEntryDepth);
}

void CatalogueEntry::onUpdate() {
  const eng::Entity* b = board();
  if (!b) {
    destroy();
    return;
  }
  x = b->x + kSlotDx;
  y = b->y + slotDy();
}

void ComingSoonSign::onDraw() {
  drawSelf();
  drawShadowedText(x + kComingSoonDx, y + kComingSoonDy, gs().ComingSoon, kLabelFont, eng::kWhite, 1, 0,
                   kLabelShadow);
}

void PageBar::onUpdate() {
  dropTo(y, kCatalogueRestY, kCatalogueDropStep);
  if (!tabIsOpen()) destroy();
}

void RunnersCustomizeScroll::onCreate() {
  scene().spawnAtDepth<RunnerUp>(x, y, kEntryDepth);
  scene().spawnAtDepth<RunnerDown>(x, y, kEntryDepth);
}

void LevelsCustomizeScroll::onCreate() {
  scene().spawnAtDepth<EnvUp>(x, y, kEntryDepth);
  scene().spawnAtDepth<EnvDown>(x, y, kEntryDepth);
}

void PageArrow::onUpdate() {
  if (!tabIsOpen()) {
    destroy();
    return;
  }
  if (const eng::Entity* b = bar()) {
    x = b->x + kBarDx;
    y = b->y + (isUp() ? kUpDy : kDownDy);
  }
}

void PageArrow::onPress(const eng::Touch&) {
  if (turnPage()) MenuClick(game());
}

// Frame 1 marks the arrow that has nowhere to go.
void PageArrow::onDraw() {
  const bool onSecond = secondPageShown();
  imageIndex = isUp() ? (onSecond ? 0 : 1) : (onSecond ? 1 : 0);
  drawSelf();
}

bool RunnerUp::turnPage() { return swapPage<ThreeSignMenuSkinCustomize_B, ThreeSignMenuSkinCustomize>(scene()); }
bool RunnerDown::turnPage() { return swapPage<ThreeSignMenuSkinCustomize, ThreeSignMenuSkinCustomize_B>(scene()); }
bool EnvUp::turnPage() { return swapPage<ThreeSignMenuEnvCustomize_B, ThreeSignMenuEnvCustomize>(scene()); }
bool EnvDown::turnPage() { return swapPage<ThreeSignMenuEnvCustomize, ThreeSignMenuEnvCustomize_B>(scene()); }

}  // namespace frontend
