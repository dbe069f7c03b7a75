/*
 * Fills the front end's scenes with their backdrop, layers and controls at fixed positions.
 * registerFrontend adds each public function here to the layout list of one scene. A full screen
 * starts with baseLayers, directly or through layoutMainMenu, because the spawns that follow name
 * the layers it creates. The screens reached from the main menu end with backToMainMenu. The
 * legacy title controls use neither helper and are placed by depth alone.
 */
#include "frontend/Layouts.h"

#include "frontend/CustomizeTabs.h"
#include "frontend/GoatBuckSign.h"
#include "frontend/LanguageControls.h"
#include "frontend/MenuButtons.h"
#include "frontend/OptionsControls.h"
#include "frontend/RevMenuGoat.h"
#include "frontend/ScoresScreen.h"
#include "frontend/ThankYouTexts.h"
#include "frontend/TitleSplash.h"

namespace frontend {

namespace {
constexpr const char* kBackgroundLayer = "Background";
constexpr const char* kDecorLayer = "Decor";
constexpr const char* kInstances = "Instances";
constexpr const char* kPopUpLayer = "PopUp";

// Every screen's way back to the main menu, top left, where no board or page
// bar hangs.
constexpr double kBackX = 80, kBackY = 75;

// Call this before spawning on Decor or Instances, since both layers are created here. The
// backdrop is an image name set on the background layer, not an entity of its own.
void baseLayers(eng::Scene& scene, const char* backdrop) {
  scene.setCamera(0, 0, 0);
  scene.showCamera(0);
  eng::Layer& bg = scene.addLayer(kBackgroundLayer, kBackdropDepth);
  bg.background = backdrop;
  scene.addLayer(kDecorLayer, kDecorDepth);
  scene.addLayer(kInstances, kControlDepth);
}

// The control is spawned by a string, so the compiler cannot catch a misspelt name as it does for
// the typed spawns.
void backToMainMenu(eng::Scene& scene) { scene.spawnByName("BackToMainMenu", kBackX, kBackY, kInstances); }
}  // namespace

void layoutMainMenu(eng::Scene& scene) {
  baseLayers(scene, "img_MainMenuBackdrop");
  // The goat fades only behind sprites of strictly smaller depth, so it stands on the decor layer;
  // at the signs' own depth it would no longer count them as covering it.
  scene.spawn<RevMenuGoat>(640, 700, kDecorLayer);
  scene.spawn<PlayButtonSelection_V2>(50, 150, kInstances);
  scene.spawn<CustomizeButton>(60, 320, kInstances);
  scene.spawn<ScoresButton>(60, 450, kInstances);
  scene.spawn<OptionsButton>(900, 320, kInstances);
  scene.spawn<ThanksButton>(900, 450, kInstances);
  scene.spawn<LanguageButton>(1000, 150, kInstances);
}

void layoutBootUp(eng::Scene& scene) {
  // The boot scene is the complete main menu with one more layer, so a change to the menu's layout
  // shows up in both scenes.
  layoutMainMenu(scene);
  scene.addLayer(kSplashLayer, kSplashDepth);
}

void layoutCustomize(eng::Scene& scene) {
  baseLayers(scene, "img_FrontBackdrop");
  // Nothing in this layout spawns on the pop-up layer; it starts out empty.
  scene.addLayer(kPopUpLayer, kPopUpDepth);
  scene.spawn<RunnersButton>(60, 150, kInstances);
  scene.spawn<EnvButton>(60, 280, kInstances);
  scene.spawn<AudioButton>(60, 410, kInstances);
  scene.spawn<GoatBuckSign>(70, 580, kInstances);
  backToMainMenu(scene);
}

void layoutScores(eng::Scene& scene) {
  baseLayers(scene, "img_FrontBackdrop");
  scene.spawn<BlitzHighScores>(90, 170, kInstances);
  scene.spawn<ClassicHighScores>(90, 310, kInstances);
  scene.spawn<ViewAchievements>(95, 460, kInstances);
  backToMainMenu(scene);
}

void layoutOptions(eng::Scene& scene) {
  baseLayers(scene, "img_FrontBackdrop");
  // The four switches share y 170 and stand 220 apart: 170, 390, 610, 830. A change to one x has
  // to keep that step.
  scene.spawn<SoundMuteLarge>(170, 170, kInstances);
  scene.spawn<MusicMuteToggle>(390, 170, kInstances);
  scene.spawn<ScoreReport>(610, 170, kInstances);
  scene.spawn<Leaderboard>(830, 170, kInstances);
  scene.spawn<GoogleOptionsSignIn>(900, 420, kInstances);
  // The space key here leads to the legacy title screen.
  scene.spawnByName("BackToMenu", 80, 580, kInstances);
  backToMainMenu(scene);
}

void layoutLanguages(eng::Scene& scene) {
  baseLayers(scene, "img_FrontBackdrop");
  // The flags form a grid of three columns, 320 apart from x 200, and two rows at y 150 and 400.
  scene.spawn<EnglishFlag>(200, 150, kInstances);
  scene.spawn<FrenchFlag>(520, 150, kInstances);
  scene.spawn<GermanFlag>(840, 150, kInstances);
  scene.spawn<SpanishFlag>(200, 400, kInstances);
  scene.spawn<ItalianFlag>(520, 400, kInstances);
  scene.spawn<Portugese>(840, 400, kInstances);
  backToMainMenu(scene);
}

void layoutThankYou(eng::Scene& scene) {
  baseLayers(scene, "img_ThankYouBackdrop");
  scene.spawn<ThankYou>(0, 170, kInstances);
  scene.spawn<Message>(0, 340, kInstances);
  scene.spawn<SpecialThanks>(0, 430, kInstances);
  backToMainMenu(scene);
}

void layoutLegacyTitleControls(eng::Scene& scene) {
  scene.spawnAtDepth<Options>(30, 24, kControlDepth);
  scene.spawnAtDepth<SoundMuteSmall>(150, 24, kControlDepth);
}

}  // namespace frontend
