#pragma once
#include "blitz/BlitzScene.h"
#include "blitz/RevRunner.h"

// One of the two goats of the bonus stage (stage 2).
class RevGoat_01_2J_V2 : public eng::Kind<RevGoat_01_2J_V2, RevReturningRunner> {
 public:
  static constexpr const char* TypeName = "RevGoat_01_2J_V2";

  RevGoat_01_2J_V2() { JumpHeight = 350; }

 protected:
  int stageCamera() const override { return blitz::kStage2Camera; }
  double lifeStage() const override { return 2; }
};
