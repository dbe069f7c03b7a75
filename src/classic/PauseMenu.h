#pragma once
// The game-over panel: sorts the score into the Classic top three at once
// and puts up the replay board and the way back to the menu.
#include "core/GameEntity.h"
#include "engine/Scene.h"
#include "play/PanelEntry.h"

namespace classic {

class PauseMenu : public eng::Kind<PauseMenu, GameEntity> {
 public:
  static constexpr const char* TypeName = "PauseMenu";
  // In front of the play area, behind its own buttons.
  static constexpr double DefaultDepth = -40;

  PauseMenu();
  void onCreate() override;
  void onDraw() override;
  // Gone once play goes on.
  void onDrawEffects() override;
  double drawnShiftY() const override {
    return play::panelEntryShift(gs().effects, id(), static_cast<double>(game().frame()));
  }

  static PauseMenu& spawnAt(eng::Scene& scene, double x, double y);
};

}  // namespace classic
