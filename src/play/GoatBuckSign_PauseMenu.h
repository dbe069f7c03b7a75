#pragma once
#include "core/GameEntity.h"
#include "play/PanelEntry.h"

// The Goat Bucks sign of the summary: the award drops onto the old total,
// and the total then shows the new amount.
class GoatBuckSign_PauseMenu : public eng::Kind<GoatBuckSign_PauseMenu, GameEntity> {
 public:
  static constexpr const char* TypeName = "GoatBuckSign_PauseMenu";
  double drawnShiftY() const override {
    return play::pieceEntryShift(gs().effects, id(), static_cast<double>(game().frame()));
  }


  double AddAmount = 0;  // the award shown
  double OldAmount = 0;  // Goat Bucks before the award
  double YDrop = 225;    // how far above its resting line the award hangs

  // The value of YDrop once the award has landed.
  static constexpr double Landed = 49;

  GoatBuckSign_PauseMenu();
  void onUpdate() override;
  void onDraw() override;

 private:
  double landingPop(bool landed) const;
  double easedDrop() const;
};
