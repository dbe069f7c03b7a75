/*
 * Opens and closes the catalogues of the customize screen. A press that gets through takeClick()
 * clears CreateMenu on the other tabs, sets its own and spawns the board. Nothing here destroys
 * the old boards: they watch their tab's state themselves. While no tab is open, RunnersButton
 * paints a still copy of its first page.
 */
#include "frontend/CustomizeTabs.h"

#include "engine/Scene.h"
#include "frontend/Catalogues.h"

namespace frontend {

namespace {
// The exception matters only in the list of the caller's own type; in the other lists it matches
// nothing, so all those tabs close.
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

// Call it only once takeClick() has succeeded. Sound and closing come before the CreateMenu check,
// so pressing the open tab still clicks but spawns no second board.
template <class FirstPage, class Bar>
void CustomizeTab::openPagedCatalogue() {
  MenuClick(game());
  closeOthers();
  if (CreateMenu != 0) return;
  CreateMenu = 1;
  scene().spawnAtDepth<FirstPage>(kBoardX, kStartY, kBoardDepth);
  scene().spawnAtDepth<Bar>(kPageBarX, kStartY, kBoardDepth);
}

void RunnersButton::onPress(const eng::Touch&) {
  if (takeClick()) openPagedCatalogue<ThreeSignMenuSkinCustomize, RunnersCustomizeScroll>();
}

bool RunnersButton::noTabOpen() const {
  return !menuOpen<RunnersButton>(scene()) && !menuOpen<EnvButton>(scene()) && !menuOpen<AudioButton>(scene());
}

void RunnersButton::onDraw() {
  SignButton::onDraw();
  if (noTabOpen()) drawCataloguePicture();
}

// The first page of the runners as it hangs once dropped in, with its page bar.
void RunnersButton::drawCataloguePicture() const {
  const GlobalState& g = gs();
  constexpr double boardY = DropBoard::kRestY, left = kBoardX + CatalogueEntry::kSlotDx;
  drawSprite("img_ThreeSignBoard", 0, kBoardX, boardY);
  struct Card {
    double slot;
    const std::string& title;
    double titleScale;
    const char* icon;
    double value, owned, price;
  };
  // The rows repeat what the live first page spawns and must change with it. The default card has
  // owned fixed at 1, so it always passes -1 in place of a price.
  const Card cards[] = {
      {CatalogueEntry::kTopSlot, g.SkinUnlock_Default_Title, 1, "spr_Default_GreatGoat_Icon", 0, 1, 0},
      {CatalogueEntry::kMiddleSlot, g.SkinUnlock_WDD_Title, 1, "spr_Whiskey_Dog_Doodle_Icon", 1, g.SkinUnlock_WDD,
       g.SkinUnlock_WDD_Cost},
      {CatalogueEntry::kBottomSlot, g.SkinUnlock_PixelBike_Title, 0.9, "spr_PixelBike_Icon", 2,
       g.SkinUnlock_PixelBike, g.SkinUnlock_PixelBikeCost},
  };
  for (const Card& c : cards) {
    drawSprite("img_WideSign", 0, left, boardY + c.slot);
    drawCardFace(left, boardY + c.slot, c.title, c.titleScale, c.icon, g.GoatSkin == c.value,
                 c.owned == 1 ? -1 : c.price);
  }
  drawSprite("img_PageBar", 0, kPageBarX, boardY);
  // Frames 1 and 0 are those onDrawEffects picks on the first page.
  drawSprite("spr_UpArrow", 1, kPageBarX + PageArrow::kBarDx, boardY + PageArrow::kUpDy);
  drawSprite("spr_DownArrow", 0, kPageBarX + PageArrow::kBarDx, boardY + PageArrow::kDownDy);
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
  // Centres the line in the sprite: a height of 100 and a line height of 40 put the text 30 below
  // the top edge.
  const double top = y - s->originY + (s->height - lineHeight(kLabelFont)) / 2;
  drawLabel(x - s->originX + kLabelDx, top, label(), labelColor());
}

}  // namespace frontend
