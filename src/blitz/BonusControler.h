#pragma once
#include "core/GameEntity.h"

// Sends in the fruit and power-ups: one fruit at a time in the bonus stage;
// in the four-goat stage fruit at random intervals and the special pickups
// whenever their counters are full.
class BonusControler : public eng::Kind<BonusControler, GameEntity> {
 public:
  static constexpr const char* TypeName = "BonusControler";

  double Counter = 0;       // running sum of random steps towards the next fruit
  double BonusEnroute = 0;  // 1 while a bonus-stage fruit is on its way

  // Where pickups come in: just beyond the right edge, on the bonus-stage row
  // or on one of the two rows of the four-goat stage.
  static constexpr double EntryX = 1300;
  static constexpr double BonusStageFruitY = 1080;
  static constexpr double TopRowFruitY = 1560;
  static constexpr double BottomRowFruitY = 1880;
  static constexpr double TopRowPickupY = 1592;
  static constexpr double BottomRowPickupY = 1912;

  static constexpr double FruitEvery = 400;       // Counter beyond this sends a fruit
  static constexpr double FruitsPerCornucopia = 10;
  static constexpr double FruitsPerJetPack = 5;
  static constexpr double FruitsPerExtraLife = 50;

  void onUpdate() override;

 private:
  void sendBonusStageFruit();
  void sendFourGoatPickups();
  // Spawns T at the entry x on a random one of the two rows.
  template <class T>
  void sendOnRandomRow(double topY, double bottomY, const char* layer);
};
