/*
 * Builds the Classic play area and resets its state in the shared GlobalState. The layout sets up
 * the camera and the layers, then spawns the controller, two rows of ground, four goats and four
 * tap zones on them. The ground laid here fills the opening view, and the controller adds the
 * pieces that follow. Goats and zones are not linked here, because each zone looks its goat up in
 * the scene by type.
 */
#include "classic/GameSpace.h"

#include "classic/ClassicGoat.h"
#include "classic/ClassicLayout.h"
#include "classic/Controller.h"
#include "classic/JumpZone.h"
#include "classic/ScrollingEntity.h"

namespace classic {

namespace {

void addPlayLayers(eng::Scene& s) {
  s.addLayer(layer::Background, kBackgroundDepth).background = "ClassicWindows";
  s.addLayer(layer::Clouds, kCloudsDepth);
  s.addLayer(layer::FarScenery, kFarSceneryDepth);
  s.addLayer(layer::Scenery, kSceneryDepth);
  s.addLayer(layer::Score, kScoreDepth);
  s.addLayer(layer::Goats, kGoatsDepth);
  s.addLayer(layer::Ground, kGroundDepth);
  s.addLayer(layer::Holes, kHolesDepth);
  s.addLayer(layer::Feet, kFeetDepth);
  s.addLayer(layer::Bonus, kBonusDepth);
  // The window frames lie over the play, under the controls.
  s.addLayer(layer::Frame, kFrameDepth).background = "ClassicWindowFrame";
  s.addLayer(layer::Zones, kZonesDepth);
}

// Ground from the right edge back to just past the left one, in the rhythm
// the controller goes on with.
void layGround(eng::Scene& s, double rightmost, double groundLine) {
  // Stops before a piece would lie wholly left of the screen, so the leftmost one may be partly
  // cut off.
  for (double x = rightmost; x > -kLandWidth; x -= kLandPitch) s.spawn<Land>(x, groundLine, layer::Ground);
}

}  // namespace

void layOutGameSpace(eng::Scene& s) {
  s.setCamera(0, 0, 0, kAreaWidth, kAreaHeight);
  s.showCamera(0);
  addPlayLayers(s);

  s.spawn<Controller>(0, 0, layer::Score);
  layGround(s, kNewLandX, kTopGround);
  layGround(s, kNewLandX, kBottomGround);

  s.spawn<Goat1>(kLeftGoatX, kTopGround, layer::Goats);
  s.spawn<Goat4>(kRightGoatX, kTopGround, layer::Goats);
  // The numbers do not run in reading order: WindowBotLeft looks up Goat3 and WindowBotRight looks
  // up Goat2.
  s.spawn<Goat3>(kLeftGoatX, kBottomGround, layer::Goats);
  s.spawn<Goat2>(kRightGoatX, kBottomGround, layer::Goats);

  s.spawn<TopLeft>(0, 0, layer::Zones);
  s.spawn<TopRight>(kColumnSplit, 0, layer::Zones);
  s.spawn<WindowBotLeft>(0, kRowSplit, layer::Zones);
  s.spawn<WindowBotRight>(kColumnSplit, kRowSplit, layer::Zones);
}

void startGameSpace(eng::Scene& s) { s.game().service<GlobalState>().resetClassicPlay(); }

}  // namespace classic
