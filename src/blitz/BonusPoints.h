#pragma once
#include "core/GameEntity.h"

// One fruit. In the bonus stage a two-lane runner collects it towards the
// five that end the stage; in the four-goat stage it scores and feeds the
// counters of the special pickups.
class BonusPoints : public eng::Kind<BonusPoints, GameEntity> {
 public:
  static constexpr const char* TypeName = "BonusPoints";

  double IsBigBonus = 0;   // 1 for fruit fired by a cornucopia
  double ImageChoice = 0;  // which of the three fruit, 1 to 3

  BonusPoints();
  void onCreate() override;
  void onUpdate() override;
  void onOverlap(eng::Entity& other) override;

 private:
  void caughtInFourGoatStage();
  void caughtInBonusStage();
  void letTheSpawnerSendAnother();
};
