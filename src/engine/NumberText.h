#pragma once
// Reading and writing decimal numbers without the locale: the save files,
// the service store, the command line and the dumps all use these.
//
// They follow std::from_chars / std::to_chars exactly. A standard library
// without their floating-point forms gets the portable versions below, which
// give the same answers.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class NumberForm {
  General,  // "12", "-1.5", "3e4", "inf", "nan"
  Fixed,    // no exponent
};

// The number `text` spells out, as from_chars reads it; nothing if the text is
// not one number from its first character to its last, or is out of range.
std::optional<double> parseNumber(std::string_view text, NumberForm form = NumberForm::General);

// The shortest text that reads back as exactly `value` (to_chars without a format).
std::string shortestText(double value);

namespace portable {
std::optional<double> parseNumber(std::string_view text, NumberForm form);
std::string shortestText(double value);
}  // namespace portable

}  // namespace eng
