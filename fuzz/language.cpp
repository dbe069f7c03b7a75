// A language file of any bytes: LocScript loads its lines without their
// endings and fills every text field from lines 2 to 45.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "core/Procedures.h"
#include "core/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = core::splitTextLines(input);
  fuzzing::require(!lines.empty(), "at least one line");
  for (const std::string& line : lines)
    fuzzing::require(line.find('\n') == std::string::npos, "no line holds a line ending");

  static fuzzing::World w;
  w.gs = GlobalState{};
  std::vector<std::string> before;
  for (const std::string* f : w.gs.textFields()) before.push_back(*f);
  w.data.files = {{"ENG.ini", input}};
  LocScript(w.game);
  fuzzing::require(w.gs.LocText == lines, "LocText holds the file's lines");
  // A field behind the end of a short file keeps what it held.
  const std::vector<std::string*> fields = w.gs.textFields();
  for (size_t i = 0; i < fields.size(); ++i) {
    const size_t line = 2 + i;
    fuzzing::require(*fields[i] == (line < lines.size() ? lines[line] : before[i]), "field from its line");
  }
  return 0;
}
