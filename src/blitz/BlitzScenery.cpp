#include "blitz/BlitzScene.h"
#include "blitz/Register.h"
#include "scenery/Environment.h"
#include "scenery/EnvironmentBackdrop.h"
#include "scenery/Register.h"
#include "scenery/SceneryLayout.h"

namespace {

// The four-goat rows are half as deep as the others.
constexpr double kReducedDepth = 0.5;

// One band per stage's camera; stage 3 has one for each of its two rows.
// Stage 3's bands lie below 1440, so they stay when stage 3 clears the rest.
void layOutBlitzScenery(eng::Scene& scene) {
  using blitz::kCameraTop;
  const scenery::SceneryBand bands[] = {
      {kCameraTop[blitz::kStage1Camera], blitz::kRow1Y, kCameraTop[blitz::kStage1Camera]},
      {kCameraTop[blitz::kStage2Camera], blitz::kRow2Y, kCameraTop[blitz::kStage2Camera]},
      {kCameraTop[blitz::kStage3Camera], blitz::kRow3Y, kCameraTop[blitz::kStage3Camera], kReducedDepth},
      {blitz::kQuarterSplitY, blitz::kRow4Y, kCameraTop[blitz::kStage3Camera], kReducedDepth},
  };
  for (const scenery::SceneryBand& band : bands) {
    scenery::placeGroundBands(scene, band.ground, false, band.depth);
    scenery::placeSceneryBand(scene, band);
  }
  // The notebook's margin on every camera's page.
  for (double top : kCameraTop)
    scene.spawn<EnvironmentBackdrop>(0, top, scenery::kLayerSketchLines,
                                     [](EnvironmentBackdrop& b) { b.setSprite("SketchLines"); });
}

}  // namespace

void registerBlitzScenery(eng::Registry& registry) {
  registerScenery(registry);
  registry.scene(blitz::kSceneName).layouts.push_back(&layOutBlitzScenery);
}
