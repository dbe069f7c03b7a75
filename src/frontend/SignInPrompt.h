#pragma once
// The one-time question whether to sign in to the game services, with its
// sign-in and decline buttons.
#include "frontend/FrontEntity.h"

namespace frontend {

class GoogleSignInPopup : public eng::Kind<GoogleSignInPopup, FrontEntity> {
 public:
  static constexpr const char* TypeName = "GoogleSignInPopup";
  static constexpr double kRestY = 576;
  static constexpr double kSlideStep = 20;

  GoogleSignInPopup() { setSprite("img_GoogleSignInPopup"); }

  void onCreate() override;
  void onUpdate() override;
  void onDraw() override;
};

// Sign in now: on Android starts the sign-in and remembers the answer;
// elsewhere it only closes the question.
class GoogleConfirm : public eng::Kind<GoogleConfirm, FrontEntity> {
 public:
  static constexpr const char* TypeName = "GoogleConfirm";
  GoogleConfirm() { setSprite("img_GoogleConfirm"); }
  void onUpdate() override;
  void onPress(const eng::Touch& touch) override;
};

// Not now: remembers the decline, and the game services are left alone.
class GoogleDeny : public eng::Kind<GoogleDeny, FrontEntity> {
 public:
  static constexpr const char* TypeName = "GoogleDeny";
  GoogleDeny() { setSprite("img_GoogleDeny"); }
  void onUpdate() override;
  void onPress(const eng::Touch& touch) override;
};

}  // namespace frontend
