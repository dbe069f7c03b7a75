#pragma once
#include "core/GameEntity.h"

// A near item of the scenery: a picture in Default, a tree in PixelCity, a
// doodle in Sketchy. In PixelCity trees keep out of each other and wait for a
// house to pass rather than stand inside it.
class DefaultBackGroundB : public eng::Kind<DefaultBackGroundB, GameEntity> {
 public:
  static constexpr const char* TypeName = "DefaultBackGroundB";

  double Speed = 2;
  // Sketchy only, chosen at creation.
  double FaceRot = 0;
  double FaceXScale = 0;
  double FaceYScale = 0;
  double FaceCol = 0;
  double FaceFade = 0;

  DefaultBackGroundB();
  void onCreate() override;
  void onUpdate() override;
  void onOverlap(eng::Entity& other) override;
  void onDraw() override;

 private:
  void drawDoodle() const;
};
