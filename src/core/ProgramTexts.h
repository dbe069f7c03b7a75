#pragma once
// Texts the program adds of its own (its messages, the labels of its own
// screens), kept apart from the language files, whose lines are numbered.
// Each area has a file data/Texts-AREA.ini with one section a language, named
// as the language files are ([ENG], [FR], [DEU], [ESP], [ITL], [PRT]), and
// lines `key=text`; `#` starts a comment line. A key missing in a language
// reads as its English text, a key missing everywhere as the key itself.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace plat {
class GameData;
}

namespace core {

class ProgramTexts {
 public:
  // Reads every area's file for the language ("ENG", "FR", ...).
  void load(const plat::GameData& data, std::string_view language);
  // Reads one area's text; for tests and the loader.
  void addArea(const std::string& text, std::string_view language);

  std::string get(std::string_view key) const;
  bool has(std::string_view key) const;

 private:
  std::map<std::string, std::string, std::less<>> chosen_;
  std::map<std::string, std::string, std::less<>> english_;
};

// One program text as an entity shows it every frame: looked up again only
// when the language changes, so a frame neither searches nor copies it.
class ShownText {
 public:
  explicit ShownText(std::string key) : key_(std::move(key)) {}
  const std::string& get(const ProgramTexts& texts, double language) {
    if (language != language_) {
      text_ = texts.get(key_);
      language_ = language;
    }
    return text_;
  }

 private:
  std::string key_;
  std::string text_;
  double language_ = -1;
};

}  // namespace core
