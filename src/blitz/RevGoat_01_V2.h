#pragma once
#include "blitz/RevRunner.h"

// The one goat of stage 1. Its death restarts the scene in stage 1 with the
// score kept; when stage 1 is won it steps aside for the transition.
class RevGoat_01_V2 : public eng::Kind<RevGoat_01_V2, RevRunner> {
 public:
  static constexpr const char* TypeName = "RevGoat_01_V2";

  // While the transition runs the goat backs off to here.
  static constexpr double kLeaveToX = 160;

  void onUpdate() override;

 protected:
  void onHoleOverlap(RevolutionHole& hole) override;

 private:
  void stepDeath();
  void stepLeaving();
};
