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

void CustomizeTab::closeOthers() {
  closeTab<RunnersButton>(scene(), this);
  closeTab<EnvButton>(scene(), this);
  closeTab<AudioButton>(scene(), this);
}

void RunnersButton::onPress(const eng::Touch&) {
  if (!takeClick()) return;
  MenuClick(game());
  closeOthers();
  if (CreateMenu != 0) return;
  CreateMenu = 1;
  scene().spawnAtDepth<ThreeSignMenuSkinCustomize>(kBoardX, kStartY, kBoardDepth);
  scene().spawnAtDepth<RunnersCustomizeScroll>(kPageBarX, kStartY, kBoardDepth);
}

void EnvButton::onPress(const eng::Touch&) {
  if (!takeClick()) return;
  MenuClick(game());
  closeOthers();
  if (CreateMenu != 0) return;
  CreateMenu = 1;
  scene().spawnAtDepth<ThreeSignMenuEnvCustomize>(kBoardX, kStartY, kBoardDepth);
  scene().spawnAtDepth<LevelsCustomizeScroll>(kPageBarX, kStartY, kBoardDepth);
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
  drawShadowedText(x - s->originX + kLabelDx, top, label(), kLabelFont, labelColor(), 1, 0, kLabelShadow);
}

}  // namespace frontend
