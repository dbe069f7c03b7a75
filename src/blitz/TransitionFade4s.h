#pragma once
#include "blitz/FadeOverlay.h"

// The fade that marks the start of the four-goat stage; the Blitz controller
// starts it (Start = 1) when the bonus stage is won.
class TransitionFade4s : public eng::Kind<TransitionFade4s, FadeOverlay> {
 public:
  static constexpr const char* TypeName = "TransitionFade4s";
  static constexpr double Step = 0.1;

 protected:
  double fadeStep() const override { return Step; }
};
