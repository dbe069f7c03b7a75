#pragma once
#include "classic/ScrollingEntity.h"

namespace classic {

// A fruit at jump height, a little slower than the ground. Only one at a time.
class Bonus : public eng::Kind<Bonus, ScrollingEntity> {
 public:
  static constexpr const char* TypeName = "Bonus";
  // Chooses the fruit: 7-9, 4-6 and 1-3 each have their own.
  double Current = 0;

  Bonus();
  void onCreate() override;
  void onOverlap(eng::Entity& other) override;

 protected:
  void drawLook() override;
  void onLeave() override;
};

}  // namespace classic
