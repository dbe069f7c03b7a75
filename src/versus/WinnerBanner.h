#pragma once
#include <string>

#include "core/GameEntity.h"

// The end of a match: a big gold "You win!" over the winning half and a
// plain "You lose" over the other, each turned to face its own player, with
// sparks. It only draws; it
// has no box and takes no touch.
class WinnerBanner : public eng::Kind<WinnerBanner, GameEntity> {
 public:
  static constexpr const char* TypeName = "WinnerBanner";
  double TopRow = 0;  // 1: the top player won

  void onDraw() override;

 private:
  void ribbon(double cy, double halfW, double halfH, eng::Color face, eng::Color rim, bool facesTop,
              double grow) const;
  core::ShownText win_{"look.versus.win"};
  core::ShownText lose_{"look.versus.lose"};
};
