#pragma once
#include "blitz/RevGoat_01_4J1_V2.h"
#include "blitz/RevTapZone.h"

// A stage-3 tap zone: it steers the four-lane runner it overlaps. It takes
// taps only after its first moments, and only in the input form of the
// system: the press on Windows, the tap gesture on Android.
class FourFrameTrigger1 : public eng::Kind<FourFrameTrigger1, RevTapZone> {
 public:
  static constexpr const char* TypeName = "4FrameTrigger1";

  static constexpr double kDeafSeconds = 0.2;

  eng::Handle<RevGoat_01_4J1_V2> Goat;
  double Enabled = 0;  // 1 once the zone accepts taps

  FourFrameTrigger1() {
    setMask(TypeName);
    listenOverlap<RevGoat_01_4J1_V2>();
  }
  void onCreate() override { setTimer(0, kDeafSeconds, eng::TimerRate::Target); }
  void onTimer(int index) override {
    if (index == 0) Enabled = 1;
  }
  // Frame after frame it is the same runner, whose handle is kept as it is.
  void onOverlap(eng::Entity& other) override {
    if (other.id() != Goat.id()) Goat = other.as<RevGoat_01_4J1_V2>();
  }
  void onPress(const eng::Touch&) override;
  void onTap(const eng::Touch&) override;

 private:
  void takeTap();
};
