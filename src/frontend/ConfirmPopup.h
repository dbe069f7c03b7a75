#pragma once
// The purchase popup: offers an item for its price, or says the Goat Bucks
// are short. Modal: while it is open no guarded control reacts.
#include <string>

#include "frontend/FrontEntity.h"

namespace frontend {

class PricedCard;

class ConfirmPopup : public eng::Kind<ConfirmPopup, FrontEntity> {
 public:
  // Slides in easing out; its position keeps the steady pace.
  double drawnShiftY() const override { return frontend::easedSlideShift(y, ystart, kRestY); }
  static constexpr const char* TypeName = "ConfirmPopup";
  // "0" stands for no text: the notice has no item on offer.
  static constexpr const char* kNone = "0";
  static constexpr double kRestY = 576;
  static constexpr double kSlideStep = 20;
  static constexpr double kButtonDelaySeconds = 0.05;

  ConfirmPopup() { setSprite("img_ConfirmPopup"); }

  eng::Handle<PricedCard> Master;
  std::string MessageBody = kNone;
  std::string MessageItem = kNone;

  // Frames between a purchase handed to the disk and its answer: always the
  // same, so a replay buys on the very frame the session did; the disk has
  // long answered by then (a save takes a few milliseconds), else it is waited for.
  static constexpr int kSaveAnswerFrames = 6;

  // The purchase's files are on their way to the disk: the popup waits for
  // them without its buttons, then takes the bucks and gives the item, or
  // says why it could not.
  void awaitPurchase(plat::SaveTicket ticket, double price, double& ownedFlag);
  bool awaitingSave() const { return owned_ != nullptr; }

  void onCreate() override;
  void onTimer(int index) override;
  void onUpdate() override;
  void onDraw() override;

  bool isOffer() const { return MessageItem != kNone; }
  // What the popup says, as it is drawn.
  std::string message() const;

 private:
  void answerPurchase();

  plat::SaveTicket ticket_ = 0;
  double price_ = 0;
  double* owned_ = nullptr;
  // Under the message: the price of the offer, or how many Goat Bucks are
  // missing for it.
  void drawPriceLine();
  core::ShownText priceLabel_{"look.shop.price"};
  core::ShownText shortBy_{"look.shop.short"};
};

class PopUpButton : public FrontEntity {
 public:
  bool showsPress() const override { return true; }
  void onUpdate() override;
};

// Buy: tells the card that opened the popup to complete the purchase.
class PopUpConfirm : public eng::Kind<PopUpConfirm, PopUpButton> {
 public:
  static constexpr const char* TypeName = "PopUpConfirm";
  PopUpConfirm() { setSprite("img_PopUpConfirm"); }
  void onPress(const eng::Touch& touch) override;
};

// Close without buying.
class PopUpDeny : public eng::Kind<PopUpDeny, PopUpButton> {
 public:
  static constexpr const char* TypeName = "PopUpDeny";
  PopUpDeny() { setSprite("img_PopUpDeny"); }
  void onPress(const eng::Touch& touch) override;
};

}  // namespace frontend
