/*
 * Sets each environment layer both ways, so a call also undoes an earlier choice; Sketchy has two
 * layers, and the skyline keeps its visibility when switchSkyline is false.
 */
#include "scenery/Environment.h"

namespace scenery {

void showEnvironmentLayers(eng::Scene& scene, double environmentSet, bool switchSkyline) {
  scene.setLayerVisible(kLayerDefault, environmentSet == 0);
  scene.setLayerVisible(kLayerSketchy, environmentSet == 1);
  scene.setLayerVisible(kLayerSketchLines, environmentSet == 1);
  scene.setLayerVisible(kLayerPixelCity, environmentSet == 2);
  if (switchSkyline) scene.setLayerVisible(kLayerSkyline, environmentSet == 2);
}

}  // namespace scenery
