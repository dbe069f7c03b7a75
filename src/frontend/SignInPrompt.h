#pragma once
// The one-time question whether to sign in to the game services, with its
// sign-in and decline buttons.
#include "frontend/FrontEntity.h"

namespace frontend {

class GoogleSignInPopup : public eng::Kind<GoogleSignInPopup, FrontEntity> {
 public:
  // Slides in easing out; its position keeps the steady pace.
  double drawnShiftY() const override { return frontend::easedSlideShift(y, ystart, kRestY); }
  static constexpr const char* TypeName = "GoogleSignInPopup";
  static constexpr double kRestY = 576;
  static constexpr double kSlideStep = 20;

  GoogleSignInPopup() { setSprite("img_GoogleSignInPopup"); }

  void onCreate() override;
  void onUpdate() override;
  void onDraw() override;
  // Back (or Escape) closes the question unanswered: it comes again at the next start.
  void onKey(const std::string& key) override;

 private:
  double confirmX() const;
};

// A button of the question: rides on it, keeping its x, and goes with it.
class PromptButton : public FrontEntity {
 public:
  bool showsPress() const override { return true; }
  void onUpdate() override;

 protected:
  virtual double promptDy() const = 0;
};

// Sign in now: on Android starts the sign-in and remembers the answer;
// elsewhere it only closes the question.
class GoogleConfirm : public eng::Kind<GoogleConfirm, PromptButton> {
 public:
  static constexpr const char* TypeName = "GoogleConfirm";
  GoogleConfirm() { setSprite("img_GoogleConfirm"); }
  void onPress(const eng::Touch& touch) override;

 protected:
  // On the line of the question.
  double promptDy() const override { return -350; }
};

// Not now: remembers the decline, and the game services are left alone.
class GoogleDeny : public eng::Kind<GoogleDeny, PromptButton> {
 public:
  static constexpr const char* TypeName = "GoogleDeny";
  GoogleDeny() { setSprite("img_GoogleDeny"); }
  void onPress(const eng::Touch& touch) override;

 protected:
  double promptDy() const override { return -85; }
};

}  // namespace frontend
