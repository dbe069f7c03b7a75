// LocScript and the shipped language files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <fstream>
#include <set>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "core/Procedures.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// ENG, FR and DEU sit at indexes 0, 1 and 2, the Language values the LocScript tests below use for
// them.
const char* const kFiles[] = {"ENG.ini", "FR.ini", "DEU.ini", "ESP.ini", "ITL.ini", "PRT.ini"};

// Blank lines are kept, so an index in the result is the line's number in the file. A final
// newline adds no extra entry: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// A file that cannot be read gives an empty list, which the size assertions in the file tests turn
// into a failure before any line is indexed.
std::vector<std::string> shippedLines(TestWorld& w, const char* file) {
  return linesOf(w.data.read(file).value_or(""));
}

// Copies the texts behind the pointers, so a snapshot taken before a later LocScript call can be
// compared with the fields after it.
std::vector<std::string> fieldValues(GlobalState& gs) {
  std::vector<std::string> out;
  for (std::string* f : gs.textFields()) out.push_back(*f);
  return out;
}

bool validUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes follow; 9 marks a byte that cannot lead. For
    // C3 A9, C3 >> 5 is 6, so one byte must follow, and A9 >> 6 is 2 as required.
    size_t more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
    // The bounds test comes before the loop reads ahead: a two-byte lead at index 4 of a five-byte
    // string gives 4 + 1 >= 5 and fails.
    if (more == 9 || i + more >= s.size()) return false;
    for (size_t k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += more + 1;
  }
  return true;
}

TEST(LanguageFiles, EachHasAllItsFortyNineLinesFilled) {
  TestWorld w;
  std::vector<std::vector<std::string>> all;
  for (const char* file : kFiles) {
    std::vector<std::string> lines = shippedLines(w, file);
    ASSERT_EQ(lines.size(), 49u) << file;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(validUtf8(lines[i])) << file << " line " << i;
      // The first two lines fill no field, so they may be blank, but they must still be valid
      // UTF-8.
      if (i < 2) continue;
      EXPECT_NE(lines[i].find_first_not_of(' '), std::string::npos) << file << " line " << i << " is blank";
      // "#" breaks a line only where the Classic screens draw these three.
      if (i > 4) {
        EXPECT_EQ(lines[i].find('#'), std::string::npos) << file << " line " << i;
      }
    }
    all.push_back(lines);
  }
  // Each language is its own translation.
  for (size_t a = 0; a < all.size(); ++a)
    for (size_t b = a + 1; b < all.size(); ++b) EXPECT_NE(all[a][5], all[b][5]) << kFiles[a] << kFiles[b];
}

TEST(LanguageFiles, TitleScreenFileHoldsFourLinesPerLanguage) {
  TestWorld w;
  std::vector<std::string> lines = shippedLines(w, "Language.ini");
  // Two header lines and six blocks of four make 26. Spanish, language 3, has its texts at 4 * 3 +
  // 2 = 14 to 16.
  ASSERT_GE(lines.size(), 26u);
  for (int lang = 0; lang < 6; ++lang) {
    for (int k = 2; k <= 4; ++k) {
      EXPECT_FALSE(lines[static_cast<size_t>(4 * lang + k)].empty()) << lang;
    }
    // The title screen breaks the start text only for French, Spanish, Italian and Portuguese.
    if (lang == 0 || lang == 2) {
      EXPECT_EQ(lines[static_cast<size_t>(4 * lang + 2)].find('#'), std::string::npos) << lang;
    }
  }
}

TEST(LocScript, SwitchingLanguageRefillsEveryField) {
  TestWorld w;
  w.gs.Language = 2;
  LocScript(*w.game);
  // Field k holds line k + 2, so the order of textFields() must follow the file. The end iterator
  // at 46 is exclusive, which makes 44 fields.
  std::vector<std::string> german = shippedLines(w, "DEU.ini");
  // Lines 2 to 45 fill the fields; the pause and the winner banner read the lines after them.
  EXPECT_EQ(fieldValues(w.gs), std::vector<std::string>(german.begin() + 2, german.begin() + 46));
  EXPECT_EQ(w.gs.LocText, german);

  w.gs.Language = 0;
  LocScript(*w.game);
  std::vector<std::string> english = shippedLines(w, "ENG.ini");
  EXPECT_EQ(fieldValues(w.gs), std::vector<std::string>(english.begin() + 2, english.begin() + 46));
  EXPECT_EQ(w.gs.VelmoraBlitzTitle, english[20]);
  EXPECT_EQ(w.gs.ComingSoon, english[45]);
}

TEST(LocScript, ShorterFileKeepsTheOldEntriesBehindItsEnd) {
  TestWorld w;
  LocScript(*w.game);
  std::vector<std::string> english = w.gs.LocText;

  w.data.overrides["FR.ini"] = "f0\nf1\nf2\r\nf3\r\nf4\nf5\nf6\nf7\nf8\nf9\n";
  w.gs.Language = 1;
  LocScript(*w.game);
  ASSERT_EQ(w.gs.LocText.size(), 49u);
  EXPECT_EQ(w.gs.LocText[9], "f9");
  EXPECT_EQ(w.gs.LocText[10], english[10]);
  EXPECT_EQ(w.gs.StartButtonText, "f2");  // the CR of a CRLF line is not part of the text
  EXPECT_EQ(w.gs.ScoreText, "f3");
  EXPECT_EQ(w.gs.BonusPickupTwo, "f9");
  EXPECT_EQ(w.gs.PlayButtonLabel, english[10]);
  EXPECT_EQ(w.gs.ComingSoon, english[45]);
}

TEST(LocScript, LanguageOutsideTheSixLoadsEnglish) {
  const std::vector<std::string> english = [] {
    TestWorld w;
    return shippedLines(w, "ENG.ini");
  }();
  // One past the last language, a negative, a fraction that must not be cut down to German, a huge
  // number, and NaN, for which every ordered comparison is false.
  for (double lang : {6.0, -1.0, 2.5, 1e9, std::nan("")}) {
    TestWorld w;
    w.gs.Language = lang;
    LocScript(*w.game);
    EXPECT_EQ(w.gs.PlayButtonLabel, english[10]) << lang;
    EXPECT_EQ(w.gs.SignInLater, english[43]) << lang;
  }
}

class NoData final : public plat::GameData {
 public:
  std::optional<std::string> read(const std::string&) const override { return std::nullopt; }
};

TEST(LocScript, MissingFileLeavesTheTextsAsTheyAre) {
  TestWorld w;
  LocScript(*w.game);
  const std::vector<std::string> before = fieldValues(w.gs);
  NoData none;
  plat::Platform bare{w.system, w.network, w.storage, none, w.services};
  w.game->provide(bare);
  w.gs.Language = 4;
  // If the fields were refilled from LocText despite the failed read, the first one would take
  // entry 2, this placeholder, and the comparison would fail.
  w.gs.LocText.assign(3, "from the title screen");
  LocScript(*w.game);
  EXPECT_EQ(fieldValues(w.gs), before);
  // The world's own platform goes back before none and bare are destroyed, which happens ahead of
  // w because they are declared after it.
  w.game->provide(*w.platform);
}

TEST(ProgramTexts, EveryShippedKeyIsThereInAllSixLanguages) {
  const std::vector<std::string> languages = {"ENG", "FR", "DEU", "ESP", "ITL", "PRT"};
  for (const auto& entry : std::filesystem::directory_iterator(VELMORA_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("Texts-", 0) != 0) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    // The union of keys over all sections, so a key that only English lacks is caught too.
    std::set<std::string> keys;
    std::string section;
    std::map<std::string, std::set<std::string>> bySection;
    for (const std::string& line : linesOf(text.str())) {
      if (line.empty() || line[0] == '#') continue;
      if (line[0] == '[') {
        section = line.substr(1, line.find(']') - 1);
        continue;
      }
      const size_t eq = line.find('=');
      ASSERT_NE(eq, std::string::npos) << name << ": " << line;
      // For "key=" the sign is at 3 and the size is 4, so 4 < 4 fails.
      EXPECT_LT(eq + 1, line.size()) << name << ": empty text " << line;
      keys.insert(line.substr(0, eq));
      bySection[section].insert(line.substr(0, eq));
    }
    // Indexing a section that is absent creates an empty set, so a language left out altogether
    // fails the comparison.
    for (const std::string& lang : languages) EXPECT_EQ(bySection[lang], keys) << name << " [" << lang << "]";
  }
}

TEST(ProgramTexts, FollowTheLanguageAndFallBackToEnglishThenTheKey) {
  TestWorld w;
  // The German entry has spaces around the sign and at its end; the lookup below expects both key
  // and text trimmed.
  w.data.overrides["Texts-Common.ini"] =
      "# comment\n[ENG]\nhello=Hello\nonly.english=Just English\n[DEU]\nhello = Hallo \n";
  LocScript(*w.game);
  EXPECT_EQ(w.gs.programTexts.get("hello"), "Hello");
  w.gs.Language = 2;
  LocScript(*w.game);
  EXPECT_EQ(w.gs.programTexts.get("hello"), "Hallo");
  EXPECT_EQ(w.gs.programTexts.get("only.english"), "Just English");
  // An unknown key comes back as its own text, so only has() can tell it from a real entry.
  EXPECT_EQ(w.gs.programTexts.get("no.such.key"), "no.such.key");
  EXPECT_FALSE(w.gs.programTexts.has("no.such.key"));
}

}  // namespace
