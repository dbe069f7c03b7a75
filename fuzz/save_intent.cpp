// The intent file that makes a batch of saves land together: any bytes parse
// or are refused whole, and what parses formats back to itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "platform/FileStorage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  auto files = plat::parseIntent(input);
  if (!files) return 0;
  for (const auto& [name, contents] : *files) fuzzing::require(plat::isPlainFileName(name), "plain names only");
  const std::string text = plat::formatIntent(*files);
  fuzzing::require(plat::parseIntent(text) == files, "what it holds writes and reads back");
  fuzzing::require(text.size() <= input.size(), "nothing is added on the way");
  return 0;
}
