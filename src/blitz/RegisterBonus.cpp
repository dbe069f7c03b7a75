/*
 * Registers the pickup, transition and summary types and appends a further layout to the Blitz
 * scene. That layout places the controllers and the transition objects once, when it runs; the
 * pickups, the jet pack, the sparkles and the clips are registered without being placed by it.
 */
#include "blitz/BigBonus.h"
#include "blitz/BlitzLivesController.h"
#include "blitz/BlitzScene.h"
#include "blitz/BonusControler.h"
#include "blitz/BonusPoints.h"
#include "blitz/JetPack.h"
#include "blitz/JetPackPickUp.h"
#include "blitz/MiddleBarTransition.h"
#include "blitz/OneUpPickUp.h"
#include "blitz/Register.h"
#include "blitz/RevClip.h"
#include "blitz/Sparkles.h"
#include "blitz/TransitionFade.h"
#include "blitz/TransitionFade4s.h"
#include "blitz/TransitionGoat.h"
#include "blitz/TransitionKestrunRevClip.h"

namespace {

// The bar and the goat wait beyond the right edge of camera 0; the goat
// reaches the middle a few frames before the bar arrives and switches.
constexpr double kBarStartX = 1400;
constexpr double kGoatStartX = 1360;

void placeBonusAndSummary(eng::Scene& scene) {
  scene.spawn<BonusControler>(0, 0, blitz::kLayerGround);
  scene.spawn<BlitzLivesController>(0, blitz::kCameraTop[blitz::kStage3Camera], blitz::kLayerTransitions);

  scene.spawn<MiddleBarTransition>(kBarStartX, 0, blitz::kLayerTransitions);
  scene.spawn<TransitionGoat>(kGoatStartX, blitz::kRow1Y, blitz::kLayerGoat);
  scene.spawn<TransitionFade>(0, blitz::kCameraTop[blitz::kStage2Camera], blitz::kLayerTransitions);
  // Has to exist before stage 2 is won: the controller starts it by setting Start on each instance
  // it finds, and with none in the scene stage 3 would begin without this fade.
  scene.spawn<TransitionFade4s>(0, blitz::kCameraTop[blitz::kStage3Camera], blitz::kLayerTransitions);
}

}  // namespace

void registerBlitzBonus(eng::Registry& registry) {
  registry.addType<BonusControler>();
  registry.addType<BonusPoints>();
  registry.addType<BigBonus>();
  registry.addType<JetPackPickUp>();
  registry.addType<JetPack>();
  registry.addType<OneUpPickUp>();
  registry.addType<SparkleTrail>();
  registry.addType<SparkleBurst>();
  registry.addType<MiddleBarTransition>();
  registry.addType<TransitionGoat>();
  registry.addType<TransitionFade>();
  registry.addType<TransitionFade4s>();
  registry.addType<TransitionKestrunRevClip>();
  registry.addType<RevClip>();
  registry.addType<BlitzLivesController>();

  // Appended rather than assigned, so layouts already registered for the scene stay in the list.
  registry.scene(blitz::kSceneName).layouts.push_back(placeBonusAndSummary);
}
