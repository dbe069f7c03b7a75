#pragma once
#include "core/GameEntity.h"

// A far item of the scenery: a distant picture in Default, a rolling hill in
// PixelCity, a faint doodle in Sketchy. Some Sketchy doodles thin themselves
// out at their first draw, so the far sketches never crowd.
class DefaultBackgroundC_A : public eng::Kind<DefaultBackgroundC_A, GameEntity> {
 public:
  static constexpr const char* TypeName = "DefaultBackgroundC_A";

  double Speed = 1;
  double Picker = 0;    // its kind, 1 to 3
  double Picker2 = 0;   // a second choice, made at its first draw
  double SketchY = 0;   // vertical offset of the Sketchy doodle
  double KillSelf = 0;  // the thinning draw, made at its first draw
  // Sketchy only, chosen at creation.
  double FaceRot = 0;
  double FaceXScale = 0;
  double FaceYScale = 0;
  double FaceFade = 0;
  double FaceCol = 0;

  DefaultBackgroundC_A() { changesGameWhenDrawn(); }
  void onCreate() override;
  void onUpdate() override;
  void onDraw() override;
  // Sketchy: the draws made at its first drawing, and the thinning out.
  void onDrawEffects() override;

 private:
  void pickSketchyLook();
  void drawSketchy() const;
  void drawPlainDoodle() const;
  void drawTintedDoodle(eng::Color tint) const;
  // Kinds 2 and 3 draw once more and go when the thinning draw comes out 2.
  bool thinnedOut();
};
