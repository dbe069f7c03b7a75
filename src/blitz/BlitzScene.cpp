#include "blitz/BlitzScene.h"

#include "blitz/FourFrameTrigger1.h"
#include "blitz/OneFrameTrigger.h"
#include "blitz/RevGoat_01_2J_V2.h"
#include "blitz/RevGoat_01_4J1_V2.h"
#include "blitz/RevGoat_01_V2.h"
#include "blitz/RevMode_1Goat_LandController.h"
#include "blitz/RevolutionControler_v2.h"
#include "blitz/RevolutionLand01.h"
#include "blitz/TwoFrameTrigger1.h"
#include "core/Procedures.h"
#include "scenery/EnvironmentBackdrop.h"

namespace blitz {

namespace {

struct LayerSpec {
  const char* name;
  double depth;
};
// Lower depth is drawn in front.
constexpr LayerSpec kLayers[] = {
    {kLayerClip, -100},      {kLayerTransitions, -50}, {kLayerBigBonuses, 150},  {kLayerGoat, 200},
    {kLayerGround, 300},     {kLayerBackgroundB, 600}, {kLayerBackgroundA, 700}, {kLayerBackgroundC, 800},
    {kLayerSkyline, 900},    {kLayerSketchLines, 900}, {kLayerDefault, 1000},    {kLayerSketchy, 1000},
    {kLayerPixelCity, 1000},
};

struct Environment {
  const char* backgroundLayer;
  const char* sky;
  const char* extraLayer;  // scrolling lines or skylines, shown with it
};
constexpr Environment kEnvironments[] = {
    {kLayerDefault, "bg_Default_Sky", nullptr},
    {kLayerSketchy, "bg_Sketchy_Paper", kLayerSketchLines},
    {kLayerPixelCity, "bg_PixelCity_Sky", kLayerSkyline},
};

void placeBackdrops(eng::Scene& scene) {
  // Every camera sees its own copy of the sky, behind everything.
  for (const Environment& env : kEnvironments)
    for (double top : kCameraTop)
      scene.spawn<EnvironmentBackdrop>(0, top, env.backgroundLayer,
                                       [&](EnvironmentBackdrop& b) { b.setSprite(env.sky); });
}

void placeInitialGround(eng::Scene& scene) {
  // The generator only appends at the right edge; what is in view at the start
  // is laid here, up to a piece just off the edge that the first new slot joins.
  for (double row : kRows)
    for (double x = 0; x <= kViewWidth; x += kPieceWidth) scene.spawn<RevolutionLand01>(x, row, kLayerGround);
}

void placeRunnersAndZones(eng::Scene& scene) {
  // Left runners before right ones: a dying runner tumbles right into the
  // next zone, and the zone keeps the runner reported last, its own.
  scene.spawn<RevGoat_01_V2>(kOneLaneX, kRow1Y, kLayerGoat);
  for (double x : kTwoLaneX) scene.spawn<RevGoat_01_2J_V2>(x, kRow2Y, kLayerGoat);
  for (double row : {kRow3Y, kRow4Y})
    for (double x : kFourLaneX) scene.spawn<RevGoat_01_4J1_V2>(x, row, kLayerGoat);

  // Each zone covers the part of its camera where the player taps for its runner.
  scene.spawn<OneFrameTrigger>(0, kCameraTop[kStage1Camera], kLayerGround);
  for (double left : {0.0, kQuarterSplitX})
    scene.spawn<TwoFrameTrigger1>(left, kCameraTop[kStage2Camera], kLayerGround);
  for (double top : {kCameraTop[kStage3Camera], kQuarterSplitY})
    for (double left : {0.0, kQuarterSplitX}) scene.spawn<FourFrameTrigger1>(left, top, kLayerGround);
}

}  // namespace

void layOutBlitzScene(eng::Scene& scene) {
  for (const LayerSpec& l : kLayers) scene.addLayer(l.name, l.depth);
  for (int i = 0; i < 3; ++i)
    scene.setCamera(i, 0, kCameraTop[static_cast<size_t>(i)], kViewWidth, kViewHeight);
  scene.showCamera(kStage1Camera);
  placeBackdrops(scene);
  scene.spawn<RevolutionControler_v2>(0, 0, kLayerGround);
  scene.spawn<RevMode_1Goat_LandController>(0, 0, kLayerGround);
  placeInitialGround(scene);
  placeRunnersAndZones(scene);
}

void startBlitzScene(eng::Scene& scene) {
  eng::Game& game = scene.game();
  GlobalState& g = game.service<GlobalState>();
  MusicLoop(game);
  g.RevSpeed = 7;
  if (g.PlayIntro == 0) {
    g.Stage = 1;
    g.StartTransition = 0;
    // Every entry into stage 1 must run the stage-1 set-up, which waits for
    // Counter 0; a point scored at the very end of an earlier stage 2 could
    // otherwise be left in it.
    g.Counter = 0;
  } else if (g.PlayIntro == 1) {
    g.Stage = 3;
  }
  const double env = g.EnvironmentSet;
  for (int i = 0; i < 3; ++i) {
    const bool shown = env == i;
    scene.setLayerVisible(kEnvironments[i].backgroundLayer, shown);
    if (kEnvironments[i].extraLayer) scene.setLayerVisible(kEnvironments[i].extraLayer, shown);
  }
}

}  // namespace blitz
