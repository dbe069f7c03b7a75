#pragma once
#include "core/GameEntity.h"

// Runs a Versus match: ends it once a player has no lives left, opens the
// end panel, and sends a bonus bee into a half for every third bee knocked
// out of it.
class HeadButtControler : public eng::Kind<HeadButtControler, GameEntity> {
 public:
  static constexpr const char* TypeName = "HeadButtControler";

  double CreatePauseMenu = 0;  // 1 once the end panel is up
  double P1BonusScore = 0;     // bees knocked out of the bottom half (they fall on player 1's track)
  double P2BonusScore = 0;     // bees knocked out of the top half (they fall on player 2's track)
  double DrawX = 0;            // top-left corner of the camera
  double DrawY = 0;

  void onCreate() override;
  void onUpdate() override;
  void onDraw() override {}

 private:
  enum class Winner { None, Top, Bottom };
  void openEndPanel();
  // A banner over the winning half, with the end panel.
  void nameTheWinner();
  void endMatchWhenLivesAreGone();
  void sendBonusBees();

  Winner winner_ = Winner::None;  // known from the frame the match ends
};
