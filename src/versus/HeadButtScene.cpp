#include "versus/HeadButtScene.h"

#include "core/Procedures.h"
#include "scenery/Environment.h"
#include "scenery/EnvironmentBackdrop.h"
#include "scenery/SceneryLayout.h"
#include "versus/Bees.h"
#include "versus/HeadButtControler.h"
#include "versus/HeadButtGoat.h"
#include "versus/HeadButtLand.h"
#include "versus/HeadButt_FrameTrigger.h"
#include "versus/LivesController.h"
#include "versus/TransitionFadeHeadButt.h"
#include "versus/VersusField.h"

namespace versus {

namespace {

struct LayerSpec {
  const char* name;
  double depth;
};
// Lower depth is drawn in front; the end panel comes at depth 0, before all.
constexpr LayerSpec kLayers[] = {
    {kLayerUI, 50},
    {kLayerTempUI, 100},
    {kLayerGoats, 300},
    {kLayerInstances, 390},
    {kLayerGround, 400},
    {scenery::kLayerNear, 600},
    {scenery::kLayerMiddle, 700},
    {scenery::kLayerFar, 800},
    {scenery::kLayerSkyline, 900},
    {scenery::kLayerSketchLines, 900},
    {scenery::kLayerDefault, 1000},
    {scenery::kLayerSketchy, 1000},
    {scenery::kLayerPixelCity, 1000},
};

struct Sky {
  const char* layer;
  const char* picture;
};
constexpr Sky kSkies[] = {
    {scenery::kLayerDefault, "bg_Default_Sky"},
    {scenery::kLayerSketchy, "bg_Sketchy_Paper"},
    {scenery::kLayerPixelCity, "bg_PixelCity_Sky"},
};

constexpr double kFirstPieceX = 1280;  // where the spawner adds a bottom piece
constexpr double kFirstTopPieceX = -100;
constexpr double kPieceStep = 120;  // the spawner's pieces overlap by 8
constexpr int kPiecesInView = 11;

void placeEnvironment(eng::Scene& scene) {
  for (const Sky& sky : kSkies)
    scene.spawn<EnvironmentBackdrop>(0, 0, sky.layer,
                                     [&](EnvironmentBackdrop& b) { b.setSprite(sky.picture); });
  scene.spawn<EnvironmentBackdrop>(0, 0, scenery::kLayerSketchLines,
                                   [](EnvironmentBackdrop& b) { b.setSprite("SketchLines"); });
  // The bottom row's world stands on its track; the top row gets its ground
  // band hanging under theirs, the right way up for them.
  scenery::placeGroundBands(scene, kBottomTrackY);
  scenery::placeGroundBands(scene, kTopTrackUnderside, true);
  scenery::placeSceneryBand(scene, {kMiddleLine, kBottomTrackY, 0});
  scenery::placeMarginLines(scene, 0, kTopTrackUnderside + scenery::groundBandRise(1), kMiddleLine);
}

void placeTracks(eng::Scene& scene) {
  scene.spawn<HeadButt_LandController>(0, 0, kLayerGround);
  // Laid in the spawner's own rhythm, so the first pieces it adds join on.
  for (int i = 1; i <= kPiecesInView; ++i) {
    scene.spawn<HeadButtLand01>(kFirstPieceX - kPieceStep * i, kBottomTrackY, kLayerGround);
    scene.spawn<HeadButtLandTopRow>(kFirstTopPieceX + kPieceStep * i, kTopTrackY, kLayerGround);
  }
}

void placeGoats(eng::Scene& scene) {
  for (double x : {kLeftGoatX, kRightGoatX}) {
    scene.spawn<HeadButtGoatTopRow>(x, kTopTrackUnderside, kLayerGoats);
    scene.spawn<HeadButtGoatBotRow>(x, kBottomTrackY, kLayerGoats);
  }
  // One zone per quarter, each over its own goat.
  for (double top : {0.0, kMiddleLine})
    for (double left : {0.0, 640.0}) scene.spawn<HeadButt_FrameTrigger>(left, top, kLayerGround);
}

void placeBees(eng::Scene& scene) {
  // One bee to a lane, the lanes of a half a little apart in time.
  double x = 200;
  for (double lane : kTopLanes) {
    scene.spawn<BeeFlying>(x, lane, kLayerGround);
    x += 520;
  }
  x = 1080;
  for (double lane : kBottomLanes) {
    scene.spawn<BeeFlying>(x, lane, kLayerGround);
    x -= 520;
  }
}

}  // namespace

void layOutHeadButtScene(eng::Scene& scene) {
  for (const LayerSpec& l : kLayers) scene.addLayer(l.name, l.depth);
  scene.setCamera(0, 0, 0);
  scene.showCamera(0);
  placeEnvironment(scene);
  scene.spawn<HeadButtControler>(0, 0, kLayerGround);
  scene.spawn<LivesController>(0, 0, kLayerUI);
  scene.spawn<TransitionFadeHeadButt>(0, 0, kLayerUI);
  placeTracks(scene);
  placeGoats(scene);
  placeBees(scene);
}

void startHeadButtScene(eng::Scene& scene) {
  eng::Game& game = scene.game();
  GlobalState& g = game.service<GlobalState>();
  g.P1Lives = 3;
  g.P2Lives = 3;
  scenery::showEnvironmentLayers(scene, g.EnvironmentSet, false);
  MusicLoop(game);
}

}  // namespace versus
