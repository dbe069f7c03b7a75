/*
 * Registers the types of the staged run and hooks the Blitz scene up to them. Nothing is spawned
 * here: the layout and the creation step are only stored, as function pointers, in the scene's
 * definition. The bonus registration adds its own layout to the definition of the same name, so
 * the two share one list of layouts.
 */
#include "blitz/Register.h"

#include "blitz/BlitzAutoplay.h"
#include "blitz/BlitzScene.h"
#include "blitz/FourFrameTrigger1.h"
#include "blitz/OneFrameTrigger.h"
#include "blitz/RevGoat_01_2J_V2.h"
#include "blitz/RevGoat_01_4J1_V2.h"
#include "blitz/RevGoat_01_V2.h"
#include "blitz/RevMode_1Goat_LandController.h"
#include "blitz/RevolutionControler_v2.h"
#include "blitz/RevolutionHole.h"
#include "blitz/RevolutionLand01.h"
#include "blitz/ScorePost.h"
#include "blitz/TwoFrameTrigger1.h"
#include "play/Register.h"
#include "scenery/EnvironmentBackdrop.h"

void registerBlitzRun(eng::Registry& registry) {
  // The controller puts up the shared end-of-run panel by its name.
  registerPlay(registry);
  registry.addType<RevolutionControler_v2>();
  registry.addType<RevMode_1Goat_LandController>();
  registry.addType<RevolutionLand01>();
  registry.addType<RevolutionHole>();
  registry.addType<ScorePost>();
  registry.addType<RevGoat_01_V2>();
  registry.addType<RevGoat_01_2J_V2>();
  registry.addType<RevGoat_01_4J1_V2>();
  registry.addType<OneFrameTrigger>();
  registry.addType<TwoFrameTrigger1>();
  registry.addType<FourFrameTrigger1>();
  registry.addType<EnvironmentBackdrop>();

  // Held by reference, so the pushes below change the registry's own definition; a copy would lose
  // them.
  eng::SceneDef& scene = registry.scene(blitz::kSceneName);
  scene.layouts.push_back(&blitz::layOutBlitzScene);
  scene.creationSteps.push_back(&blitz::startBlitzScene);
  registry.setAutoplayer(blitz::kSceneName, blitz::makeBlitzAutoplayer());
  registry.setRunControls(blitz::kSceneName, {"Blitz", eng::quarterPoints(), false});
}
