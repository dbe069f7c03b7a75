/*
 * Makes the scenery types known to the registry by their concrete classes; the two skyline rows
 * are added but not their base, which has pure virtual methods and cannot be created itself.
 */
#include "scenery/Register.h"

#include "scenery/BackGroundControlerRev.h"
#include "scenery/DefaultBackGroundA.h"
#include "scenery/DefaultBackGroundB.h"
#include "scenery/DefaultBackgroundC_A.h"
#include "scenery/PixelCitySkyline.h"
#include "scenery/SketchyMargin.h"

void registerScenery(eng::Registry& registry) {
  registry.addType<BackGroundControlerRev>();
  registry.addType<DefaultBackgroundC_A>();
  registry.addType<DefaultBackGroundA>();
  registry.addType<DefaultBackGroundB>();
  registry.addType<SketchyMargin>();
  registry.addType<PixelCitySkylineA>();
  registry.addType<PixelCitySkylineB>();
}
