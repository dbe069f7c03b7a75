#pragma once
#include "core/GameEntity.h"

// Runs a Blitz run through its three stages: sets up each stage, decides when
// stages 1 and 2 are won, keeps the lives floor of the intro, opens the
// end-of-run panel, and draws the stage texts and the stage-3 score.
class RevolutionControler_v2 : public eng::Kind<RevolutionControler_v2, GameEntity> {
 public:
  static constexpr const char* TypeName = "RevolutionControler_v2";

  static constexpr const char* kFont = "fnt_SignUI_A";
  static constexpr double kFruitToWinStage2 = 5;
  static constexpr double kTextHoldSeconds = 1.5;
  static constexpr double kTextSlideStep = 6;

  double Stage2 = 5;      // points to score in stage 1 to win it
  double Difference = 0;  // points scored in stage 1 so far
  double AdvanceTo2 = 0;  // 1 once the stage-2 set-up has run
  double AdvanceTo4 = 0;  // 1 once the stage-3 set-up has run
  double BonusScore = 0;  // bonus fruit caught in stage 2
  double CreatePauseMenu = 0;
  double DrawX = 0;  // top-left corner of the shown camera
  double DrawY = 0;
  double MoveText = 0;       // 1 once the stage-1 texts slide
  double MoveTextTimer = 0;  // 1 while the stage-1 text timer has been started
  double TextMoveX = 0;      // how far the stage-1 texts have slid

  RevolutionControler_v2() { changesGameWhenDrawn(); }
  void onUpdate() override;
  void onDraw() override;
  void onDrawEffects() override;
  void onTimer(int index) override;

 private:
  void keepLivesFloor();
  void setUpStage1();
  void setUpStage2();
  void setUpStage3();
  void checkStage1Won();
  void checkStage2Won();
  void openPanelOnceOver();
  void useCamera(int index);

  void drawStage1Texts();
  void drawStage2Texts();
  void drawScore();
  void slideStage1Text();
  void drawLabel(double px, double py, const std::string& text, double angle, double wrap = -1,
                 double sep = -1, double scale = 1);
};
