#include "frontend/ItemCards.h"

#include "core/Procedures.h"
#include "core/SaveBatch.h"
#include "engine/Scene.h"
#include "frontend/ConfirmPopup.h"

namespace frontend {

namespace {
constexpr double kTitleDx = 20, kTitleDy = 16, kTitleWrap = 400, kTitleSep = 50;
constexpr double kIconMargin = 14, kIconScale = 0.85;
constexpr double kLockDx = 80, kLockDy = 128;
constexpr double kPriceDx = 128, kPriceScale = 2, kPriceShadow = 3, kCoinR = 27;
constexpr eng::Color kPriceGold = 0x4CD8FF;  // blue, green, red
// A card's look remembers it was seen locked; a purchase then celebrates this long.
constexpr double kSeenLocked = -2, kCelebrationFrames = 100;
constexpr const char* kPriceFont = "font_ComixSans";
constexpr const char* kCardSprite = "img_WideSign";
constexpr const char* kPopUpLayer = "PopUp";
}  // namespace

// Both tests run on one press; the first takes the lock, so never both act.
void ItemCard::onPress(const eng::Touch&) {
  const bool isOwned = owned();
  if (!isOwned && takeClick()) offer();
  if (isOwned && takeClick()) select();
}

void ItemCard::select() {
  selection() = value();
  SettingsSave(game());
  const char* song = track();
  if (song && gs().MusicMute == 0 && !sound().isPlaying(song)) {
    sound().stopAll();
    sound().loop(song);
  }
}

void ItemCard::onDraw() {
  drawSelf();
  drawCardFace(x, y, title(), titleScale(), icon(), selection() == value(), shownLockedPrice());
}

// Inside the guarded press: the lock is taken, and the popup makes it modal.
void PricedCard::offer() {
  gs().OpenPopUp = 1;
  const bool affordable = gs().GoatBucks >= price();
  PricedCard* self = this;
  scene().spawn<ConfirmPopup>(kPopUpX, kPopUpStartY, kPopUpLayer, [&](ConfirmPopup& popup) {
    popup.MessageBody = affordable ? gs().PopupUnlock : gs().PopupNotEnough;
    if (affordable) popup.MessageItem = title();
    popup.Master = self;
  });
}

void PricedCard::onUpdate() {
  CatalogueEntry::onUpdate();
  if (!alive()) return;
  IsLocked = ownedFlag() == 1 ? 1 : 0;
  if (ConfirmPurchase == 1 && ownedFlag() == 0) handOverPurchase();
}

// Nothing can change the balance while the popup is open, so it is not
// tested again. Score file first, then the settings, as one batch: the bucks
// are never taken on disk without the item. The files are made as they will
// be after the purchase, but the game keeps the bucks and the lock until the
// popup hears that they are on the disk: a purchase that cannot be saved
// does not happen.
void PricedCard::handOverPurchase() {
  ConfirmPurchase = 0;
  auto* popup = scene().first<ConfirmPopup>();
  if (!popup) return;
  GlobalState after = gs();
  after.GoatBucks -= price();
  ownedFlagIn(after) = 1;
  if (after.Achievement_Customized == 0 && ServicesGateOpen(game())) after.Achievement_Customized = 1;
  core::SaveBatch batch(game(), /*quiet=*/true);
  plat::Storage& storage = platform().storage;
  storage.write("Score.ini", ScoreFileText(after));
  storage.write("Settings.ini", SettingsFileText(after));
  popup->awaitPurchase(batch.commit(), price(), ownedFlagIn(gs()));
}

// The title, the icon at the right end, and the price in Goat Bucks: the
// lock, the coin, then the number in gold over ink.
void FrontEntity::drawCardFace(double left, double top, const std::string& title, double titleScale,
                               const char* icon, bool inUse, double price) const {
  drawLabel(left + kTitleDx, top + kTitleDy, title, eng::kWhite, titleScale, kTitleWrap, kTitleSep);
  if (const eng::SpriteDef* s = game().sprites().find(kCardSprite))
    drawAtRightEnd(icon, inUse ? 1 : 0, left - s->originX + s->width - kIconMargin,
                   top - s->originY + s->height / 2.0, kIconScale);
  if (price < 0) return;
  drawCentred("spr_Lock", 0, left + kLockDx, top + kLockDy);
  drawCentred("spr_GoatBuckCoin", 0, left + kPriceDx + kCoinR, top + kLockDy);
  const double textTop = top + kLockDy - lineHeight(kPriceFont) * kPriceScale / 2;
  drawShadowedText(left + kPriceDx + 2 * kCoinR + 10, textTop, wholeNumberText(price), kPriceFont, kPriceGold,
                   kPriceScale, 0, kPriceShadow);
}

// The frame an item is bought, it celebrates: a ribbon over the card and
// sparks. Seen locked first, so an item owned before never does.
void PricedCard::onDraw() {
  ItemCard::onDraw();
  HintLook& look = gs().effects.hint(id());
  const double now = static_cast<double>(game().frame());
  if (IsLocked == 0) {
    look.since = kSeenLocked;
    return;
  }
  if (look.since == kSeenLocked) look.since = now;
  if (look.since < 0 || now - look.since > kCelebrationFrames) return;
  const eng::SpriteDef* s = sprite();
  const double cx = s ? x - s->originX + s->width / 2.0 : x;
  const double cy = s ? y - s->originY + s->height / 2.0 : y;
  drawCelebration(cx, cy, shown(unlocked_), now - look.since);
}

}  // namespace frontend
