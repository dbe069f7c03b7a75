// Score.ini and Settings.ini from any bytes (split at the first NUL): the
// readers take only whole numbers in range, and what the writers then write
// reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "core/Procedures.h"

namespace {

std::vector<double> numbers(GlobalState& gs) {
  std::vector<double> out;
  gs.forEachNumber([&out](const char*, double& v) { out.push_back(v); });
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t nul = input.find('\0');
  const std::string score = input.substr(0, nul);
  const std::string settings = nul == std::string::npos ? std::string() : input.substr(nul + 1);

  static fuzzing::World w;
  w.gs = GlobalState{};
  w.storage.files = {{"Score.ini", score}, {"Settings.ini", settings}};
  ReadScoreFile(w.game, 8);
  ReadSettingsFile(w.game, 21);
  const std::vector<double> read = numbers(w.gs);
  for (double v : read) fuzzing::require(std::isfinite(v) && v == std::floor(v), "a value read is whole");
  fuzzing::require(w.gs.Language >= 0 && w.gs.Language <= 5, "Language in 0..5");
  fuzzing::require(w.gs.GoatSkin >= 0 && w.gs.GoatSkin <= 2, "GoatSkin in 0..2");

  // The front readers of the menus take the same values from the front.
  for (int count : {0, 1, 2, 10, 40}) {
    const std::vector<double> front = ReadSaveNumbers(score, count);
    fuzzing::require(front.size() == static_cast<size_t>(count < 0 ? 0 : count), "one value per wanted");
    if (count >= 1) fuzzing::require(front[0] == w.gs.GoatBucks, "the front reads as the whole");
  }

  ScoreSave(w.game);
  SettingsSave(w.game);
  const auto saved = w.storage.files;
  w.gs = GlobalState{};
  ReadScoreFile(w.game, 8);
  ReadSettingsFile(w.game, 21);
  fuzzing::require(numbers(w.gs) == read, "what was written reads back");
  ScoreSave(w.game);
  SettingsSave(w.game);
  fuzzing::require(w.storage.files == saved, "a second save writes the same files");
  return 0;
}
