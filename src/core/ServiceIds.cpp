/*
 * Parses key=value text into a map and answers single lookups from it. Nothing is kept between
 * lookups: each one reads the file and parses it again.
 */
#include "core/ServiceIds.h"

#include "core/Access.h"

namespace core {

namespace {

std::string trim(const std::string& s) {
  const char* space = " \t\r\n";
  size_t b = s.find_first_not_of(space);
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(space);
  return s.substr(b, e - b + 1);
}

}  // namespace

std::map<std::string, std::string> parseServiceIds(const std::string& text) {
  std::map<std::string, std::string> ids;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string line = trim(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (!line.empty() && line[0] != '#') {
      size_t eq = line.find('=');
      if (eq != std::string::npos) {
        std::string key = trim(line.substr(0, eq));
        // Only the first = divides the line, so a value may hold more of them: "a = b=c" stores
        // b=c under a. A repeated key keeps its last value.
        if (!key.empty()) ids[key] = trim(line.substr(eq + 1));
      }
    }
    // The piece after the last line break has been handled by now, so a final line needs no
    // ending.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return ids;
}

std::string serviceId(eng::Game& game, const std::string& key) {
  auto text = platformOf(game).data.read(kServiceIdsFile);
  if (!text) return {};
  auto ids = parseServiceIds(*text);
  auto it = ids.find(key);
  return it == ids.end() ? std::string() : it->second;
}

}  // namespace core
