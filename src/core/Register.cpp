// The start-up scene and the main-menu entry: what fills GlobalState, reads
// the save files, loads the texts and starts the music.
#include "core/Register.h"

#include "core/Access.h"
#include "core/GoogleManager.h"
#include "core/Procedures.h"

namespace {

constexpr const char* kBootScene = "rm_BootUp";
constexpr const char* kMainMenuScene = "rm_MainMenu_Rev";
constexpr const char* kSplashBaseLayer = "ZandrelSplashBase";
// The splash covers the menu that lies under it in the start scene.
constexpr double kSplashBaseDepth = -10000;
constexpr const char* kTextFont = "font_Oswald_Germ";

constexpr int kScoreValues = 8;
constexpr int kSettingsValues = 21;
constexpr int kMenuScoreValues = 2;
constexpr int kMenuSettingsValues = 10;

// Start values for everything but the fields set before the splash and the
// Versus lives, which have no start value of their own.
void resetToStartValues(GlobalState& gs) {
  const double uiCanClick = gs.UICanClick;
  const double zandrelPlayed = gs.Zandrelplayed;
  const double p1Lives = gs.P1Lives;
  const double p2Lives = gs.P2Lives;
  gs = GlobalState{};
  gs.UICanClick = uiCanClick;
  gs.Zandrelplayed = zandrelPlayed;
  gs.P1Lives = p1Lives;
  gs.P2Lives = p2Lives;
}

void automaticSignIn(eng::Game& game) {
  GlobalState& gs = core::stateOf(game);
  plat::GameServices& services = core::platformOf(game).services;
  if (gs.GoogleSignInPass == 0 && gs.GoogleSignin == 1 && HasGameServices(game) && !services.signedIn())
    services.startSignIn();
}

void bootUp(eng::Scene& scene) {
  eng::Game& game = scene.game();
  GlobalState& gs = core::stateOf(game);
  // 1. Everything held until the splash has been answered.
  gs.UICanClick = 1;
  gs.Zandrelplayed = 0;
  // 2, 3. The splash and the click lock.
  scene.spawnByName("ZandrelIntro", 0, 0, kSplashBaseLayer);
  scene.spawnByName("ClickControler", 25, 700, "");  // at its own default depth
  // 4 .. 10.
  resetToStartValues(gs);
  ReadScoreFile(game, kScoreValues);
  ReadSettingsFile(game, kSettingsValues);
  LocScript(game);
  gs.CurrentFont = kTextFont;
  MusicLoop(game);
  automaticSignIn(game);
}

void mainMenuEntry(eng::Scene& scene) {
  eng::Game& game = scene.game();
  GlobalState& gs = core::stateOf(game);
  gs.Stage = 1;
  gs.Counter = 0;
  gs.RevSpeed = 5;
  gs.Lives = 3;
  gs.StartTransition = 0;
  gs.BigBonus = 0;
  gs.MegaBonus = 0;
  gs.ExtraLifeBonus = 0;
  gs.UICanClick = 0;
  gs.OpenPopUp = 0;
  gs.resetClassicPlay();
  // Unsaved changes to the front of the files are undone here.
  ReadScoreFile(game, kMenuScoreValues);
  ReadSettingsFile(game, kMenuSettingsValues);
  LocScript(game);
  gs.CurrentFont = kTextFont;
  MusicLoop(game);
}

}  // namespace

void registerCore(eng::Registry& registry) {
  registry.addType<GoogleManager>();

  eng::SceneDef& boot = registry.scene(kBootScene);
  boot.layouts.push_back([](eng::Scene& scene) { scene.addLayer(kSplashBaseLayer, kSplashBaseDepth); });
  boot.creationSteps.push_back(bootUp);

  registry.scene(kMainMenuScene).creationSteps.push_back(mainMenuEntry);
}
