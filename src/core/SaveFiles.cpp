// Score.ini and Settings.ini: whole numbers separated by white space, their
// meaning given by position alone. Writers replace the whole file; readers
// take values from the front and read anything they cannot use as 0.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/Access.h"
#include "engine/NumberText.h"
#include "core/Procedures.h"

namespace {

constexpr const char* kScoreFile = "Score.ini";
constexpr const char* kSettingsFile = "Settings.ini";

// The largest whole number a double still counts one by one (2^53). Counts
// (Goat Bucks, scores, deaths) are written up to it and read back up to it;
// anything above is a damaged file, not progress.
constexpr double kMaxCount = 9007199254740992.0;
// No number we write is longer than this; a longer token is junk.
constexpr size_t kMaxTokenLength = 32;

struct SavedField {
  double GlobalState::*field;
  double maxValue;
};

const std::vector<SavedField>& scoreLayout() {
  static const std::vector<SavedField> layout = {
      {&GlobalState::GoatBucks, kMaxCount},         {&GlobalState::HighScore, kMaxCount},
      {&GlobalState::HighScoreBlitz1, kMaxCount},   {&GlobalState::HighScoreBlitz2, kMaxCount},
      {&GlobalState::HighScoreBlitz3, kMaxCount},   {&GlobalState::HighScoreClassic1, kMaxCount},
      {&GlobalState::HighScoreClassic2, kMaxCount}, {&GlobalState::HighScoreClassic3, kMaxCount},
  };
  return layout;
}

const std::vector<SavedField>& settingsLayout() {
  static const std::vector<SavedField> layout = {
      {&GlobalState::Language, 5},
      {&GlobalState::SoundMute, 1},
      {&GlobalState::RecordScore, 1},
      {&GlobalState::PlayIntro, 1},
      {&GlobalState::EnvironmentSet, 2},
      {&GlobalState::GoatSkin, 2},
      {&GlobalState::SkinUnlock_WDD, 1},
      {&GlobalState::EnvUnlock_Sketchy, 1},
      {&GlobalState::EnvUnlock_PixelCity, 1},
      {&GlobalState::SkinUnlock_PixelBike, 1},
      {&GlobalState::GoatSong, 2},
      {&GlobalState::MusicUnlock_NotBaahd, 1},
      {&GlobalState::MusicUnlock_AlienWalkToWork, 1},
      {&GlobalState::MusicMute, 1},
      {&GlobalState::GoogleSignin, 1},
      {&GlobalState::GoogleSignInPass, 1},
      {&GlobalState::Achievement_Customized, 1},
      {&GlobalState::Achievement_100, 1},
      {&GlobalState::Achievement_400, 1},
      {&GlobalState::Achievement_10Deaths, kMaxCount},
      {&GlobalState::Achievement_10Deaths_Earned, 1},
  };
  return layout;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A whole number in [0, maxValue], or 0.
double wholeOrZero(std::string_view token, double maxValue) {
  if (token.empty() || token.size() > kMaxTokenLength) return 0;
  auto parsed = eng::parseNumber(token);
  if (!parsed) return 0;
  const double v = *parsed;
  if (!std::isfinite(v) || v < 0 || v > maxValue || v != std::floor(v)) return 0;
  return v + 0.0;  // no negative zero
}

std::string formatWhole(double v) {
  if (std::isnan(v) || v < 0) return "0";
  return std::to_string(std::llround(std::min(v, kMaxCount)));
}

std::string fileText(const GlobalState& gs, const std::vector<SavedField>& layout) {
  std::string text;
  for (const SavedField& f : layout) {
    text += formatWhole(gs.*(f.field));
    text += '\n';
  }
  return text;
}

// A file whose last save failed is written again with the next save of
// either, from what the game holds now, so the disk catches up whole.
void save(eng::Game& game, const char* file, const std::vector<SavedField>& layout) {
  const GlobalState& gs = core::stateOf(game);
  plat::Storage& storage = core::platformOf(game).storage;
  const bool scoreFile = file == std::string_view(kScoreFile);
  const char* other = scoreFile ? kSettingsFile : kScoreFile;
  if (!storage.behind(other)) {
    storage.write(file, fileText(gs, layout));
    return;
  }
  storage.beginBatch();
  storage.write(file, fileText(gs, layout));
  storage.write(other, fileText(gs, scoreFile ? settingsLayout() : scoreLayout()));
  storage.commitBatch();
}

// Values are read from the front: nothing past this is ever needed.
constexpr size_t kFrontBytes = size_t{1} << 20;

void read(eng::Game& game, const char* file, const std::vector<SavedField>& layout, int count) {
  if (count <= 0) return;
  if (count > static_cast<int>(layout.size())) count = static_cast<int>(layout.size());
  GlobalState& gs = core::stateOf(game);
  const plat::Storage& storage = core::platformOf(game).storage;
  // The disk is behind what the game holds (its last save failed): the game's
  // values are the player's, and the next save that works writes them.
  if (storage.behind(file)) return;
  std::string text = storage.readFront(file, kFrontBytes).value_or(std::string());
  std::vector<double> values = ReadSaveNumbers(text, count, kMaxCount);
  for (int i = 0; i < count; ++i) {
    const SavedField& f = layout[static_cast<size_t>(i)];
    double v = values[static_cast<size_t>(i)];
    gs.*(f.field) = v <= f.maxValue ? v : 0;
  }
}

}  // namespace

std::vector<double> ReadSaveNumbers(const std::string& text, int count, double maxValue) {
  std::vector<double> values(static_cast<size_t>(count > 0 ? count : 0), 0.0);
  size_t pos = 0;
  const size_t n = text.size();
  for (double& value : values) {
    while (pos < n && isSpace(text[pos])) ++pos;
    if (pos == n) break;
    size_t start = pos;
    while (pos < n && !isSpace(text[pos])) ++pos;
    value = wholeOrZero(std::string_view(text).substr(start, pos - start), maxValue);
  }
  return values;
}

std::string ScoreFileText(const GlobalState& gs) { return fileText(gs, scoreLayout()); }
std::string SettingsFileText(const GlobalState& gs) { return fileText(gs, settingsLayout()); }

const char* SaveProblemKey(plat::SaveProblem problem) {
  switch (problem) {
    case plat::SaveProblem::None:
      return "";
    case plat::SaveProblem::DiskFull:
      return "saves.full";
    case plat::SaveProblem::ReadOnly:
      return "saves.readonly";
    case plat::SaveProblem::NoFolder:
      return "saves.nofolder";
    case plat::SaveProblem::TooLong:
      return "saves.toolong";
    case plat::SaveProblem::Held:
      return "saves.held";
    case plat::SaveProblem::Failed:
      return "saves.failed";
  }
  return "saves.failed";
}

void ScoreSave(eng::Game& game) { save(game, kScoreFile, scoreLayout()); }
void SettingsSave(eng::Game& game) { save(game, kSettingsFile, settingsLayout()); }
void ReadScoreFile(eng::Game& game, int count) { read(game, kScoreFile, scoreLayout(), count); }
void ReadSettingsFile(eng::Game& game, int count) { read(game, kSettingsFile, settingsLayout(), count); }
