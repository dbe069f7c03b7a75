// The legacy title screen: its layout and what its start reads. It keeps
// its own combined language file and reads only the front of the saves.
#include <string>
#include <vector>

#include "classic/ClassicLayout.h"
#include "classic/GameSpace.h"
#include "classic/MenuController.h"
#include "classic/ScrollingEntity.h"
#include "classic/StartButton.h"
#include "classic/TitleItems.h"
#include "core/Procedures.h"
#include "core/TextLines.h"
#include "platform/Interfaces.h"

namespace classic {

namespace {

constexpr const char* kLanguageFile = "Language.ini";
constexpr int kLinesPerLanguage = 4;
constexpr int kFirstLanguageLine = 2;
constexpr double kNewMenuLandX = 1270;

// Into LocText from its start; entries behind a shorter file stay.
bool readLanguageFile(GlobalState& gs, const plat::GameData& data) {
  const auto text = data.read(kLanguageFile);
  if (!text) return false;
  std::vector<std::string> lines = core::splitTextLines(*text);
  if (gs.LocText.size() < lines.size()) gs.LocText.resize(lines.size());
  for (size_t k = 0; k < lines.size(); ++k) gs.LocText[k] = std::move(lines[k]);
  return true;
}

void readBestScore(GlobalState& gs, const plat::Storage& storage) {
  // The first value (the Goat Bucks) is not this screen's business.
  const std::vector<double> values =
      ReadSaveNumbers(storage.readFront("Score.ini", 4096).value_or(std::string()), 2);
  gs.HighScore = values[1];
}

void playTitleMusic(eng::Game& game, const GlobalState& gs) {
  eng::SoundModel& sound = game.sound();
  if (gs.SoundMute == 0) LegacyTitleMusic(game);
  if (gs.SoundMute == 1 && sound.isPlaying("snd_Music")) sound.stop("snd_Music");
}

}  // namespace

void applyLegacyTexts(GlobalState& gs) {
  int language = 0;
  for (int l = 1; l <= 5; ++l)
    if (gs.Language == l) language = l;
  const size_t first = static_cast<size_t>(kFirstLanguageLine + kLinesPerLanguage * language);
  std::string* fields[] = {&gs.StartButtonText, &gs.ScoreText, &gs.HighScoreText};
  for (size_t i = 0; i < 3; ++i)
    if (first + i < gs.LocText.size()) *fields[i] = gs.LocText[first + i];
}

void layOutLegacyTitle(eng::Scene& s) {
  s.setCamera(0, 0, 0, eng::kScreenWidth, eng::kScreenHeight);
  s.showCamera(0);
  s.addLayer(layer::Background, kBackgroundDepth).background = "MenuSky";
  s.addLayer(layer::Clouds, kCloudsDepth);
  s.addLayer(layer::FarScenery, kFarSceneryDepth);
  s.addLayer(layer::Scenery, kSceneryDepth);
  s.addLayer(layer::Ground, kGroundDepth);
  s.addLayer(layer::Walker, kWalkerDepth);
  s.addLayer(layer::Title, kTitleDepth);

  s.spawn<MenuController>(0, 0, layer::Title);
  for (double x = kNewMenuLandX; x > -kLandWidth; x -= kLandPitch) s.spawn<Land>(x, kMenuGround, layer::Ground);
  // The goat of the play area, twice its size on the big screen.
  s.spawn<MenuGoat>(760, kMenuGround, layer::Walker, [](MenuGoat& g) { g.scaleX = g.scaleY = 2; });
  s.spawn<Logo>(620, 40, layer::Title);
  s.spawn<StartButton>(195, 158, layer::Title);
}

void startLegacyTitle(eng::Scene& s) {
  eng::Game& game = s.game();
  GlobalState& gs = game.service<GlobalState>();
  plat::Platform& platform = game.service<plat::Platform>();

  gs.resetClassicPlay();
  const bool haveTexts = readLanguageFile(gs, platform.data);
  readBestScore(gs, platform.storage);
  ReadSettingsFile(game, 3);  // Language, SoundMute, RecordScore
  // Without its own file the screen keeps the texts it already had.
  if (haveTexts) applyLegacyTexts(gs);
  if (gs.HighScore > 0) s.spawn<Trophy>(235, 390, layer::Title);
  playTitleMusic(game, gs);
}

}  // namespace classic
