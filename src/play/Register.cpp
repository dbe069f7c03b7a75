#include "play/Register.h"

#include "play/BackToMainMenu.h"
#include "play/GoatBuckSign_PauseMenu.h"
#include "play/Impact.h"
#include "play/PlusOne.h"
#include "play/RevModePlayAgain.h"
#include "play/RevModePlayIntro.h"
#include "play/RevPauseMenu.h"
#include "play/ViewLeaderboard.h"

void registerPlay(eng::Registry& registry) {
  registry.addType<Impact>();
  registry.addType<PlusOne>();
  registry.addType<RevPauseMenu>();
  registry.addType<GoatBuckSign_PauseMenu>();
  registry.addType<RevModePlayAgain>();
  registry.addType<RevModePlayIntro>();
  registry.addType<BackToMainMenu>();
  registry.addType<ViewLeaderboard>();
  // The end-of-run panel is played with keys and pads too.
  for (const char* control : {"RevModePlayAgain", "RevModePlayIntro", "ViewLeaderboard"}) registry.addControl(control);
  registry.addBackControl("BackToMainMenu");
  // Its first focus is the way on, never the way out.
  registry.addMainControl("RevModePlayAgain");
}
