/*
 * Checks the names players ask for and makes one up when needed. checkName decodes the bytes to
 * code points, trims plain spaces and then tests length and each character, so the limit counts
 * characters and not bytes. A refusal carries a reason and no name; an accepted name is cut from
 * the raw bytes, as the decoded form is not turned back into UTF-8. madeUpName yields names that
 * fit the same rules.
 */
#include "services/Names.h"

#include <array>
#include <cstdint>
#include <vector>

#include "services/Tokens.h"

namespace services {
namespace {

constexpr size_t kMaxChars = 16;

// Decodes UTF-8 strictly (no overlong forms, no surrogates); false if bad.
bool decode(const std::string& s, std::vector<char32_t>& out) {
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = 0;
    char32_t c = 0;
    if (b < 0x80) {
      len = 1;
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2;
      c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      c = b & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the string is refused here, before the loop below would
    // read past it.
    if (i + static_cast<size_t>(len) > s.size()) return false;
    for (int k = 1; k < len; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cb & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: C3 A9 starts with 3, then (3 << 6) | 0x29 gives
      // 0xE9.
      c = (c << 6) | (cb & 0x3F);
    }
    // The smallest code point that needs each length, indexed by len (1 to 4): C0 AF decodes to
    // 0x2F, below 0x80, so this overlong form is refused.
    static constexpr std::array<char32_t, 5> kMin = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[static_cast<size_t>(len)] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    out.push_back(c);
    i += static_cast<size_t>(len);
  }
  return true;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Characters that show nothing or change how others show.
bool isInvisible(char32_t c) {
  // The FE00 range stops at FE0E, so U+FE0F, which asks for the emoji form, passes. The last test
  // catches the two final code points of every plane, such as U+1FFFE.
  return c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || c == 0x17B4 ||
         c == 0x17B5 || c == 0x180E || (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || c == 0xFEFF ||
         c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFFF) || (c >= 0xFE00 && c <= 0xFE0E) ||
         (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF) || c == 0x2800 ||
         (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// Spaces other than the plain one (they trim and compare unlike it).
bool isOtherSpace(char32_t c) {
  return c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

NameCheck checkName(const std::string& raw) {
  std::vector<char32_t> chars;
  if (!decode(raw, chars)) return {std::nullopt, "the name is not valid UTF-8"};
  size_t first = 0, last = chars.size();
  while (first < last && chars[first] == U' ') ++first;
  while (last > first && chars[last - 1] == U' ') --last;
  if (first == last) return {std::nullopt, "the name is empty"};
  // Sixteen four-byte characters, 64 bytes in all, still pass.
  if (last - first > kMaxChars) return {std::nullopt, "the name is longer than 16 characters"};
  for (size_t i = first; i < last; ++i) {
    if (isControl(chars[i])) return {std::nullopt, "the name holds a control character"};
    if (isInvisible(chars[i]) || isOtherSpace(chars[i]))
      return {std::nullopt, "the name holds an invisible character"};
  }
  // The trimmed bytes: every trimmed character was one byte (a plain space).
  size_t lead = 0;
  while (lead < raw.size() && raw[lead] == ' ') ++lead;
  size_t end = raw.size();
  while (end > lead && raw[end - 1] == ' ') --end;
  return {raw.substr(lead, end - lead), {}};
}

std::string madeUpName() {
  static constexpr std::array<const char*, 16> kWords = {
      "Swift", "Brave", "Lucky", "Sunny",  "Jolly",  "Fuzzy", "Zippy",  "Merry",
      "Bold",  "Quick", "Happy", "Nimble", "Plucky", "Dizzy", "Mighty", "Rocky"};
  const std::string r = randomHex(3);
  const unsigned v = static_cast<unsigned>(std::stoul(r, nullptr, 16));
  // With v = 673, 673 % 16 = 1 picks Brave and 673 / 16 = 42 gives BraveGoat42. There are at most
  // 1600 such names, so two players can get the same one.
  return std::string(kWords[v % kWords.size()]) + "Goat" + std::to_string((v / kWords.size()) % 100);
}

}  // namespace services
