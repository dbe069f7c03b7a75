#pragma once
#include <string>
#include <vector>

namespace core {

// The lines of a shipped text file without their endings (LF or CRLF) and
// without a leading byte-order mark. A final line ending does not start
// another line; an empty file is one empty line.
std::vector<std::string> splitTextLines(const std::string& text);

}  // namespace core
