#pragma once
#include "core/GameEntity.h"
#include "play/PanelEntry.h"

// The Goat Bucks multiplier of a Blitz run that ended with `score` points.
double goatBucksMultiplier(double score);
// The Goat Bucks a Blitz run of `score` points earns: score x multiplier, rounded down.
double goatBucksAward(double score);

// The end-of-run panel. In Blitz it pays out the run, saves, sorts the best
// scores and posts the achievements; in Versus it only offers a rematch. It
// puts up its buttons and the Goat Bucks sign when created, and goes once the
// run is un-paused.
class RevPauseMenu : public eng::Kind<RevPauseMenu, GameEntity> {
 public:
  static constexpr const char* TypeName = "RevPauseMenu";

  double DrawX = 0;  // top-left corner of the camera the panel is laid out on
  double DrawY = 0;
  double Multiplier = 0;
  double Award = 0;  // Goat Bucks added by this run

  RevPauseMenu();
  double drawnShiftY() const override {
    return play::panelEntryShift(gs().effects, id(), static_cast<double>(game().frame()));
  }
  void onCreate() override;
  void onUpdate() override;
  void onDraw() override;

 private:
  enum class Mode { Blitz, Versus, Elsewhere };
  Mode mode() const;
  void createForBlitz();
  void createForVersus();
  void useCamera(int index);
  void payOut();
  void drawSummary();
  core::ShownText newBest_{"look.best.new"};
  // Spawns a button or the sign at (DrawX + dx, DrawY + dy), in front of the panel.
  template <class T>
  T& spawnInFront(double dx, double dy);
};
