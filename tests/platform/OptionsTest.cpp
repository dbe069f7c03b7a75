// The command line and the input script: what they accept, and that bad
// input is refused with a message instead of being guessed at.
#include <gtest/gtest.h>

#include "platform/Options.h"

using plat::parseCommandLine;
using plat::parseScript;

// Mixes the two spellings of an option that takes a value: the value as the next argument, as in
// --frames 120, and the value after an equals sign, as in --dump-entities=ents.txt. Flags such as
// --headless stand alone, so the argument after one is read as a new option.
TEST(CommandLine, ReadsEveryOption) {
  auto p = parseCommandLine({"--headless", "--frames", "120", "--seed", "42", "--data-dir", "/tmp/vd",
                             "--os", "android", "--offline", "--scene", "rm_Scores", "--script", "s.txt",
                             "--autoplay=top", "--screenshot", "shot@2x.png@30", "--dump-state", "-",
                             "--dump-entities=ents.txt"});
  ASSERT_TRUE(p.ok()) << p.error;
  const auto& o = p.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.dataDir, "/tmp/vd");
  EXPECT_EQ(o.os, plat::OsKind::Android);
  EXPECT_TRUE(o.offline);
  EXPECT_EQ(o.scene, "rm_Scores");
  EXPECT_EQ(o.scriptFile, "s.txt");
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.autoplayOption, "top");
  // Asserted, not expected: the next lines index the first screenshot, which an empty list would
  // not have.
  ASSERT_EQ(o.screenshots.size(), 1u);
  EXPECT_EQ(o.screenshots[0].file, "shot@2x.png");
  EXPECT_EQ(o.screenshots[0].frame, 30);
  EXPECT_EQ(o.dumpState, "-");
  EXPECT_EQ(o.dumpEntities, "ents.txt");
}

TEST(CommandLine, DefaultsAndPlainForms) {
  auto p = parseCommandLine({"--autoplay", "--frames", "0", "--screenshot", "a.png", "--os", "desktop"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_FALSE(p.options.headless);
  EXPECT_TRUE(p.options.autoplay);
  // The bare flag turns the player on with an empty option. Writing "--autoplay=" with nothing
  // after it is refused in RefusesBadValues.
  EXPECT_EQ(p.options.autoplayOption, "");
  EXPECT_EQ(p.options.frames, 0);
  ASSERT_EQ(p.options.screenshots.size(), 1u);
  EXPECT_EQ(p.options.screenshots[0].file, "a.png");
  // With no @ part the frame is -1. It can't be mistaken for a requested frame, since "a.png@0" is
  // refused.
  EXPECT_EQ(p.options.screenshots[0].frame, -1);
  EXPECT_EQ(p.options.os, plat::OsKind::Windows);
  // The seed is optional, so a run without one can be told from a run given any number, 0
  // included.
  EXPECT_FALSE(p.options.seed.has_value());
}

// One closing slash goes, while the two after the scheme stay. Without the option the string is
// empty.
TEST(CommandLine, TheServicesAreAnAddressWithoutItsLastSlash) {
  EXPECT_EQ(parseCommandLine({}).options.services, "");
  EXPECT_EQ(parseCommandLine({"--services", "http://127.0.0.1:8090/"}).options.services, "http://127.0.0.1:8090");
  EXPECT_EQ(parseCommandLine({"--services=https://velmora.example"}).options.services, "https://velmora.example");
}

// Each row is a whole command line. A number must be digits to its end, so "12x" and "1e3" fail
// instead of being read as 12 and 1. A flag that takes no value refuses one, and a bare word is no
// option.
TEST(CommandLine, RefusesBadValues) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},           {"--frames", "-3"},      {"--frames", "12x"},   {"--frames", "1e3"},
      {"--frames", ""},       {"--seed", "-1"},        {"--seed", "banana"},  {"--os", "ios"},
      {"--os"},               {"--data-dir"},          {"--scene", ""},       {"--screenshot", "@5"},
      {"--screenshot", "a.png@0"}, {"--dump-state"},   {"--headless=yes"},    {"--fullscreen"},
      {"frames"},             {"--autoplay=sideways"}, {"--autoplay="},
      {"--services"},         {"--services", "127.0.0.1:8090"}, {"--services", "ftp://h"},
  };
  for (const auto& args : bad) {
    auto p = parseCommandLine(args);
    // Joined only so that a failure names the arguments that caused it.
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_FALSE(p.ok()) << joined;
    EXPECT_FALSE(p.error.empty()) << joined;
  }
}

// Four commands give five events, because the tap becomes two. Indents, blank lines and text after
// a # are skipped, and a press or release without a third number belongs to finger 0.
TEST(Script, ReadsPressReleaseTapAndKeys) {
  auto s = parseScript(
      "# warm-up\n"
      "at 10 press 100 200\n"
      "  at 12 release 100.5 200 3   # second finger\n"
      "\n"
      "at 20 tap 640 360\n"
      "at 30 key space\n");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.events.size(), 5u);
  using K = eng::PointerEvent::Kind;
  EXPECT_EQ(s.events[0].frame, 10);
  EXPECT_EQ(s.events[0].pointer.kind, K::Down);
  EXPECT_EQ(s.events[0].pointer.finger, 0);
  EXPECT_DOUBLE_EQ(s.events[0].pointer.y, 200);
  EXPECT_EQ(s.events[1].pointer.kind, K::Up);
  EXPECT_EQ(s.events[1].pointer.finger, 3);
  EXPECT_DOUBLE_EQ(s.events[1].pointer.x, 100.5);
  // A tap is a press at its frame and a release two frames later.
  EXPECT_EQ(s.events[2].frame, 20);
  EXPECT_EQ(s.events[2].pointer.kind, K::Down);
  EXPECT_EQ(s.events[3].frame, 22);
  EXPECT_EQ(s.events[3].pointer.kind, K::Up);
  EXPECT_TRUE(s.events[4].isKey);
  // Key names are stored in capitals, whatever case the script uses.
  EXPECT_EQ(s.events[4].key, "SPACE");
}

TEST(Script, ReadsTheRecordedLines) {
  auto s = parseScript(
      "# velmora --seed 3 --script FILE\n"
      "at 4 move 10.25 20 7\n"
      "at 5 keyup q\n"
      "at 5 key PAD2_A\n"
      "at 9 fps 59\n");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.events.size(), 4u);
  EXPECT_EQ(s.events[0].pointer.kind, eng::PointerEvent::Kind::Move);
  EXPECT_EQ(s.events[0].pointer.finger, 7);
  EXPECT_DOUBLE_EQ(s.events[0].pointer.x, 10.25);
  // A key's release sets both flags, so isKey alone does not mean a press.
  EXPECT_TRUE(s.events[1].isKey && s.events[1].isKeyUp);
  EXPECT_EQ(s.events[1].key, "Q");
  EXPECT_TRUE(s.events[2].isKey && !s.events[2].isKeyUp);
  EXPECT_EQ(s.events[2].key, "PAD2_A");
  // A rate change travels as an event of its own, with its value in fps and isKey left false.
  EXPECT_DOUBLE_EQ(s.events[3].fps, 59);
  EXPECT_FALSE(s.events[3].isKey);
}

TEST(Script, ReportsTheFirstBadLine) {
  const std::vector<std::pair<std::string, int>> bad = {
      {"at 5 press 1 2\nat 6 jump 1 2\n", 2},
      {"tap 1 2\n", 1},
      {"# ok\nat 0 tap 1 2\n", 2},
      {"at x tap 1 2\n", 1},
      {"at 3 press 1\n", 1},
      {"at 3 press 1 2 3 4\n", 1},
      {"at 3 press one 2\n", 1},
      {"at 3 press nan 2\n", 1},
      {"at 3 press 1 2 -1\n", 1},
      {"at 3 key\n", 1},
      {"at 3 key A B\n", 1},
      {"\n\nat 3\n", 3},
      {"at 3 keyup\n", 1},
      {"at 3 move 1\n", 1},
      {"at 3 fps 0\n", 1},
      {"at 3 fps fast\n", 1},
      // A tap's release lands two frames on; no frame may pass the counter's end.
      {"at 9223372036854775807 tap 1 2\n", 1},
      {"at 9223372036854775806 press 1 2\n", 1},
      {"at 99999999999999999999 key A\n", 1},
  };
  for (const auto& [text, line] : bad) {
    auto s = parseScript(text);
    EXPECT_FALSE(s.ok()) << text;
    EXPECT_EQ(s.errorLine, line) << text;
    EXPECT_NE(s.error.find("line " + std::to_string(line)), std::string::npos) << s.error;
    EXPECT_TRUE(s.events.empty());
  }
}

// Timers in seconds run at the measured rate: a rate no display gives would
// make many times the scenery. From 10 to 500 a second is taken.
TEST(Script, TakesOnlyTheRatesADisplayGives) {
  // Both ends of the range are taken, 10 and 500 themselves.
  for (const char* rate : {"10", "59.94", "500"}) {
    auto s = parseScript(std::string("at 3 fps ") + rate + "\n");
    ASSERT_TRUE(s.ok()) << rate << ": " << s.error;
    EXPECT_DOUBLE_EQ(s.events[0].fps, std::stod(rate));
  }
  for (const char* rate : {"0.1", "9.999", "500.5", "1000", "-60"}) {
    auto s = parseScript(std::string("at 1 key Q\nat 3 fps ") + rate + "\n");
    EXPECT_FALSE(s.ok()) << rate;
    EXPECT_EQ(s.errorLine, 2) << rate;
    EXPECT_NE(s.error.find("from 10 to 500"), std::string::npos) << s.error;
  }
}

TEST(FormatNumber, WholeNumbersHaveNoDecimals) {
  EXPECT_EQ(plat::formatNumber(0), "0");
  // Negative zero compares equal to zero but carries a sign, which must not reach the text.
  EXPECT_EQ(plat::formatNumber(-0.0), "0");
  EXPECT_EQ(plat::formatNumber(150), "150");
  EXPECT_EQ(plat::formatNumber(-5), "-5");
  EXPECT_EQ(plat::formatNumber(2.5), "2.5");
  EXPECT_EQ(plat::formatNumber(123456789012), "123456789012");
  // Whole numbers stay whole however many zeros they end in.
  EXPECT_EQ(plat::formatNumber(100000), "100000");
  // The shortest form of this value would be 1e+06, so whole numbers need a path of their own.
  EXPECT_EQ(plat::formatNumber(1e6), "1000000");
  EXPECT_EQ(plat::formatNumber(-3e7), "-30000000");
  // Too large for a 64-bit integer, so a whole number can't be printed by way of one.
  EXPECT_EQ(plat::formatNumber(1e22), "10000000000000000000000");
  // Other numbers keep their shortest exact form.
  EXPECT_EQ(plat::formatNumber(0.1), "0.1");
  // Small fractions may use an exponent; only whole numbers are kept from it.
  EXPECT_EQ(plat::formatNumber(1e-7), "1e-07");
  EXPECT_EQ(plat::formatNumber(-2.75), "-2.75");
}
