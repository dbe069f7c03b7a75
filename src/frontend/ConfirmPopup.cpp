#include "frontend/ConfirmPopup.h"

#include <algorithm>
#include <utility>

#include "core/Procedures.h"
#include "engine/Scene.h"
#include "frontend/ItemCards.h"

namespace frontend {

namespace {
constexpr double kConfirmDx = 150, kDenyDx = 550, kLoneDenyDx = 350;
constexpr double kButtonSpawnDy = 85, kButtonDy = -85;
constexpr double kMessageDx = 65, kMessageDy = -350, kMessageWrap = 600, kMessageSep = 50;
// The price line, between the message and the buttons.
constexpr double kPriceLineDy = -200, kPopupMiddle = 350, kCoinR = 27, kCoinGap = 12, kShortLineRoom = 560;
constexpr eng::Color kGold = 0x4CD8FF;  // blue, green, red
}  // namespace

void ConfirmPopup::onCreate() { setTimer(0, kButtonDelaySeconds); }

void ConfirmPopup::onTimer(int index) {
  if (index == 1) answerPurchase();
  if (index != 0) return;
  if (!isOffer()) {
    scene().spawnAtDepth<PopUpDeny>(x + kLoneDenyDx, y + kButtonSpawnDy, kFrontDepth);
    return;
  }
  scene().spawnAtDepth<PopUpConfirm>(x + kConfirmDx, y + kButtonSpawnDy, kFrontDepth);
  scene().spawnAtDepth<PopUpDeny>(x + kDenyDx, y + kButtonSpawnDy, kFrontDepth);
}

void ConfirmPopup::awaitPurchase(plat::SaveTicket ticket, double price, double& ownedFlag) {
  ticket_ = ticket;
  price_ = price;
  owned_ = &ownedFlag;
  for (auto* b : scene().all<PopUpConfirm>()) b->destroy();
  for (auto* b : scene().all<PopUpDeny>()) b->destroy();
  setTimerFrames(1, kSaveAnswerFrames);
}

void ConfirmPopup::answerPurchase() {
  double* owned = std::exchange(owned_, nullptr);
  if (!owned) return;
  const plat::SaveProblem problem = platform().storage.answer(ticket_);
  if (problem == plat::SaveProblem::None) {
    gs().GoatBucks -= price_;
    *owned = 1;
    Ach_Customized(game());
    // Closes as the confirming tap's lift would have closed it.
    gs().OpenPopUp = 0;
    gs().UICanClick = 0;
    return;
  }
  // Nothing was bought: the notice says why, with the button that closes it.
  MessageBody = gs().programTexts.get(SaveProblemKey(problem));
  MessageItem = kNone;
  scene().spawnAtDepth<PopUpDeny>(x + kLoneDenyDx, y + kButtonSpawnDy, kFrontDepth);
}

void ConfirmPopup::onUpdate() {
  if (gs().OpenPopUp == 0) {
    destroy();
    return;
  }
  if (y < kRestY) y = std::min(y + kSlideStep, kRestY);
}

void ConfirmPopup::onDraw() {
  drawVeil();
  drawSelf();
  drawLabel(x + kMessageDx, y + kMessageDy, message(), eng::kWhite, 1, kMessageWrap, kMessageSep);
  drawPriceLine();
}

void ConfirmPopup::drawPriceLine() {
  const PricedCard* card = Master.get();
  if (!card) return;
  const double price = card->shownPrice();
  const double lineY = y + kPriceLineDy;
  if (isOffer()) {
    // "Price (coin) 2000", in the middle of the popup.
    const std::string& label = shown(priceLabel_);
    const std::string number = wholeNumberText(price);
    const double labelW = textWidth(kLabelFont, label), numberW = textWidth(kLabelFont, number);
    const double total = labelW + kCoinGap + 2 * kCoinR + kCoinGap + numberW;
    const double left = x + kPopupMiddle - total / 2;
    const double top = lineY - lineHeight(kLabelFont) / 2;
    drawLabel(left, top, label);
    drawCentred("spr_GoatBuckCoin", 0, left + labelW + kCoinGap + kCoinR, lineY);
    drawLabel(left + labelW + 2 * kCoinGap + 2 * kCoinR, top, number, kGold);
    return;
  }
  // How many are missing, with the coin before it (a notice of a failed
  // save of an affordable purchase says only why).
  if (price <= gs().GoatBucks) return;
  std::string text = shown(shortBy_);
  const std::string missing = wholeNumberText(std::max(0.0, price - gs().GoatBucks));
  if (const size_t at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, missing);
  const double room = kShortLineRoom - 2 * kCoinR - kCoinGap;
  const double scale = std::min(1.0, room / std::max(1.0, textWidth(kLabelFont, text)));
  const double w = textWidth(kLabelFont, text) * scale;
  const double left = x + kPopupMiddle - (2 * kCoinR + kCoinGap + w) / 2;
  drawCentred("spr_GoatBuckCoin", 0, left + kCoinR, lineY);
  drawLabel(left + 2 * kCoinR + kCoinGap, lineY - lineHeight(kLabelFont) * scale / 2, text, kGold, scale);
}

// The item's title never breaks in its middle: when the offer does not fit
// on one line, the title starts a line of its own.
std::string ConfirmPopup::message() const {
  if (!isOffer()) return MessageBody;
  const std::string oneLine = MessageBody + " " + MessageItem;
  if (textWidth(kLabelFont, oneLine) <= kMessageWrap) return oneLine;
  return MessageBody + "\n" + MessageItem;
}

// The popup's buttons ride on it, keeping their x, and go with it.
void PopUpButton::onUpdate() { followHost(scene().first<ConfirmPopup>(), kButtonDy); }

// The card may be gone (a page arrow still works under the popup): then the
// popup only closes, and nothing is paid or unlocked. Otherwise it stays
// until the purchase is saved.
void PopUpConfirm::onPress(const eng::Touch&) {
  if (const ConfirmPopup* popup = scene().first<ConfirmPopup>())
    if (PricedCard* card = popup->Master.get()) {
      card->ConfirmPurchase = 1;
      return;
    }
  gs().OpenPopUp = 0;
}

void PopUpDeny::onPress(const eng::Touch&) { gs().OpenPopUp = 0; }

}  // namespace frontend
