#pragma once
// The main menu's sign buttons: Play (opens the mode picker), Customize,
// Scores, Options and Thanks. Each is a guarded press.
#include <string>

#include "frontend/FrontEntity.h"

namespace frontend {

// A wooden sign with a label that fits it in every language.
class SignButton : public FrontEntity {
 public:
  bool showsPress() const override { return true; }
  // Label room on the sign, left and right of it.
  static constexpr double kMargin = 24;
  // Labels never shrink below this.
  static constexpr double kMinScale = 0.7;

  void onDraw() override;

 protected:
  virtual const std::string& label() const = 0;
  virtual eng::Color labelColor() const { return eng::kWhite; }
  virtual double minLabelScale() const { return kMinScale; }
};

class PlayButtonSelection_V2 : public eng::Kind<PlayButtonSelection_V2, SignButton> {
 public:
  static constexpr const char* TypeName = "PlayButtonSelection_V2";
  static constexpr double kBoardX = 420;
  static constexpr double kBoardStartY = -10;

  PlayButtonSelection_V2() { setSprite("img_PlaySign"); }

  double CreateMenu = 0;

  void onPress(const eng::Touch& touch) override;

 protected:
  const std::string& label() const override;
};

// A menu sign that leaves for another screen.
class SceneSignButton : public SignButton {
 public:
  SceneSignButton() { setSprite("img_MenuSign"); }
  void onPress(const eng::Touch& touch) override;

 protected:
  virtual const char* target() const = 0;
  // Leaving for the shop, scores or options closes the mode picker.
  virtual bool closesPicker() const { return true; }
};

class CustomizeButton : public eng::Kind<CustomizeButton, SceneSignButton> {
 public:
  static constexpr const char* TypeName = "CustomizeButton";

 protected:
  const std::string& label() const override { return gs().CustomizeButtonLabel; }
  const char* target() const override { return "rm_Customize"; }
};

class ScoresButton : public eng::Kind<ScoresButton, SceneSignButton> {
 public:
  static constexpr const char* TypeName = "ScoresButton";

 protected:
  const std::string& label() const override { return gs().ScoreButtonLabel; }
  const char* target() const override { return "rm_Scores"; }
};

class OptionsButton : public eng::Kind<OptionsButton, SceneSignButton> {
 public:
  static constexpr const char* TypeName = "OptionsButton";

 protected:
  const std::string& label() const override { return gs().OptionsButtonLabel; }
  const char* target() const override { return "rm_Options"; }
};

class ThanksButton : public eng::Kind<ThanksButton, SceneSignButton> {
 public:
  static constexpr const char* TypeName = "ThanksButton";

 protected:
  const std::string& label() const override { return gs().ThankYouText; }
  const char* target() const override { return "rm_ThankYou"; }
  bool closesPicker() const override { return false; }
};

}  // namespace frontend
