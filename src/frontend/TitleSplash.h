#pragma once
// The title splash of the start scene: a full-screen backdrop and the title
// sign that drops in over the main menu.
#include "frontend/FrontEntity.h"

namespace frontend {

inline constexpr const char* kSplashLayer = "ZandrelSplash";

// The backdrop. Shows nothing once the player has been back to the menu.
class ZandrelIntro : public eng::Kind<ZandrelIntro, FrontEntity> {
 public:
  static constexpr const char* TypeName = "ZandrelIntro";
  static constexpr double kFadeStep = 0.1;
  static constexpr double kSignX = 640;
  static constexpr double kSignStartY = -10;

  ZandrelIntro() { setSprite("img_ZandrelIntro"); }

  void onCreate() override;
  void onUpdate() override;
};

// The title sign: a press on it once it rests enters the game, or first
// brings up the sign-in question if that was never answered.
class ZandrelSign : public eng::Kind<ZandrelSign, FrontEntity> {
 public:
  // Slides in easing out; its position keeps the steady pace.
  double drawnShiftY() const override { return frontend::easedSlideShift(y, ystart, kRestY); }
  static constexpr const char* TypeName = "ZandrelSign";
  static constexpr double kRestY = 590;
  static constexpr double kDropStep = 25;
  static constexpr double kPromptX = 350;
  static constexpr double kPromptStartY = -10;

  ZandrelSign() { setSprite("img_ZandrelSign"); }

  double CanPress = 0;

  void onUpdate() override;
  void onPress(const eng::Touch& touch) override;
  // Once it rests it breathes, a finger taps its edge and a line under it
  // says what to do. Drawing only.
  void onDraw() override;

 private:
  core::ShownText prompt_{"look.splash.tap"};
};

}  // namespace frontend
