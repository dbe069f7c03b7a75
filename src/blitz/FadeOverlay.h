#pragma once
#include "core/GameEntity.h"

// A dark overlay that, once started, darkens by a fixed step a frame and is
// removed as soon as it is past fully dark. The three overlays differ in
// their step, whether they start by themselves and what follows them.
class FadeOverlay : public eng::Kind<FadeOverlay, GameEntity> {
 public:
  static constexpr const char* TypeName = "FadeOverlay";

  double Fade = 0;   // the overlay's opacity
  double Start = 0;  // 1 = darkening

  void onUpdate() override;
  void onDraw() override;

 protected:
  FadeOverlay();
  // How much darker it gets in a frame.
  virtual double fadeStep() const = 0;
  // Runs in the frame the overlay goes, just before it is removed.
  virtual void onFadedOut() {}
};
