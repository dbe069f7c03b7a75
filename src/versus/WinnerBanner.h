#pragma once
#include <string>

#include "core/GameEntity.h"

// Names the winner of a match: a ribbon over the winning half, turned to
// face its player, so the top player reads it the right way up. It only
// draws; it has no box and takes no touch.
class WinnerBanner : public eng::Kind<WinnerBanner, GameEntity> {
 public:
  static constexpr const char* TypeName = "WinnerBanner";

  double TopRow = 0;  // 1: the top player won

  void onCreate() override;
  void onDraw() override;

 private:
  std::string text_;
  double grown_ = 0;  // frames drawn, up to its full size
};
