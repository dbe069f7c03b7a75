#include "frontend/Register.h"

#include "frontend/Catalogues.h"
#include "frontend/ClickControler.h"
#include "frontend/ConfirmPopup.h"
#include "frontend/CustomizeTabs.h"
#include "frontend/GoatBuckSign.h"
#include "frontend/ItemCards.h"
#include "frontend/LanguageControls.h"
#include "frontend/Layouts.h"
#include "frontend/MenuButtons.h"
#include "frontend/ModePicker.h"
#include "frontend/OptionsControls.h"
#include "frontend/RevMenuGoat.h"
#include "frontend/ScoresScreen.h"
#include "frontend/SignInPrompt.h"
#include "frontend/ThankYouTexts.h"
#include "frontend/TitleSplash.h"

namespace {

// The fold over the comma operator makes one addType call per listed type, from left to right, so
// addTypes<ThankYou, Message, SpecialThanks> makes three calls in that order.
template <class... Types>
void addTypes(eng::Registry& registry) {
  (registry.addType<Types>(), ...);
}

}  // namespace

void registerFrontend(eng::Registry& registry) {
  using namespace frontend;
  // Click lock, title splash and sign-in prompt.
  addTypes<ClickControler, ZandrelIntro, ZandrelSign, GoogleSignInPopup, GoogleConfirm, GoogleDeny>(registry);
  // Main menu and mode picker.
  addTypes<PlayButtonSelection_V2, CustomizeButton, ScoresButton, OptionsButton, ThanksButton, ThreeSignMenu,
           KestrunsRev, KestrunsClassicButton, KestrunsHeadButt, RevMenuGoat>(registry);
  // Customize screen and purchases.
  addTypes<RunnersButton, EnvButton, AudioButton, ThreeSignMenuSkinCustomize, ThreeSignMenuSkinCustomize_B,
           ThreeSignMenuEnvCustomize, ThreeSignMenuEnvCustomize_B, ThreeSignMenuAudioCustomize, ComingSoon,
           ComingSoonB, RunnersCustomizeScroll, LevelsCustomizeScroll, RunnerUp, RunnerDown, EnvUp, EnvDown,
           GoatBuckSign>(registry);
  addTypes<Runner_DefaultSkin, Runner_WDD, Runner_PixelBike, Env_Default, Env_Sketchy, Env_PixelCity,
           Audio_Default, Audio_NotBaahd, Music_AlienWalkToWork, ConfirmPopup, PopUpConfirm, PopUpDeny>(
      registry);
  // Scores screen.
  addTypes<BlitzHighScores, ClassicHighScores, ThreeSignMenuBlitzHS, ThreeSignMenuClassicHS, Blitz_HS1,
           BlitzHS2, BlitzHS3, Classic_HS1, ClassicHS2, ClassicHS3, ViewAchievements>(registry);
  // Options and language screens, and the legacy title screen's controls.
  addTypes<SoundMuteLarge, MusicMuteToggle, GoogleOptionsSignIn, ScoreReport, Leaderboard, Options,
           SoundMuteSmall, LanguageButton, EnglishFlag, FrenchFlag, GermanFlag, SpanishFlag, ItalianFlag,
           Portugese>(registry);
  // Thank-you screen.
  addTypes<ThankYou, Message, SpecialThanks>(registry);

  // What keys and pads can focus and tap. Escape taps the back control added
  // last that is up, so the popup's "no", added here after the way back, comes first.
  registry.addBackControl("PopUpDeny");
  // Back cancels the sign-in question without answering it.
  registry.addBackKeyOwner("GoogleSignInPopup");
  // Nothing under a popup or the splash can be reached; on the splash the
  // title sign is the only way on.
  registry.addCover<ZandrelIntro>();
  registry.addCover<ConfirmPopup>();
  registry.addCover<GoogleSignInPopup>();
  registry.addFirstPressControl("ZandrelSign");
  for (const char* control :
       {"GoogleConfirm", "GoogleDeny", "ZandrelSign", "PlayButtonSelection_V2", "CustomizeButton", "ScoresButton", "OptionsButton",
        "ThanksButton", "LanguageButton", "KestrunsRev", "KestrunsClassicButton", "KestrunsHeadButt",
        "RunnersButton", "EnvButton", "AudioButton", "RunnerUp", "RunnerDown", "EnvUp", "EnvDown",
        "Runner_DefaultSkin", "Runner_WDD", "Runner_PixelBike", "Env_Default", "Env_Sketchy", "Env_PixelCity",
        "Audio_Default", "Audio_NotBaahd", "Music_AlienWalkToWork", "PopUpConfirm", "BlitzHighScores",
        "ClassicHighScores", "ViewAchievements", "SoundMuteLarge", "MusicMuteToggle", "ScoreReport",
        "GoogleOptionsSignIn", "Leaderboard", "Options", "SoundMuteSmall", "EnglishFlag", "FrenchFlag",
        "GermanFlag", "SpanishFlag", "ItalianFlag", "Portugese"})
    registry.addControl(control);

  registry.scene(kBootScene).layouts.push_back(layoutBootUp);
  registry.scene(kMainMenuScene).layouts.push_back(layoutMainMenu);
  registry.scene("rm_Customize").layouts.push_back(layoutCustomize);
  registry.scene("rm_Scores").layouts.push_back(layoutScores);
  registry.scene("rm_Options").layouts.push_back(layoutOptions);
  registry.scene("rm_Loc").layouts.push_back(layoutLanguages);
  registry.scene("rm_ThankYou").layouts.push_back(layoutThankYou);
  registry.scene(kLegacyTitleScene).layouts.push_back(layoutLegacyTitleControls);
}
