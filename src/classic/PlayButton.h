#pragma once
// The replay button, with the score and the best score on its board.
#include "classic/PressedButton.h"
#include "engine/Scene.h"
#include "play/PanelEntry.h"

namespace classic {

class PlayButton : public eng::Kind<PlayButton, PressedButton> {
 public:
  static constexpr const char* TypeName = "PlayButton";
  static constexpr double DefaultDepth = -60;

  PlayButton();
  void onDraw() override;
  // Gone once play goes on.
  void onDrawEffects() override;
  double drawnShiftY() const override {
    return play::pieceEntryShift(gs().effects, id(), static_cast<double>(game().frame()));
  }
  void onKey(const std::string& key) override;

  static PlayButton& spawnAt(eng::Scene& scene, double x, double y);

 protected:
  void onClick() override;

 private:
  void drawBoard();
  core::ShownText newBest_{"look.best.new"};
  void drawLabel();
};

}  // namespace classic
