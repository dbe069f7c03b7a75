#pragma once
#include "blitz/BlitzScene.h"
#include "blitz/RevRunner.h"

// One of the four goats of the scored stage (stage 3), one per quarter. Adds
// the death sound, the ten-deaths count and the jet pack.
class RevGoat_01_4J1_V2 : public eng::Kind<RevGoat_01_4J1_V2, RevReturningRunner> {
 public:
  static constexpr const char* TypeName = "RevGoat_01_4J1_V2";

  // Drawn at half size to fit a quarter of the screen.
  static constexpr double kScale = 0.5;
  // A quarter of the screen each: drawn larger so they are easy to follow
  // on a phone, standing on the same feet.
  static constexpr double kDrawnGrowth = 1.3;
  static constexpr double kJetPackSeconds = 10;
  static constexpr double kRearmSeconds = 1;

  double JetPack = 0;       // 1 while wearing a jet pack
  double JetPackTimer = 0;  // 1 once the current flight has been started
  double FlyBob = 0;        // this frame's hover offset, 1 to 10

  RevGoat_01_4J1_V2() { JumpHeight = 90; }
  void onCreate() override;
  void onTimer(int index) override;

 protected:
  int stageCamera() const override { return blitz::kStage3Camera; }
  double lifeStage() const override { return 3; }
  void resetForEntry() override;
  void reenter() override;
  void stepExtras() override;
  double drawnGrowth() const override { return kDrawnGrowth; }
  void onHoleOverlap(RevolutionHole& hole) override;
  void onPostOverlap() override;
  Pose livingPose() const override;
  double animationSpeed(int skin) const override { return skin == 0 ? 1 : 0.5; }
};
