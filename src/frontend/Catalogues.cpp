/*
 * Fills the boards of the customize screen as they are created and turns their pages. A board or
 * page bar spawns its entries in onCreate; after that each update places an entry against its
 * board and an arrow against its bar. An arrow press removes the page shown and spawns the other,
 * whose own onCreate brings the new entries.
 */
#include "frontend/Catalogues.h"

#include "engine/Scene.h"
#include "frontend/ItemCards.h"

namespace frontend {

namespace {
constexpr double kPageX = 420, kPageStartY = -10;
constexpr double kComingSoonDx = 30, kComingSoonDy = 80;

// Returns false and changes nothing when no Gone page exists, so an arrow with nowhere to go makes
// no click sound in onPress.
template <class Gone, class Shown>
bool swapPage(eng::Scene& scene) {
  if (!scene.exists<Gone>()) return false;
  for (Gone* page : scene.all<Gone>()) page->destroy();
  scene.spawnAtDepth<Shown>(kPageX, kPageStartY, kBoardDepth);
  return true;
}
}  // namespace

void ThreeSignMenuSkinCustomize::onCreate() {
  spawnEntries<Runner_DefaultSkin, Runner_WDD, Runner_PixelBike>();
}

void ThreeSignMenuSkinCustomize_B::onCreate() { spawnEntries<ComingSoon>(); }

void ThreeSignMenuEnvCustomize::onCreate() { spawnEntries<Env_Default, Env_Sketchy, Env_PixelCity>(); }

void ThreeSignMenuEnvCustomize_B::onCreate() { spawnEntries<ComingSoonB>(); }

void ThreeSignMenuAudioCustomize::onCreate() {
  spawnEntries<Audio_Default, Audio_NotBaahd, Music_AlienWalkToWork>();
}

void CatalogueEntry::onUpdate() { followHost(board(), kSlotDx, slotDy()); }

void ComingSoonSign::onDraw() {
  drawSelf();
  drawLabel(x + kComingSoonDx, y + kComingSoonDy, gs().ComingSoon);
}

void RunnersCustomizeScroll::onCreate() { spawnEntries<RunnerUp, RunnerDown>(); }

void LevelsCustomizeScroll::onCreate() { spawnEntries<EnvUp, EnvDown>(); }

void PageArrow::onUpdate() {
  if (!tabIsOpen()) {
    destroy();
    return;
  }
  // Without a bar the arrow keeps its last place; only the closed tab above removes it.
  if (const eng::Entity* b = bar()) {
    x = b->x + kBarDx;
    y = b->y + (isUp() ? kUpDy : kDownDy);
  }
}

void PageArrow::onPress(const eng::Touch&) {
  if (turnPage()) MenuClick(game());
}

// Frame 1 marks the arrow that has nowhere to go.
void PageArrow::onDrawEffects() {
  const bool onSecond = secondPageShown();
  // With the second page shown, up gets frame 0 and down frame 1; on the first page it is the
  // reverse.
  imageIndex = isUp() ? (onSecond ? 0 : 1) : (onSecond ? 1 : 0);
}

void PageArrow::onDraw() {
  onDrawEffects();
  drawSelf();
}

// The first type is the page that leaves, the second the one that comes.
bool RunnerUp::turnPage() {
  return swapPage<ThreeSignMenuSkinCustomize_B, ThreeSignMenuSkinCustomize>(scene());
}
bool RunnerDown::turnPage() {
  return swapPage<ThreeSignMenuSkinCustomize, ThreeSignMenuSkinCustomize_B>(scene());
}
bool EnvUp::turnPage() { return swapPage<ThreeSignMenuEnvCustomize_B, ThreeSignMenuEnvCustomize>(scene()); }
bool EnvDown::turnPage() { return swapPage<ThreeSignMenuEnvCustomize, ThreeSignMenuEnvCustomize_B>(scene()); }

}  // namespace frontend
