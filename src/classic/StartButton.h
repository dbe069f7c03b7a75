#pragma once
// The legacy screen's way into a Classic game: a tap on it or the space key.
#include "classic/PressedButton.h"

namespace classic {

class StartButton : public eng::Kind<StartButton, PressedButton> {
 public:
  static constexpr const char* TypeName = "StartButton";

  StartButton();
  void onDraw() override;
  void onKey(const std::string& key) override;

 protected:
  void onClick() override;
};

}  // namespace classic
