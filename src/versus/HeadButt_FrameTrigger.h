#pragma once
#include "core/GameEntity.h"
#include "versus/HeadButtGoat.h"

// The tap zone of one goat: it covers the goat's quarter of the screen and
// binds to the first goat it finds inside at the start of the match.
class HeadButt_FrameTrigger : public eng::Kind<HeadButt_FrameTrigger, GameEntity> {
 public:
  static constexpr const char* TypeName = "HeadButt_FrameTrigger";

  eng::Handle<HeadButtGoat> Goat;  // the goat it serves

  HeadButt_FrameTrigger();
  void onOverlap(eng::Entity& other) override;
  void onPress(const eng::Touch& touch) override;
  void onTap(const eng::Touch& touch) override;
  // For a moment once the intro card is gone: where this goat's player taps.
  void onDraw() override;

 private:
  void jump();
};
