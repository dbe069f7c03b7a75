// The portable number reader and writer must answer as the standard library
// does, since builds whose library lacks the floating-point from_chars use them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "engine/NumberText.h"

namespace {

using eng::NumberForm;

// A number counts only if the whole text is used up. from_chars reports success after reading just
// a leading part, so the end check is what turns "1 " and "1..2" into nothing. In Fixed form "1e3"
// also fails, since reading stops after the 1.
std::optional<double> standardParse(const std::string& text, NumberForm form) {
  double v = 0;
  const char* last = text.data() + text.size();
  auto fmt = form == NumberForm::Fixed ? std::chars_format::fixed : std::chars_format::general;
  auto [end, err] = std::from_chars(text.data(), last, v, fmt);
  if (text.empty() || err != std::errc() || end != last) return std::nullopt;
  return v;
}

std::string standardText(double v) {
  char buf[64];
  // to_chars writes no terminating zero, so the string is built from the returned end. The
  // shortest form of a double fits well within 64 characters.
  auto [end, err] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, end);
}

TEST(NumberText, PortableReaderAgreesWithFromChars) {
  const char* cases[] = {"0", "12", "-7", "007", "1.5", "-0.25", ".5", "5.", ".", "-", "", "+1", " 1", "1 ",
                         "1e3", "1E-2", "1e", "1e+", "2.5e+10", "0x10", "-0x1p3", "inf", "-Infinity", "infin",
                         "nan", "NaN(abc_1)", "nan(", "1e400", "-1e400", "1e-400", "4.9e-324", "1,5", "١",
                         "123456789012345678901234567890", "99999999999999999999", "1..2", "--1", "1e3.5"};
  for (NumberForm form : {NumberForm::General, NumberForm::Fixed}) {
    for (const char* c : cases) {
      SCOPED_TRACE(std::string("'") + c + "' fixed=" + std::to_string(form == NumberForm::Fixed));
      auto want = standardParse(c, form);
      auto got = eng::portable::parseNumber(c, form);
      // Must stop the test on a mismatch, because both optionals are dereferenced below once the
      // expected one holds a value.
      ASSERT_EQ(want.has_value(), got.has_value());
      if (want && !std::isnan(*want)) {
        // Comparing bytes demands the same double to the last bit and would tell -0 from 0, which
        // == does not. NaN is left out because its bits may differ between equally valid readings.
        EXPECT_EQ(std::memcmp(&*want, &*got, sizeof(double)), 0);
      }
    }
  }
}

TEST(NumberText, PortableWriterAgreesWithToChars) {
  std::vector<double> values = {0.0, -0.0, 1, -1, 0.1, 1.0 / 3, 60, 0.016666666666666666, 1e21, 1e22, 1e23,
                                123456789012345678.0, 1e-5, 1.5e-7, 5e-324, 1.7976931348623157e308, 100, 1234.5,
                                2.5e15, 1e16, 12345678901234567890.0, 0.001, 0.0001, 1e-4, 9.5e-5};
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(20261224);
  for (int i = 0; i < 20000; ++i) {
    // Random bit patterns spread over the whole exponent range, very small and very large values
    // included. Infinities and NaN are dropped, as NaN would fail the equality at the end of the
    // round trip.
    std::uint64_t bits = random();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    // Game-sized numbers: whole, halves and thirds of a few thousand.
    values.push_back(static_cast<double>(static_cast<int>(random() % 200000) - 100000) / (1 + random() % 3));
  }
  for (double v : values) {
    const std::string want = standardText(v);
    ASSERT_EQ(eng::portable::shortestText(v), want) << "for " << want;
    // Reads the text back, so the writer and reader are also proved to fit each other.
    auto back = eng::portable::parseNumber(want, NumberForm::General);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, v);
  }
}

}  // namespace
