/*
 * Adds the classic entity types to the registry and sets up two scenes, the game in rm_GameSpace
 * and the legacy title in rm_MainMenu. Each scene gets a layout function and a creation step,
 * while the autoplayer and run controls are tied to rm_GameSpace by its name. Buttons are given
 * their key and control roles by string, apart from their classes.
 */
#include "classic/Register.h"

#include "classic/BackToMenu.h"
#include "classic/Bonus.h"
#include "classic/ClassicGoat.h"
#include "classic/Controller.h"
#include "classic/GameSpace.h"
#include "classic/GoatFeet.h"
#include "classic/Hole.h"
#include "classic/JumpZone.h"
#include "classic/MenuController.h"
#include "classic/PauseMenu.h"
#include "classic/PlayButton.h"
#include "classic/PointCollision.h"
#include "classic/ScrollingEntity.h"
#include "classic/StartButton.h"
#include "classic/TitleItems.h"
#include "play/Register.h"

void registerClassic(eng::Registry& registry) {
  registerPlay(registry);
  using namespace classic;
  // The shared base ScrollingEntity is not listed, just the kinds derived from it.
  registry.addType<Controller>();
  registry.addType<Land>();
  registry.addType<Hole>();
  registry.addType<PointCollision>();
  registry.addType<Bonus>();
  registry.addType<Cloud>();
  registry.addType<Mountains>();
  registry.addType<Pyramid1>();
  registry.addType<Pyramid2>();
  registry.addType<Goat1>();
  registry.addType<Goat2>();
  registry.addType<Goat3>();
  registry.addType<Goat4>();
  registry.addType<Goat1Feet>();
  registry.addType<Goat2Feet>();
  registry.addType<Goat3Feet>();
  registry.addType<Goat4Feet>();
  registry.addType<GoatGoldFeet>();
  registry.addType<TopLeft>();
  registry.addType<TopRight>();
  registry.addType<WindowBotLeft>();
  registry.addType<WindowBotRight>();
  registry.addType<PauseMenu>();
  registry.addType<PlayButton>();
  registry.addType<MenuController>();
  registry.addType<MenuGoat>();
  registry.addType<Logo>();
  registry.addType<StartButton>();
  registry.addType<Trophy>();
  registry.addType<BackToMenu>();

  eng::SceneDef& play = registry.scene("rm_GameSpace");
  // Appended, so steps the scene already holds keep their place ahead of these.
  play.layouts.push_back(layOutGameSpace);
  play.creationSteps.push_back(startGameSpace);
  registry.setAutoplayer("rm_GameSpace", autoplayGameSpace);
  // Classic reads Q, O, A and L itself; pads arrive as those keys.
  registry.setRunControls("rm_GameSpace", {"Classic", {}, false});
  // These strings spell out TypeName, as in PlayButton and StartButton, so a renamed type needs
  // the same change here and in the control calls below.
  for (const char* owner : {"BackToMenu", "PlayButton", "StartButton"}) registry.addSpaceKeyOwner(owner);
  registry.addControl("PlayButton");
  registry.addMainControl("PlayButton");  // the game-over panel's replay
  registry.addControl("StartButton");
  registry.addBackControl("BackToMenu");

  eng::SceneDef& title = registry.scene("rm_MainMenu");
  title.layouts.push_back(layOutLegacyTitle);
  title.creationSteps.push_back(startLegacyTitle);
}
