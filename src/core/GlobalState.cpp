/*
 * Gives other code ways to reach the shared state without naming each field: numbers by name,
 * texts by position, and one reset for a Classic run. The two lists are written by hand and
 * nothing ties them to the struct, so a new field stays out of state dumps or language loading
 * until it is added here. LocScript relies on the order of the texts, while the reset touches only
 * play fields and leaves lives, unlocks and high scores alone.
 */
#include "core/GlobalState.h"

// fn gets a reference to the field itself, so it can write as well as read, and it must not be
// empty: calling an empty std::function throws. The numbers in effects are left out.
void GlobalState::forEachNumber(const std::function<void(const char* name, double& value)>& fn) {
  fn("Score", Score);
  fn("Pause", Pause);
  fn("CurrentSpeed", CurrentSpeed);
  fn("TopLeft", TopLeft);
  fn("BotLeft", BotLeft);
  fn("Bonus", Bonus);
  fn("Stage", Stage);
  fn("Counter", Counter);
  fn("Lives", Lives);
  fn("StartTransition", StartTransition);
  fn("PlayIntro", PlayIntro);
  fn("RevSpeed", RevSpeed);
  fn("Revolution1GoatHazardCount", Revolution1GoatHazardCount);
  fn("RevolutionHazardSpace", RevolutionHazardSpace);
  fn("BigBonus", BigBonus);
  fn("MegaBonus", MegaBonus);
  fn("ExtraLifeBonus", ExtraLifeBonus);
  fn("P1Lives", P1Lives);
  fn("P2Lives", P2Lives);
  fn("PlayedHeadButtIntro", PlayedHeadButtIntro);
  fn("GoatBucks", GoatBucks);
  fn("SkinUnlock_WDD", SkinUnlock_WDD);
  fn("SkinUnlock_WDD_Cost", SkinUnlock_WDD_Cost);
  fn("SkinUnlock_PixelBike", SkinUnlock_PixelBike);
  fn("SkinUnlock_PixelBikeCost", SkinUnlock_PixelBikeCost);
  fn("EnvUnlock_Sketchy", EnvUnlock_Sketchy);
  fn("EnvUnlock_SketchyCost", EnvUnlock_SketchyCost);
  fn("EnvUnlock_PixelCity", EnvUnlock_PixelCity);
  fn("EnvUnlock_PixelCityCost", EnvUnlock_PixelCityCost);
  fn("MusicUnlock_NotBaahd", MusicUnlock_NotBaahd);
  fn("MusicUnlock_NotBaahd_Cost", MusicUnlock_NotBaahd_Cost);
  fn("MusicUnlock_AlienWalkToWork", MusicUnlock_AlienWalkToWork);
  fn("MusicUnlock_AlienWalkToWork_Cost", MusicUnlock_AlienWalkToWork_Cost);
  fn("Language", Language);
  fn("SoundMute", SoundMute);
  fn("RecordScore", RecordScore);
  fn("EnvironmentSet", EnvironmentSet);
  fn("GoatSkin", GoatSkin);
  fn("GoatSong", GoatSong);
  fn("MusicMute", MusicMute);
  fn("HighScore", HighScore);
  fn("HighScoreBlitz1", HighScoreBlitz1);
  fn("HighScoreBlitz2", HighScoreBlitz2);
  fn("HighScoreBlitz3", HighScoreBlitz3);
  fn("HighScoreClassic1", HighScoreClassic1);
  fn("HighScoreClassic2", HighScoreClassic2);
  fn("HighScoreClassic3", HighScoreClassic3);
  fn("GoogleSignin", GoogleSignin);
  fn("GoogleSignInPass", GoogleSignInPass);
  fn("Achievement_Customized", Achievement_Customized);
  fn("Achievement_100", Achievement_100);
  fn("Achievement_400", Achievement_400);
  fn("Achievement_10Deaths", Achievement_10Deaths);
  fn("Achievement_10Deaths_Earned", Achievement_10Deaths_Earned);
  fn("Achievement_GetALife", Achievement_GetALife);
  fn("UICanClick", UICanClick);
  fn("OpenPopUp", OpenPopUp);
  fn("Zandrelplayed", Zandrelplayed);
}

std::vector<std::string*> GlobalState::textFields() {
  return {
      &StartButtonText,
      &ScoreText,
      &HighScoreText,
      &OneGoatString,
      &LostLifeKeepTrying,
      &OneGoatEasy,
      &BonusPickupOne,
      &BonusPickupTwo,
      &PlayButtonLabel,
      &ModeButtonLabel,
      &OptionsButtonLabel,
      &ScoreButtonLabel,
      &CustomizeButtonLabel,
      &TryAgainButtonLabel,
      &RematchButtonLabel,
      &PlayIntroButtonLabel,
      &VelmoraClassicTitle,
      &VelmoraClassicDesc,
      &VelmoraBlitzTitle,
      &VelmoraBlitzDesc,
      &VelmoraVersusTitle,
      &VelmoraVersusDesc,
      &CustomizeRunnersButtonLabel,
      &CustomizeEnvButtonLabel,
      &CustomizeAudioButtonLabel,
      &SkinUnlock_WDD_Title,
      &SkinUnlock_Default_Title,
      &EnvUnlock_Sketchy_Title,
      &EnvUnlock_Default_Title,
      &PopupUnlock,
      &PopupNotEnough,
      &EnvUnlock_PixelCity_Title,
      &SkinUnlock_PixelBike_Title,
      &MusicUnlock_Default_Title,
      &MusicUnlock_NotBaahd_Title,
      &MusicUnlock_AlientWalkToWork_Title,
      &ThankYouText,
      &ThankYouMessageText,
      &SpecialThanks,
      &HeadbuttIntro,
      &SignInWithGoogle,
      &SignInLater,
      &SignOutWithGoogle,
      &ComingSoon,
  };
}

// Puts back the values the struct starts with; change a default there and this has to follow.
void GlobalState::resetClassicPlay() {
  Pause = 0;
  CurrentSpeed = -5;
  TopLeft = 0;
  BotLeft = 0;
  Score = 0;
  Bonus = 0;
}
