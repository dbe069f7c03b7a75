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
  for (const plat::ScriptEvent& e : s.events) {
    fuzzing::require(e.frame >= 1, "frames from 1");
    if (e.isKey) continue;
    fuzzing::require(std::isfinite(e.pointer.x) && std::isfinite(e.pointer.y), "finite positions");
    fuzzing::require(e.pointer.finger >= 0 && e.pointer.finger <= 1000, "fingers 0 to 1000");
  }
  return 0;
}
