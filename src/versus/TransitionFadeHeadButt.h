#pragma once
#include "core/GameEntity.h"

// The rules picture and text before the first match since the game started.
// While it is up no goat can jump; it fades after 8.5 s and is not shown
// again until the game is restarted.
class TransitionFadeHeadButt : public eng::Kind<TransitionFadeHeadButt, GameEntity> {
 public:
  static constexpr const char* TypeName = "TransitionFadeHeadButt";

  double Fade = 1;   // opacity of the rules picture
  double Start = 0;  // 1 once the picture fades

  void onCreate() override;
  void onTimer(int index) override;
  void onUpdate() override;
  void onDraw() override;
};
