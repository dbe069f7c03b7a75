/*
 * Fills two tables of texts by key, English and the chosen language, from a fixed list of data
 * files. Loading parses every file into a separate object, which replaces the current one only at
 * the end. Lookups touch just these tables, first the chosen language and then English.
 */
#include "core/ProgramTexts.h"

#include <array>

#include "core/TextLines.h"
#include "platform/Interfaces.h"

namespace core {

namespace {

// One file an area, so each part of the program keeps its texts in its own file.
constexpr std::array<const char*, 6> kAreas = {
    "Texts-Common.ini", "Texts-Saves.ini", "Texts-Look.ini",
    "Texts-Services.ini", "Texts-Input.ini", "Texts-Web.ini",
};

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

void ProgramTexts::load(const plat::GameData& data, std::string_view language) {
  // Without any of the files the texts already shown stay, as the language files do.
  ProgramTexts fresh;
  bool found = false;
  for (const char* area : kAreas)
    if (auto text = data.read(area)) {
      fresh.addArea(*text, language);
      found = true;
    }
  // One file found is enough to replace both tables; keys of an absent area then read as
  // themselves.
  if (found) *this = std::move(fresh);
}

void ProgramTexts::addArea(const std::string& text, std::string_view language) {
  std::string_view section;
  for (const std::string& raw : splitTextLines(text)) {
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    // The first '=' splits, so a=b=c gives key a and text b=c. An empty text is stored too and
    // hides the English one.
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string key(trim(line.substr(0, eq)));
    std::string value(trim(line.substr(eq + 1)));
    if (key.empty()) continue;
    // Must copy before the move below: with ENG as the language, the line goes into both tables.
    if (section == "ENG") english_[key] = value;
    if (section == language) chosen_[key] = std::move(value);
  }
}

std::string ProgramTexts::get(std::string_view key) const {
  if (auto it = chosen_.find(key); it != chosen_.end()) return it->second;
  if (auto it = english_.find(key); it != english_.end()) return it->second;
  return std::string(key);
}

bool ProgramTexts::has(std::string_view key) const {
  return chosen_.count(key) || english_.count(key);
}

}  // namespace core
