#pragma once
#include "core/GameEntity.h"
#include "play/PanelEntry.h"

// The way back to the main menu from every game and screen. It answers only
// after a short delay, so the press that opened a screen cannot leave it.
class BackToMainMenu : public eng::Kind<BackToMainMenu, GameEntity> {
 public:
  bool showsPress() const override { return true; }
  static constexpr const char* TypeName = "BackToMainMenu";
  double drawnShiftY() const override {
    return play::pieceEntryShift(gs().effects, id(), static_cast<double>(game().frame()));
  }


  double CanClick = 0;

  BackToMainMenu();
  void onCreate() override;
  void onTimer(int index) override;
  void onHold(const eng::Touch& touch) override;

 private:
  void leaveForMainMenu();
  bool leaving_ = false;  // two fingers on it in one frame still leave once
};
