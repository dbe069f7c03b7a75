#pragma once
// A back button for any screen: a press leads to the main menu; the space
// key, while it is there, to the legacy title screen.
#include "core/GameEntity.h"

namespace classic {

class BackToMenu : public eng::Kind<BackToMenu, GameEntity> {
 public:
  bool showsPress() const override { return true; }
  static constexpr const char* TypeName = "BackToMenu";

  // Not shown (so not focused either): the screen's home button is its one
  // way back in sight; this one keeps its box, its press and the space key's
  // way to the legacy title.
  BackToMenu() {
    setSprite(TypeName);
    visible = false;
  }
  void onPress(const eng::Touch&) override;
  void onKey(const std::string& key) override;
};

}  // namespace classic
