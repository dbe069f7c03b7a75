#pragma once
#include "core/GameEntity.h"

// The bar that slides in from the right once the one-goat stage is won; on
// reaching the middle of the screen it switches the run to the two-goat stage.
class MiddleBarTransition : public eng::Kind<MiddleBarTransition, GameEntity> {
 public:
  static constexpr const char* TypeName = "MiddleBarTransition";
  static constexpr double Middle = 640;

  MiddleBarTransition();
  void onUpdate() override;

 private:
  void slideIn();
  void switchToStageTwo();
};
