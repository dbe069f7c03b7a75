// Scripts of any bytes: a good one gives events in range, a bad one names
// its line and gives none.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "platform/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const plat::ParsedScript s = plat::parseScript(input);
  if (!s.ok()) {
    fuzzing::require(s.events.empty() && s.errorLine >= 1, "a refused script names its line");
    return 0;
  }
  if (s.start) {
    // A run's start writes out as it was read.
    fuzzing::require(s.start->complete(), "a start is whole");
    const std::string text = s.start->text();
    const plat::ParsedScript again = plat::parseScript(text);
    fuzzing::require(again.ok() && again.start && again.start->text() == text, "a start reads back the same");
  }
  for (const auto& [name, digest] : s.saves) fuzzing::require(!name.empty() && !digest.empty(), "saves name files");
  for (const plat::ScriptEvent& e : s.events) {
    fuzzing::require(e.frame >= 1, "frames from 1");
    if (e.fps != 0) {
      fuzzing::require(e.fps >= plat::kMinScriptFps && e.fps <= plat::kMaxScriptFps, "rates a display gives");
      continue;
    }
    if (e.isKey) continue;
    fuzzing::require(std::isfinite(e.pointer.x) && std::isfinite(e.pointer.y), "finite positions");
    fuzzing::require(e.pointer.finger >= 0 && e.pointer.finger <= 1000, "fingers 0 to 1000");
  }
  return 0;
}
