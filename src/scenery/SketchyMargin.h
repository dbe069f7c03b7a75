#pragma once
#include "core/GameEntity.h"

// A ruled line of the Sketchy notebook. It scrolls from where it was placed
// to just past the left edge and starts again from there, for good; its
// pattern repeats over that distance, so the line seems endless.
class SketchyMargin : public eng::Kind<SketchyMargin, GameEntity> {
 public:
  static constexpr const char* TypeName = "SketchyMargin";

  SketchyMargin();
  void onUpdate() override;
};
