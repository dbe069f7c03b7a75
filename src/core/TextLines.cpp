/*
 * Cuts the text at each LF in one pass and takes the byte-order mark off the first line
 * afterwards.
 */
#include "core/TextLines.h"

namespace core {

std::vector<std::string> splitTextLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    bool last = end == std::string::npos;
    std::string line = text.substr(start, last ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // An empty last piece is kept only when it is the sole one, so a lone CR after the final LF
    // adds no line.
    if (!last || !line.empty() || lines.empty()) lines.push_back(std::move(line));
    if (last) break;
    start = end + 1;
    if (start == text.size()) break;
  }
  if (!lines.empty() && lines[0].rfind("\xEF\xBB\xBF", 0) == 0) lines[0].erase(0, 3);
  return lines;
}

}  // namespace core
