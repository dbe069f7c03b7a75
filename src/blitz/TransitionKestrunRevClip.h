#pragma once
#include "blitz/FadeOverlay.h"

// A fade that starts by itself and hands over to the Blitz clip picture.
class TransitionKestrunRevClip : public eng::Kind<TransitionKestrunRevClip, FadeOverlay> {
 public:
  static constexpr const char* TypeName = "TransitionKestrunRevClip";
  static constexpr double Step = 0.15;
  TransitionKestrunRevClip() { Start = 1; }

 protected:
  double fadeStep() const override { return Step; }
  void onFadedOut() override;
};
