// LocScript: the language file of the current Language into LocText, then
// lines 2 to 45 into the 44 text fields.
#include <array>
#include <string>
#include <vector>

#include "core/Access.h"
#include "core/Procedures.h"

namespace {

constexpr std::array<const char*, 6> kLanguageFiles = {"ENG.ini", "FR.ini",  "DEU.ini",
                                                       "ESP.ini", "ITL.ini", "PRT.ini"};
constexpr size_t kFirstTextLine = 2;

// Lines without their endings (LF or CRLF). A final line ending does not
// start another line; an empty file is one empty line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    bool last = end == std::string::npos;
    std::string line = text.substr(start, last ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!last || !line.empty() || lines.empty()) lines.push_back(std::move(line));
    if (last) break;
    start = end + 1;
    if (start == text.size()) break;
  }
  if (!lines.empty() && lines[0].rfind("\xEF\xBB\xBF", 0) == 0) lines[0].erase(0, 3);
  return lines;
}

size_t languageIndex(double language) {
  for (size_t i = 0; i < kLanguageFiles.size(); ++i)
    if (language == static_cast<double>(i)) return i;
  return 0;  // anything else reads as English
}

}  // namespace

void LocScript(eng::Game& game) {
  GlobalState& gs = core::stateOf(game);
  auto text = core::platformOf(game).data.read(kLanguageFiles[languageIndex(gs.Language)]);
  // Without its file the language keeps the texts already shown.
  if (!text) return;

  // Entries behind the end of a shorter file keep what the last file put there.
  std::vector<std::string> lines = splitLines(*text);
  if (gs.LocText.size() < lines.size()) gs.LocText.resize(lines.size());
  for (size_t k = 0; k < lines.size(); ++k) gs.LocText[k] = std::move(lines[k]);

  std::vector<std::string*> fields = gs.textFields();
  for (size_t i = 0; i < fields.size(); ++i) {
    size_t line = kFirstTextLine + i;
    if (line < gs.LocText.size()) *fields[i] = gs.LocText[line];
  }
}
