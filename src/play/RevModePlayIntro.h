#pragma once
#include "core/GameEntity.h"
#include "play/PanelEntry.h"

// Play intro: a new Blitz run from the one-goat stage. It wakes a second
// after the panel opens, so a tap meant for the run does not hit it.
class RevModePlayIntro : public eng::Kind<RevModePlayIntro, GameEntity> {
 public:
  bool showsPress() const override { return true; }
  static constexpr const char* TypeName = "RevModePlayIntro";
  double drawnShiftY() const override {
    return play::pieceEntryShift(gs().effects, id(), static_cast<double>(game().frame()));
  }


  double Enabled = 0;

  RevModePlayIntro();
  void onCreate() override;
  void onTimer(int index) override;
  void onUpdate() override;
  void onPress(const eng::Touch& touch) override;
  void onDraw() override;
};
