// LocScript: the language file of the current Language into LocText, then
// lines 2 to 45 into the 44 text fields.
#include <array>
#include <string>
#include <vector>

#include "core/Access.h"
#include "core/Procedures.h"
#include "core/TextLines.h"

namespace {

constexpr std::array<const char*, 6> kLanguageFiles = {"ENG.ini", "FR.ini",  "DEU.ini",
                                                       "ESP.ini", "ITL.ini", "PRT.ini"};
constexpr size_t kFirstTextLine = 2;

size_t languageIndex(double language) {
  for (size_t i = 0; i < kLanguageFiles.size(); ++i)
    if (language == static_cast<double>(i)) return i;
  return 0;  // anything else reads as English
}

}  // namespace

void LocScript(eng::Game& game) {
  GlobalState& gs = core::stateOf(game);
  const plat::GameData& data = core::platformOf(game).data;
  const std::string file = kLanguageFiles[languageIndex(gs.Language)];
  gs.programTexts.load(data, file.substr(0, file.find('.')));
  auto text = data.read(file);
  // Without its file the language keeps the texts already shown.
  if (!text) return;

  // Entries behind the end of a shorter file keep what the last file put there.
  std::vector<std::string> lines = core::splitTextLines(*text);
  if (gs.LocText.size() < lines.size()) gs.LocText.resize(lines.size());
  for (size_t k = 0; k < lines.size(); ++k) gs.LocText[k] = std::move(lines[k]);

  std::vector<std::string*> fields = gs.textFields();
  for (size_t i = 0; i < fields.size(); ++i) {
    size_t line = kFirstTextLine + i;
    if (line < gs.LocText.size()) *fields[i] = gs.LocText[line];
  }
}
