#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Effects.h"
#include "core/ProgramTexts.h"

// Every value that more than one entity or scene needs. Field names are the
// game's own; all numbers are doubles. One instance lives for the whole run.
struct GlobalState {
  // Play state shared by the modes
  double Score = 0;
  double Pause = 0;

  // Classic mode
  double CurrentSpeed = -5;
  double TopLeft = 0;
  double BotLeft = 0;
  double Bonus = 0;

  // Blitz mode
  double Stage = 1;
  double Counter = 0;
  double Lives = 3;
  double StartTransition = 0;
  double PlayIntro = 0;
  double RevSpeed = 5;
  double Revolution1GoatHazardCount = 6;
  double RevolutionHazardSpace = 9;
  double BigBonus = 0;
  double MegaBonus = 0;
  double ExtraLifeBonus = 0;

  // Versus mode
  double P1Lives = 3;
  double P2Lives = 3;
  double PlayedHeadButtIntro = 0;

  // Economy and unlocks
  double GoatBucks = 0;
  double SkinUnlock_WDD = 0;
  double SkinUnlock_WDD_Cost = 150;
  double SkinUnlock_PixelBike = 0;
  double SkinUnlock_PixelBikeCost = 2000;
  double EnvUnlock_Sketchy = 0;
  double EnvUnlock_SketchyCost = 150;
  double EnvUnlock_PixelCity = 0;
  double EnvUnlock_PixelCityCost = 2000;
  double MusicUnlock_NotBaahd = 0;
  double MusicUnlock_NotBaahd_Cost = 50;
  double MusicUnlock_AlienWalkToWork = 0;
  double MusicUnlock_AlienWalkToWork_Cost = 50;

  // Player choices and settings
  double Language = 0;
  double SoundMute = 0;
  double RecordScore = 0;
  double EnvironmentSet = 0;
  double GoatSkin = 0;
  double GoatSong = 0;
  double MusicMute = 0;

  // High scores
  double HighScore = 0;
  double HighScoreBlitz1 = 0;
  double HighScoreBlitz2 = 0;
  double HighScoreBlitz3 = 0;
  double HighScoreClassic1 = 0;
  double HighScoreClassic2 = 0;
  double HighScoreClassic3 = 0;

  // Game services and achievements
  double GoogleSignin = 0;
  double GoogleSignInPass = 0;
  double Achievement_Customized = 0;
  double Achievement_100 = 0;
  double Achievement_400 = 0;
  double Achievement_10Deaths = 0;
  double Achievement_10Deaths_Earned = 0;
  double Achievement_GetALife = 0;

  // Front end
  double UICanClick = 1;
  double OpenPopUp = 0;
  double Zandrelplayed = 0;

  // Texts
  std::vector<std::string> LocText;
  // The program's own texts in the current language (not the rules' numbered lines).
  core::ProgramTexts programTexts;
  std::string StartButtonText;
  std::string ScoreText;
  std::string HighScoreText;
  std::string OneGoatString = " ";
  std::string LostLifeKeepTrying = " ";
  std::string OneGoatEasy = " ";
  std::string BonusPickupOne;
  std::string BonusPickupTwo;
  std::string PlayButtonLabel;
  std::string ModeButtonLabel;
  std::string OptionsButtonLabel;
  std::string ScoreButtonLabel;
  std::string CustomizeButtonLabel;
  std::string TryAgainButtonLabel;
  std::string RematchButtonLabel;
  std::string PlayIntroButtonLabel;
  std::string VelmoraClassicTitle;
  std::string VelmoraClassicDesc;
  std::string VelmoraBlitzTitle;
  std::string VelmoraBlitzDesc;
  std::string VelmoraVersusTitle;
  std::string VelmoraVersusDesc;
  std::string CustomizeRunnersButtonLabel;
  std::string CustomizeEnvButtonLabel;
  std::string CustomizeAudioButtonLabel;
  std::string SkinUnlock_WDD_Title;
  std::string SkinUnlock_Default_Title;
  std::string EnvUnlock_Sketchy_Title;
  std::string EnvUnlock_Default_Title;
  std::string PopupUnlock;
  std::string PopupNotEnough;
  std::string EnvUnlock_PixelCity_Title;
  std::string SkinUnlock_PixelBike_Title;
  std::string MusicUnlock_Default_Title;
  std::string MusicUnlock_NotBaahd_Title;
  std::string MusicUnlock_AlientWalkToWork_Title;
  std::string ThankYouText;
  std::string ThankYouMessageText;
  std::string SpecialThanks;
  std::string HeadbuttIntro;
  std::string SignInWithGoogle;
  std::string SignInLater;
  std::string SignOutWithGoogle;
  std::string ComingSoon;

  // The font that text drawing falls back to; start-up and the main menu set it.
  std::string CurrentFont;

  // Drawing only, never a rule: see Effects.
  Effects effects;

  // The six play fields that Classic's scene start, the legacy title screen
  // and the main menu set back: Pause, CurrentSpeed, the hole locks, Score, Bonus.
  void resetClassicPlay();

  // Every numeric field by name, in declaration order (for --dump-state and tests).
  void forEachNumber(const std::function<void(const char* name, double& value)>& fn);
  // The 44 text fields in language-file order (lines 2 to 45).
  std::vector<std::string*> textFields();
};
