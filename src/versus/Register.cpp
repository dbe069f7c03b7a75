/*
 * Makes the Versus mode known to the engine: the play and scenery registrations run first, then
 * the mode's own types are added, and last its scene gets a layout, a start step, an autoplayer
 * and run controls.
 */
#include "versus/Register.h"

#include "play/Register.h"
#include "scenery/Register.h"
#include "versus/BeeHazard.h"
#include "versus/Bees.h"
#include "versus/HeadButtControler.h"
#include "versus/HeadButtGoat.h"
#include "versus/HeadButtLand.h"
#include "versus/HeadButtScene.h"
#include "versus/HeadButt_FrameTrigger.h"
#include "versus/LivesController.h"
#include "versus/TransitionFadeHeadButt.h"
#include "versus/VersusAutoplay.h"
#include "versus/VersusField.h"
#include "versus/WinnerBanner.h"

void registerVersus(eng::Registry& registry) {
  registerPlay(registry);
  registerScenery(registry);
  registry.addType<HeadButtControler>();
  registry.addType<LivesController>();
  registry.addType<TransitionFadeHeadButt>();
  // Only the two row classes are added, since their base HeadButtGoat has pure virtual methods and
  // cannot be created.
  registry.addType<HeadButtGoatTopRow>();
  registry.addType<HeadButtGoatBotRow>();
  registry.addType<HeadButt_FrameTrigger>();
  registry.addType<HeadButt_LandController>();
  registry.addType<HeadButtLand01>();
  registry.addType<HeadButtLandTopRow>();
  registry.addType<BeeHazard>();
  registry.addType<BeeFlying>();
  registry.addType<BonusBeeFlying>();
  registry.addType<BeeFall>();
  registry.addType<DustCloud>();
  registry.addType<WinnerBanner>();

  eng::SceneDef& scene = registry.scene(versus::kSceneName);
  scene.layouts.push_back(&versus::layOutHeadButtScene);
  // The layout only places things; both players' lives are set to 3 in this step.
  scene.creationSteps.push_back(&versus::startHeadButtScene);
  // The returned callable owns its planner, so the planning storage lasts from frame to frame.
  registry.setAutoplayer(versus::kSceneName, versus::makeVersusAutoplayer());
  registry.setRunControls(versus::kSceneName, {"Versus", eng::quarterPoints(), true});
}
