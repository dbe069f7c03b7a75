#pragma once
// A goat that wanders over the main menu, drifting slowly upward and
// wrapping around the screen edges. Decoration only.
#include "frontend/FrontEntity.h"

namespace frontend {

class RevMenuGoat : public eng::Kind<RevMenuGoat, FrontEntity> {
 public:
  static constexpr const char* TypeName = "RevMenuGoat";
  static constexpr double kFirstTurnSeconds = 2;
  static constexpr double kTurnSeconds = 3;
  // After this many right-walking periods in a row the goat turns back.
  static constexpr double kMaxRightRuns = 4;

  RevMenuGoat() {
    setSprite("spr_Goat1_Walk128x128");
    changesGameWhenDrawn();
  }

  double WalkDirection = 0;  // 0 left, 1 right
  double HowManyTimes = 1;

  void onCreate() override;
  void onTimer(int index) override;
  void onUpdate() override;
  void onDraw() override;
  // It faces the way it walks (its box turns with it).
  void onDrawEffects() override;

 private:
  void chooseDirection();
  void walk();
  void wrapAround();
  bool behindSomething() const;

  // Drawing only: eases toward hidden while something in front covers the goat.
  static constexpr double kFadeRate = 0.2;
  double shownOpacity_ = 1;
};

}  // namespace frontend
