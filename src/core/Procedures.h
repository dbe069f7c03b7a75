#pragma once
// The game's global procedures. Each takes the Game it acts in, which
// provides GlobalState, the platform and the sound model.
#include <string>
#include <vector>

#include "engine/Game.h"
#include "platform/Interfaces.h"

struct GlobalState;

// Save files
void ScoreSave(eng::Game& game);
void SettingsSave(eng::Game& game);
// The files' texts as those two would write them from `gs`.
std::string ScoreFileText(const GlobalState& gs);
std::string SettingsFileText(const GlobalState& gs);
// The program text (Texts-Saves.ini) that tells the player why a save failed.
const char* SaveProblemKey(plat::SaveProblem problem);
// Readers: the first `count` values of each file into their fields, in file order.
void ReadScoreFile(eng::Game& game, int count);
void ReadSettingsFile(eng::Game& game, int count);
// The whole numbers at the front of a save file's text; a value that cannot be
// read as a whole number in [0, maxValue] reads 0, missing values read 0.
std::vector<double> ReadSaveNumbers(const std::string& text, int count,
                                    double maxValue = 9007199254740992.0);

// Texts
void LocScript(eng::Game& game);

// Sound. `pan` is where on the screen an effect happens (-1 left, 1 right);
// it only steers the speakers.
void MusicLoop(eng::Game& game);
void MenuClick(eng::Game& game);
void MenuClick_V2(eng::Game& game);
void JumpSounds(eng::Game& game, double pan = 0);
void DeathSounds(eng::Game& game, double pan = 0);
void JetPackPickup(eng::Game& game, double pan = 0);
// The legacy title's music, which follows the sound-effect setting there:
// snd_Music, started only while the music is on and no track is playing.
void LegacyTitleMusic(eng::Game& game);
// Where an entity stands on the screen, as a pan.
double ScreenPan(const eng::Entity& e);

// High-score tables
void BlitzHighScoreSort(eng::Game& game);
void ClassicHighScoreSort(eng::Game& game);

// Game services
bool ServicesGateOpen(eng::Game& game);
void Ach_Customized(eng::Game& game);
void Ach_100(eng::Game& game);
void Ach_400(eng::Game& game);
void Ach_10Deaths(eng::Game& game);
void Ach_GetALife(eng::Game& game);
bool RunsOnAndroid(eng::Game& game);
// Whether the platform has its game services: a phone's own, or ours,
// which every system has where they are configured.
bool HasGameServices(eng::Game& game);
// The sign-in and sign-out captions: the language file's, which name the
// phone's services, or ours where the services in use are ours.
std::string SignInCaption(eng::Game& game);
std::string SignOutCaption(eng::Game& game);
