#pragma once
// The four windows as tap zones. A press, a tap or the window's key asks its
// goat to jump; the zone then runs the jump, one step per frame on its timer.
#include <string>

#include "classic/ClassicGoat.h"
#include "core/GameEntity.h"

namespace classic {

class JumpZone : public eng::Kind<JumpZone, GameEntity> {
 public:
  static constexpr const char* TypeName = "JumpZone";
  // The goat waits this long on the ground, already in its jump, then rises.
  static constexpr double kTakeOffSeconds = 0.2;
  static constexpr double kStep = 5;

  double AtHeight = 0;

  JumpZone();
  void onDraw() override {}
  void onPress(const eng::Touch&) override { requestJump(); }
  void onTap(const eng::Touch&) override { requestJump(); }
  void onKey(const std::string& key) override;
  void onTimer(int index) override;

  virtual ClassicGoat* goat() const = 0;
  // The goat turns back down once it reaches this height.
  virtual double topLimit() const = 0;
  virtual int jumpTimer() const { return 0; }
  virtual const char* key() const = 0;

  void requestJump();

 private:
  void jumpStep();
};

class TopLeft : public eng::Kind<TopLeft, JumpZone> {
 public:
  static constexpr const char* TypeName = "TopLeft";
  ClassicGoat* goat() const override;
  double topLimit() const override { return 60; }
  int jumpTimer() const override { return 1; }
  const char* key() const override { return "Q"; }
};

class TopRight : public eng::Kind<TopRight, JumpZone> {
 public:
  static constexpr const char* TypeName = "TopRight";
  ClassicGoat* goat() const override;
  double topLimit() const override { return 60; }
  const char* key() const override { return "O"; }
};

class WindowBotLeft : public eng::Kind<WindowBotLeft, JumpZone> {
 public:
  static constexpr const char* TypeName = "WindowBotLeft";
  ClassicGoat* goat() const override;
  double topLimit() const override { return 290; }
  const char* key() const override { return "A"; }
};

class WindowBotRight : public eng::Kind<WindowBotRight, JumpZone> {
 public:
  static constexpr const char* TypeName = "WindowBotRight";
  ClassicGoat* goat() const override;
  double topLimit() const override { return 290; }
  const char* key() const override { return "L"; }
};

}  // namespace classic
