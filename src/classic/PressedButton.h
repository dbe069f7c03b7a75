#pragma once
// A button that acts when a touch is lifted on it, but only a touch that
// also went down on it: a finger that was already down elsewhere (say on
// the goat's window when it fell) does not set it off.
#include <set>

#include "core/GameEntity.h"

namespace classic {

class PressedButton : public eng::Kind<PressedButton, GameEntity> {
 public:
  bool showsPress() const override { return true; }
  static constexpr const char* TypeName = "PressedButton";
  void onPress(const eng::Touch& t) override { pressedBy_.insert(t.finger); }
  void onRelease(const eng::Touch& t) override {
    if (pressedBy_.count(t.finger)) onClick();
  }
  // Seen after onRelease: the touch is over wherever it ended.
  void onGlobalRelease(const eng::Touch& t) override { pressedBy_.erase(t.finger); }

 protected:
  virtual void onClick() = 0;

 private:
  std::set<int> pressedBy_;
};

}  // namespace classic
