#pragma once
#include "blitz/RevGoat_01_2J_V2.h"
#include "blitz/RevTapZone.h"

// A stage-2 tap zone: it steers the two-lane runner it overlaps.
class TwoFrameTrigger1 : public eng::Kind<TwoFrameTrigger1, RevTapZone> {
 public:
  static constexpr const char* TypeName = "2FrameTrigger1";

  eng::Handle<RevGoat_01_2J_V2> Goat;  // the runner steered; kept after it moves away

  TwoFrameTrigger1() {
    setMask(TypeName);
    listenOverlap<RevGoat_01_2J_V2>();
  }
  // Frame after frame it is the same runner, whose handle is kept as it is.
  void onOverlap(eng::Entity& other) override {
    if (other.id() != Goat.id()) Goat = other.as<RevGoat_01_2J_V2>();
  }
  void onPress(const eng::Touch&) override { takeTap(); }
  void onTap(const eng::Touch&) override { takeTap(); }

 private:
  void takeTap() {
    if (gs().Pause == 0 && Goat) startJump(*Goat.get());
  }
};
