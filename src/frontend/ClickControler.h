#pragma once
// The click lock's keeper: one instance for the whole run. It frees the lock
// when a finger is lifted, and lets the front end go once the title splash
// has been answered.
#include "frontend/FrontEntity.h"

namespace frontend {

class ClickControler : public eng::Kind<ClickControler, FrontEntity> {
 public:
  static constexpr const char* TypeName = "ClickControler";
  // Lifts in the first moments after start are ignored.
  static constexpr double kWakeSeconds = 0.25;
  static constexpr double kStartReleaseSeconds = 0.2;

  ClickControler() { persistent = true; }

  double Enabled = 0;
  double StartAwake = 0;

  void onCreate() override;
  void onTimer(int index) override;
  void onUpdate() override;
  void onGlobalRelease(const eng::Touch& touch) override;
  void onDraw() override {}
  void carryState(std::vector<double>& out) const override { out = {Enabled, StartAwake}; }
  void resumeState(const std::vector<double>& in) override {
    if (in.size() != 2) return;
    Enabled = in[0];
    StartAwake = in[1];
  }

 private:
  bool splashAnswered() const;
  void startRelease();
};

}  // namespace frontend
