#pragma once
#include "core/GameEntity.h"
#include "play/PanelEntry.h"

// Try again (Blitz: a new run straight into the four-goat stage) or rematch
// (Versus). It goes with the panel.
class RevModePlayAgain : public eng::Kind<RevModePlayAgain, GameEntity> {
 public:
  bool showsPress() const override { return true; }
  static constexpr const char* TypeName = "RevModePlayAgain";
  double drawnShiftY() const override {
    return play::pieceEntryShift(gs().effects, id(), static_cast<double>(game().frame()));
  }


  RevModePlayAgain();
  void onUpdate() override;
  void onPress(const eng::Touch& touch) override;
  void onDraw() override;
};
