/*
 * Opens a tab's catalogue and closes the others purely through CreateMenu. No board is destroyed
 * here: a board whose tab was cleared finds that out in its own update and removes itself, so the
 * old catalogue can briefly coexist with the new one.
 */
#include "frontend/CustomizeTabs.h"

#include "engine/Scene.h"
#include "frontend/Catalogues.h"

namespace frontend {

namespace {
template <class Tab>
void closeTab(eng::Scene& scene, const eng::Entity* except) {
  for (Tab* t : scene.all<Tab>())
    if (t != except) t->CreateMenu = 0;
}
}  // namespace

// Passing this as the exception spares the pressed tab, whose own flag the callers handle.
void CustomizeTab::closeOthers() {
  closeTab<RunnersButton>(scene(), this);
  closeTab<EnvButton>(scene(), this);
  closeTab<AudioButton>(scene(), this);
}

template <class FirstPage, class Bar>
void CustomizeTab::openPagedCatalogue() {
  MenuClick(game());
  closeOthers();
  // Already open: the others are closed and the click is heard, but spawning again would stack a
  // second board on the first.
  if (CreateMenu != 0) return;
  CreateMenu = 1;
  scene().spawnAtDepth<FirstPage>(kBoardX, kStartY, kBoardDepth);
  scene().spawnAtDepth<Bar>(kPageBarX, kStartY, kBoardDepth);
}

void RunnersButton::onPress(const eng::Touch&) {
  if (takeClick()) openPagedCatalogue<ThreeSignMenuSkinCustomize, RunnersCustomizeScroll>();
}

void EnvButton::onPress(const eng::Touch&) {
  if (takeClick()) openPagedCatalogue<ThreeSignMenuEnvCustomize, LevelsCustomizeScroll>();
}

// Pressing the open music tab again takes the lock and nothing else.
void AudioButton::onPress(const eng::Touch&) {
  if (!takeClick()) return;
  if (CreateMenu != 0) return;
  CreateMenu = 1;
  closeOthers();
  MenuClick_V2(game());
  scene().spawnAtDepth<ThreeSignMenuAudioCustomize>(kBoardX, kStartY, kBoardDepth);
}

void AudioButton::onDraw() {
  drawSelf();
  const eng::SpriteDef* s = sprite();
  if (!s) return;
  const double top = y - s->originY + (s->height - lineHeight(kLabelFont)) / 2;
  drawLabel(x - s->originX + kLabelDx, top, label(), labelColor());
}

}  // namespace frontend
