#pragma once
#include "blitz/FadeOverlay.h"

// The short fade that marks the start of the two-goat stage; the middle bar starts it.
class TransitionFade : public eng::Kind<TransitionFade, FadeOverlay> {
 public:
  static constexpr const char* TypeName = "TransitionFade";
  static constexpr double Step = 0.15;

 protected:
  double fadeStep() const override { return Step; }
};
