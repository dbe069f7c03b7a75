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
constexpr double kPriceDx = 128, kPriceDy = 100, kPriceScale = 2, kPriceShadow = 3;
constexpr const char* kPriceFont = "font_ComixSans";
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
  drawLabel(x + kTitleDx, y + kTitleDy, title(), eng::kWhite, titleScale(), kTitleWrap, kTitleSep);
  if (const eng::SpriteDef* s = sprite())
    drawAtRightEnd(icon(), selection() == value() ? 1 : 0, x - s->originX + s->width - kIconMargin,
                   y - s->originY + s->height / 2.0, kIconScale);
  drawPrice();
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

void PricedCard::drawPrice() const {
  if (IsLocked != 0) return;
  drawCentred("spr_Lock", 0, x + kLockDx, y + kLockDy);
  const std::string text = "$" + wholeNumberText(price());
  drawText(x + kPriceDx + kPriceShadow, y + kPriceDy + kPriceShadow, text, kPriceFont, eng::kBrightGreen,
           kPriceScale);
  drawText(x + kPriceDx, y + kPriceDy, text, kPriceFont, eng::kGreen, kPriceScale);
}

}  // namespace frontend
