// Score.ini and Settings.ini: what the readers make of damaged files, and
// that what the writers write reads back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/Procedures.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Drives the readers and writers of the two save files through the test world's storage map. A
// test either puts raw text in and looks at the global state after reading, or fills the state,
// saves it and loads the files into a second world. The readers' second argument is the number of
// values wanted, 8 for the scores and 21 for the settings. Values are matched to fields by
// position alone, so scoreFields lists the scores in file order and the expected lists depend on
// that order.
std::vector<double> scoreFields(GlobalState& gs) {
  return {gs.GoatBucks,         gs.HighScore,         gs.HighScoreBlitz1,  gs.HighScoreBlitz2,
          gs.HighScoreBlitz3,   gs.HighScoreClassic1, gs.HighScoreClassic2, gs.HighScoreClassic3};
}

// The tests fill in 77, which none of their files contains, so a field the reader skipped can be
// told from one it set to 0.
void fillScores(GlobalState& gs, double v) {
  gs.GoatBucks = gs.HighScore = gs.HighScoreBlitz1 = gs.HighScoreBlitz2 = gs.HighScoreBlitz3 = v;
  gs.HighScoreClassic1 = gs.HighScoreClassic2 = gs.HighScoreClassic3 = v;
}

struct ScoreCase {
  const char* what;
  std::string file;
  std::vector<double> expect;  // the first values; the rest read 0
};

TEST(SaveFiles, ScoreFileReadsWholeNumbersAndZeroForAnythingElse) {
  const std::vector<ScoreCase> cases = {
      {"empty", "", {}},
      {"one value", "120", {120}},
      {"all eight", "1 2 3 4 5 6 7 8", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"lines and tabs", "10\n20\t30\r\n40\r\n", {10, 20, 30, 40}},
      {"text keeps its place", "12 abc 7", {12, 0, 7}},
      {"NaN and infinity", "nan 5 inf -inf 6", {0, 5, 0, 0, 6}},
      {"negative", "-3 4 -0", {0, 4, 0}},
      {"huge", "1e300 99999999999999999999 6", {0, 0, 6}},
      {"fractions", "3.5 4.0 0x10 7", {0, 4, 0, 7}},
      {"number glued to text", "5abc 9", {0, 9}},
  };
  for (const ScoreCase& c : cases) {
    TestWorld w;
    w.storage.files["Score.ini"] = c.file;
    fillScores(w.gs, 77);
    ReadScoreFile(*w.game, 8);
    std::vector<double> expect = c.expect;
    // Pads the short lists: {120} becomes 120 followed by seven zeros, which also demands that
    // places beyond the file's end are cleared.
    expect.resize(8, 0);
    EXPECT_EQ(scoreFields(w.gs), expect) << c.what;
  }
}

TEST(SaveFiles, MissingFileReadsZeroForEveryWantedValueOnly) {
  TestWorld w;
  fillScores(w.gs, 77);
  // Only two values are wanted, so GoatBucks and HighScore become 0 and the other six keep their
  // 77.
  ReadScoreFile(*w.game, 2);
  EXPECT_EQ(scoreFields(w.gs), (std::vector<double>{0, 0, 77, 77, 77, 77, 77, 77}));
}

TEST(SaveFiles, SettingsOutsideTheirFieldsRangeReadZero) {
  TestWorld w;
  // Language, SoundMute, RecordScore, PlayIntro, EnvironmentSet, GoatSkin, then GoatSong and the deaths count.
  w.storage.files["Settings.ini"] = "7 2 1 1 3 2 0 0 0 0 5 0 0 0 0 0 0 0 0 4000 0";
  // Each value is held against the range of its own field. 2 is refused for SoundMute but accepted
  // for GoatSkin, and 4000 stands as a deaths count. A refused value reads 0 and leaves its
  // neighbours in place.
  ReadSettingsFile(*w.game, 21);
  EXPECT_EQ(w.gs.Language, 0);
  EXPECT_EQ(w.gs.SoundMute, 0);
  EXPECT_EQ(w.gs.RecordScore, 1);
  EXPECT_EQ(w.gs.PlayIntro, 1);
  EXPECT_EQ(w.gs.EnvironmentSet, 0);
  EXPECT_EQ(w.gs.GoatSkin, 2);
  EXPECT_EQ(w.gs.GoatSong, 0);
  EXPECT_EQ(w.gs.Achievement_10Deaths, 4000);
}

TEST(SaveFiles, SettingsWithThreeValuesLeaveTheRestAtZero) {
  TestWorld w;
  w.storage.files["Settings.ini"] = "3 1 1\n";
  // These four fields lie behind the third value, so starting them above zero proves that the
  // reader clears them.
  w.gs.GoatSkin = 2;
  w.gs.MusicUnlock_NotBaahd = 1;
  w.gs.GoogleSignin = 1;
  w.gs.Achievement_10Deaths_Earned = 1;
  ReadSettingsFile(*w.game, 21);
  EXPECT_EQ(w.gs.Language, 3);
  EXPECT_EQ(w.gs.SoundMute, 1);
  EXPECT_EQ(w.gs.RecordScore, 1);
  EXPECT_EQ(w.gs.GoatSkin, 0);
  EXPECT_EQ(w.gs.MusicUnlock_NotBaahd, 0);
  EXPECT_EQ(w.gs.GoogleSignin, 0);
  EXPECT_EQ(w.gs.Achievement_10Deaths_Earned, 0);
}

TEST(SaveFiles, MegabytesOfJunkReadWithoutTrouble) {
  const std::string junk(8 << 20, 'x');
  const std::string digits(4 << 20, '9');
  // The noise string is given its length of 8 because a plain literal would end at the leading
  // NUL. Its first three bytes form one bad word, then comes the 2, and the last two bytes join
  // the junk into another bad word: 0, 2, 0.
  const std::vector<ScoreCase> cases = {
      {"one long word", junk, {}},
      {"a value, then junk", "5 " + junk + " 6", {5, 0, 6}},
      {"one endless number", digits + " 3", {0, 3}},
      {"binary noise", std::string("\0\xff\x01 2 \x80\x80", 8) + junk, {0, 2, 0}},
  };
  for (const ScoreCase& c : cases) {
    TestWorld w;
    w.storage.files["Score.ini"] = c.file;
    ReadScoreFile(*w.game, 8);
    std::vector<double> expect = c.expect;
    expect.resize(8, 0);
    EXPECT_EQ(scoreFields(w.gs), expect) << c.what;
  }
}

TEST(SaveFiles, WhatIsSavedReadsBackExactly) {
  TestWorld w;
  GlobalState& gs = w.gs;
  // The eight scores all differ, so two fields swapped between writer and reader would show.
  gs.GoatBucks = 2150;
  gs.HighScore = 12;
  gs.HighScoreBlitz1 = 480;
  gs.HighScoreBlitz2 = 210;
  gs.HighScoreBlitz3 = 3;
  gs.HighScoreClassic1 = 99;
  gs.HighScoreClassic2 = 98;
  gs.HighScoreClassic3 = 1;
  gs.Language = 5;
  gs.SoundMute = 1;
  gs.PlayIntro = 1;
  gs.EnvironmentSet = 2;
  gs.GoatSkin = 1;
  gs.SkinUnlock_WDD = 1;
  gs.EnvUnlock_PixelCity = 1;
  gs.GoatSong = 2;
  gs.MusicUnlock_AlienWalkToWork = 1;
  gs.GoogleSignin = 1;
  gs.Achievement_100 = 1;
  gs.Achievement_10Deaths = 37;
  ScoreSave(*w.game);
  SettingsSave(*w.game);

  // Whole numbers separated by white space, the whole file each time.
  for (auto [file, count] : {std::pair{"Score.ini", 8}, std::pair{"Settings.ini", 21}}) {
    // Uses at, which throws if the save did not create the file.
    std::istringstream in(w.storage.files.at(file));
    int n = 0;
    // Digits only means that a sign, a decimal point or an exponent in the file fails the test.
    for (std::string t; in >> t; ++n)
      EXPECT_EQ(t.find_first_not_of("0123456789"), std::string::npos) << file << ": " << t;
    EXPECT_EQ(n, count) << file;
  }

  TestWorld fresh;
  fresh.storage.files = w.storage.files;
  ReadScoreFile(*fresh.game, 8);
  ReadSettingsFile(*fresh.game, 21);
  std::vector<std::pair<std::string, double>> saved, loaded;
  // Walks the number fields by name, whether or not a file carries them. A field set above but not
  // saved would therefore break the comparison.
  gs.forEachNumber([&](const char* name, double& v) { saved.emplace_back(name, v); });
  fresh.gs.forEachNumber([&](const char* name, double& v) { loaded.emplace_back(name, v); });
  EXPECT_EQ(loaded, saved);
}

// Counts past a billion are real progress, not damage: every count the
// writer can write reads back, up to the largest whole number a double
// still counts exactly; beyond it the writer writes that largest one.
TEST(SaveFiles, LargeCountsReadBackAsWritten) {
  // From here on a double can no longer hold every whole number: 2^53 + 1 has no value of its own.
  constexpr double kLargestExact = 9007199254740992.0;  // 2^53
  // value is what the game holds when saving, reads what comes back. The two differ only in the
  // last case, where 2^55 is written as 2^53. 2147483648 is one more than a signed 32-bit integer
  // can hold.
  const struct {
    double value, reads;
  } cases[] = {{1e9, 1e9},
               {1e9 + 1, 1e9 + 1},
               {2147483648.0, 2147483648.0},
               {123456789012345.0, 123456789012345.0},
               {kLargestExact, kLargestExact},
               {kLargestExact * 4, kLargestExact}};
  for (const auto& c : cases) {
    TestWorld w;
    w.gs.GoatBucks = c.value;
    // Covers both ends of Score.ini, since GoatBucks is its first value and HighScoreClassic3 its
    // last.
    w.gs.HighScoreClassic3 = c.value;
    w.gs.Achievement_10Deaths = c.value;
    ScoreSave(*w.game);
    SettingsSave(*w.game);
    TestWorld fresh;
    fresh.storage.files = w.storage.files;
    ReadScoreFile(*fresh.game, 8);
    ReadSettingsFile(*fresh.game, 21);
    EXPECT_EQ(fresh.gs.GoatBucks, c.reads) << std::fixed << c.value;
    EXPECT_EQ(fresh.gs.HighScoreClassic3, c.reads) << std::fixed << c.value;
    EXPECT_EQ(fresh.gs.Achievement_10Deaths, c.reads) << std::fixed << c.value;
  }
}

TEST(SaveFiles, ReadersNeverWrite) {
  TestWorld w;
  w.storage.files["Score.ini"] = "junk";
  ReadScoreFile(*w.game, 8);
  ReadSettingsFile(*w.game, 21);
  EXPECT_EQ(w.storage.writes, 0);
  // Asks with count because indexing the map would itself create the entry. The readers neither
  // repair the damaged file nor create the missing one.
  EXPECT_EQ(w.storage.files.count("Settings.ini"), 0u);
}

}  // namespace
