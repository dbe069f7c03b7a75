#pragma once
#include "core/GameEntity.h"
#include "play/PanelEntry.h"

// Opens the platform's leaderboards, or asks the player to sign in first.
class ViewLeaderboard : public eng::Kind<ViewLeaderboard, GameEntity> {
 public:
  bool showsPress() const override { return true; }
  static constexpr const char* TypeName = "ViewLeaderboard";
  double drawnShiftY() const override {
    return play::pieceEntryShift(gs().effects, id(), static_cast<double>(game().frame()));
  }


  ViewLeaderboard();
  void onPress(const eng::Touch& touch) override;
};
