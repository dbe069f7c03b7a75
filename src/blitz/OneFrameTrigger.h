#pragma once
#include "blitz/RevTapZone.h"

// The stage-1 tap zone: it steers the one-lane runner.
class OneFrameTrigger : public eng::Kind<OneFrameTrigger, RevTapZone> {
 public:
  static constexpr const char* TypeName = "1FrameTrigger";

  OneFrameTrigger() { setMask(TypeName); }
  void onPress(const eng::Touch&) override { takeTap(); }
  void onTap(const eng::Touch&) override { takeTap(); }

 private:
  void takeTap();
};
