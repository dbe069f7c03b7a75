// Every game font resolves to an installed file and has a glyph for every
// character of every shipped language file.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/Fonts.h"

namespace {

// Checks the font table against the shipped language files, and the measuring and line breaking
// that text drawing relies on. The tests share a font book that is built on first use, so it comes
// after TTF_Init.
class Fonts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
  void TearDown() override {
    // The book goes before TTF_Quit, so that fonts it still holds are not closed after the library
    // has shut down.
    book_.reset();
    TTF_Quit();
  }
  plat::FontBook& book() {
    if (!book_) book_ = std::make_unique<plat::FontBook>();
    return *book_;
  }
  std::unique_ptr<plat::FontBook> book_;
};

// Code points of a UTF-8 text; a broken sequence reads as U+FFFD.
std::set<Uint32> codePoints(const std::string& s) {
  std::set<Uint32> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or an invalid
    // lead.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.insert(0xFFFD);
      // Only one byte is skipped, so reading picks up again at the next valid lead byte.
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits: for C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29
    // gives U+00E9.
    Uint32 cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.insert(cp);
    i += len;
  }
  return out;
}

}  // namespace

TEST_F(Fonts, EveryFontHasEveryCharacterOfTheLanguageFiles) {
  std::set<Uint32> wanted;
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(VELMORA_DATA_DIR)) {
    if (e.path().extension() != ".ini") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    for (Uint32 cp : codePoints(text.str()))
      if (cp >= 0x20 && cp != 0x7F) wanted.insert(cp);
    ++files;
  }
  // Without this, a wrong or empty folder would leave few or no characters to look for and the
  // glyph check would pass for nothing.
  ASSERT_GE(files, 7);  // six languages and the title screen's file

  for (const auto& spec : plat::fontTable()) {
    TTF_Font* font = book().font(spec.name);
    ASSERT_NE(font, nullptr) << spec.name;
    // Its own face, not the last-resort fallback.
    const std::string file = book().fileFor(spec.name);
    bool own = false;
    // Only file names are compared, so the folder a font was found in does not matter.
    for (const char* f : spec.files) own = own || std::filesystem::path(file).filename() == f;
    EXPECT_TRUE(own) << spec.name << " fell back to " << file;
    std::string missing;
    for (Uint32 cp : wanted)
      if (!TTF_GlyphIsProvided32(font, cp)) missing += "U+" + std::to_string(cp) + " ";
    EXPECT_TRUE(missing.empty()) << spec.name << " (" << file << ") lacks " << missing;
  }
}

TEST_F(Fonts, UnknownNamesDrawInTheDefaultFont) {
  EXPECT_NE(book().font("font_NoSuchFont"), nullptr);
  EXPECT_EQ(book().fileFor("font_NoSuchFont"), book().fileFor(plat::kDefaultFont));
  EXPECT_EQ(book().fileFor(""), book().fileFor(plat::kDefaultFont));
}

TEST_F(Fonts, MissingFontFilesNeverStopTheGame) {
  plat::FontBook empty({"/nonexistent-font-folder"});
  EXPECT_EQ(empty.font("fnt_SignUI_A"), nullptr);
  EXPECT_GT(empty.width("fnt_SignUI_A", "Play"), 0);
  EXPECT_GT(empty.lineHeight("fnt_SignUI_A"), 0);
}

TEST_F(Fonts, MeasuresTheWidestLineAndWrapsAtSpaces) {
  const std::string f = "fnt_SignUI_A";
  EXPECT_GT(book().width(f, "Play"), 0);
  EXPECT_DOUBLE_EQ(book().width(f, "ab\nabcdef"), book().width(f, "abcdef"));
  EXPECT_GT(book().lineHeight(f), 20);

  TTF_Font* font = book().font(f);
  const double two = book().width(f, "goat goat");
  // The limit is exactly the width of two words, so a line that just fits must stay whole.
  EXPECT_EQ(plat::breakLines(font, "goat goat goat goat", two),
            (std::vector<std::string>{"goat goat", "goat goat"}));
  // A single word wider than the limit is kept in one piece.
  EXPECT_EQ(plat::breakLines(font, "Baahlectronica x", 10), (std::vector<std::string>{"Baahlectronica", "x"}));
  // With a negative width only the newline breaks the text.
  EXPECT_EQ(plat::breakLines(font, "one\ntwo", -1), (std::vector<std::string>{"one", "two"}));
}
