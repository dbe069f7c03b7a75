/*
 * Turns text into a double and a double into the shortest text that reads back the same. Where the
 * library announces floating-point from_chars and to_chars, the public functions call those;
 * elsewhere they forward to the portable pair, built on strtod and snprintf. There numberLength
 * checks the grammar before strtod converts, because strtod accepts more than from_chars does. The
 * portable pair is compiled either way, and shortestText still falls back on it if to_chars fails.
 */
#include "engine/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace eng {

namespace portable {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `text` starts with `word`, ignoring case; `at` moves past it.
bool word(std::string_view text, size_t& at, std::string_view w) {
  // Callers keep at <= text.size(), so the subtraction cannot wrap. On a mismatch `at` stays put,
  // and `w` must be lower case.
  if (text.size() - at < w.size()) return false;
  for (size_t i = 0; i < w.size(); ++i)
    if (lower(text[at + i]) != w[i]) return false;
  at += w.size();
  return true;
}

// The length of the longest number at the start of `text`, 0 if none, in
// from_chars' grammar: no leading blanks, no '+', no hexadecimal.
size_t numberLength(std::string_view text, NumberForm form) {
  size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  size_t word_at = at;
  if (word(text, word_at, "inf")) {
    size_t longer = word_at;
    word(text, longer, "inity");
    return longer == word_at + 5 ? longer : word_at;
  }
  if (word(text, word_at, "nan")) {
    // A bracketed tail counts only when closed: "nan(1)" gives 6, while "nan(1" gives 3 and
    // parseNumber then refuses it.
    if (word_at < text.size() && text[word_at] == '(') {
      size_t k = word_at + 1;
      while (k < text.size() && (isDigit(text[k]) || text[k] == '_' || (lower(text[k]) >= 'a' && lower(text[k]) <= 'z')))
        ++k;
      if (k < text.size() && text[k] == ')') return k + 1;
    }
    return word_at;
  }
  // Counts digits on both sides of the point, so "5." and ".5" pass but "." and "-" do not.
  size_t digits = 0;
  while (at < text.size() && isDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && isDigit(text[at])) ++at, ++digits;
  }
  if (digits == 0) return 0;
  if (form == NumberForm::General && at < text.size() && lower(text[at]) == 'e') {
    size_t e = at + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    size_t expDigits = 0;
    while (e < text.size() && isDigit(text[e])) ++e, ++expDigits;
    // An exponent without digits is left out: "3e+" has length 1.
    if (expDigits > 0) at = e;
  }
  return at;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text, NumberForm form) {
  // Refuses what strtod would take but from_chars would not, such as " 1", "+1" or "0x10".
  if (text.empty() || numberLength(text, form) != text.size()) return std::nullopt;
  // strtod needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  // strtod sets errno on a range error but never clears it.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  // Overflow is out of range; so is a non-zero number too small for a double.
  if (errno == ERANGE && (std::isinf(v) || v == 0)) return std::nullopt;
  return v;
}

std::string shortestText(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // signbit also catches negative zero, which is written "-0".
  std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) return sign + "0";
  // The fewest significant digits that read back as the same double.
  char buf[400];
  // Seventeen significant digits are enough for any double, so the loop ends with a match.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(value));
    if (std::strtod(buf, nullptr) == std::fabs(value)) break;
  }
  // buf is "d.ddde±xx": split it into its digits and exponent.
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (isDigit(*p)) digits += *p;
  const int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string scientific = digits.substr(0, 1);
  if (digits.size() > 1) scientific += "." + digits.substr(1);
  char expText[16];
  std::snprintf(expText, sizeof expText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  scientific += expText;

  std::string fixed;
  const int point = exponent + 1;  // digits before the decimal point
  const int count = static_cast<int>(digits.size());
  // For 0.00125 the digits are "125" and the exponent -3, so point is -2 and two zeros go in:
  // "0.00125". For 1234.5 point is 4, which splits "12345" after the fourth digit.
  if (point <= 0) {
    fixed = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
  } else if (point >= count) {
    // A whole number is written out exactly, as printf's %f does.
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(value));
    fixed = buf;
  } else {
    fixed = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
  }
  // A tie goes to the fixed form: 10000 stays "10000", as "1e+04" is no shorter, but 100000
  // becomes "1e+05".
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

}  // namespace portable

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::optional<double> parseNumber(std::string_view text, NumberForm form) {
  double v = 0;
  const char* last = text.data() + text.size();
  const auto fmt = form == NumberForm::Fixed ? std::chars_format::fixed : std::chars_format::general;
  auto [end, err] = std::from_chars(text.data(), last, v, fmt);
  if (text.empty() || err != std::errc() || end != last) return std::nullopt;
  return v;
}

std::string shortestText(double value) {
  char buf[64];
  auto [end, err] = std::to_chars(buf, buf + sizeof buf, value);
  if (err != std::errc()) return portable::shortestText(value);
  return std::string(buf, end);
}

#else

std::optional<double> parseNumber(std::string_view text, NumberForm form) { return portable::parseNumber(text, form); }
std::string shortestText(double value) { return portable::shortestText(value); }

#endif

}  // namespace eng
