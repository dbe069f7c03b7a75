/*
 * Gives the thank-you texts one shared way of drawing. CentredText measures and centres the line,
 * while each subclass supplies only its string from the game state and its font. The height comes
 * from the entity's y, which is not set here.
 */
#pragma once
// The thank-you screen's three texts, each centred on the screen's middle.
#include <string>

#include "frontend/FrontEntity.h"

namespace frontend {

class CentredText : public FrontEntity {
 public:
  // A text 400 wide starts at 640 - 200 = 440.
  static constexpr double kCentreX = 640;
  void onDraw() override;

 protected:
  // An empty string is allowed and draws nothing.
  virtual const std::string& text() const = 0;
  virtual const char* font() const = 0;
};

class ThankYou : public eng::Kind<ThankYou, CentredText> {
 public:
  static constexpr const char* TypeName = "ThankYou";

 protected:
  const std::string& text() const override { return gs().ThankYouText; }
  const char* font() const override { return "font_Oswald_Germ_Score"; }
};

class Message : public eng::Kind<Message, CentredText> {
 public:
  static constexpr const char* TypeName = "Message";

 protected:
  const std::string& text() const override { return gs().ThankYouMessageText; }
  const char* font() const override { return "font_Oswald_Germ"; }
};

class SpecialThanks : public eng::Kind<SpecialThanks, CentredText> {
 public:
  static constexpr const char* TypeName = "SpecialThanks";

 protected:
  const std::string& text() const override { return gs().SpecialThanks; }
  const char* font() const override { return "font_Oswald_Germ_SpecialThanks"; }
};

}  // namespace frontend
