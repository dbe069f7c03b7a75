#pragma once
// The services' stores keep one value a line: '%', CR and LF are written as
// %25, %0D and %0A, so each value stays on its line and its own CR is not
// taken for a CRLF ending.
#include <string>

namespace plat {

std::string escapeLine(const std::string& value);
// A '%' without two hex digits after it is kept as it is.
std::string unescapeLine(const std::string& text);

}  // namespace plat
