#pragma once
// Lays the ground of both rows and brings in the holes, fruit and scenery;
// draws the score. Its two timers end the rows' hole locks.
#include "core/GameEntity.h"

namespace classic {

class Controller : public eng::Kind<Controller, GameEntity> {
 public:
  static constexpr const char* TypeName = "Controller";
  // After a hole a row stays free of holes this long.
  static constexpr double kHoleLockSeconds = 3;
  // Fruit only comes once the score is past this.
  static constexpr double kBonusAfterScore = 10;

  double Spawner = 0;
  double BonusSpawn = 0;

  Controller() { changesGameWhenDrawn(); }
  void onDraw() override;
  // While play runs: the rolls and spawns of both rows.
  void onDrawEffects() override;
  void onTimer(int index) override;

  // What differs between the two rows.
  struct Row {
    double ground;
    double GlobalState::*holeLock;
    int lockTimer;
    bool (*bringsCloud)(int spawner);
    double cloudTop, cloudSpan;
    int pyramid1On, pyramid2On, mountainsOn;
    bool (*bringsBonus)(int bonusSpawn);
    double bonusY;
  };
  static const Row& topRow();
  static const Row& bottomRow();

 private:
  void spawnAlong(const Row& row);
  void drawScoreLine();
  void drawSideFrames();

  const eng::SpriteDef* sideFrame_ = nullptr;  // found on the first frame drawn
};

}  // namespace classic
