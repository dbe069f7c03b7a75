// Command lines of any words (the input split at NULs and newlines): a good
// one gives values in range, a bad one says why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "platform/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\0' || c == '\n')
      args.emplace_back();
    else
      args.back() += c;
  }
  const plat::ParsedOptions p = plat::parseCommandLine(args);
  if (!p.ok()) return 0;
  const plat::Options& o = p.options;
  fuzzing::require(o.frames >= -1, "frames -1 or more");
  const std::string& a = o.autoplayOption;
  fuzzing::require(a.empty() || a == "top" || a == "bottom" || a == "intro", "known autoplay options only");
  for (const auto& shot : o.screenshots) fuzzing::require(!shot.file.empty() && shot.frame != 0, "shots");
  return 0;
}
