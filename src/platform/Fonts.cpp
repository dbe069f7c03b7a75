/*
 * Finds font files on disk, opens them under the game's font names and measures text with them.
 * The constructor indexes file names by folder priority; a look-up then goes from game name to
 * table entry, to candidate files, to the first one SDL_ttf can open. Opened fonts and measured
 * widths are cached in mutable members, so the const methods change shared state as they run. The
 * free functions below work on an already opened font and keep no state.
 */
#include "platform/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace plat {

namespace fs = std::filesystem;

namespace {

// One display family for every title, sign, score and button (Comic Neue
// Bold), and its regular weight for small print. The game's font names stay
// as they are; only the files behind them are chosen here.
const char* const kDisplay[] = {"ComicNeue-Bold.otf", "ComicNeue_Bold.otf", "DejaVuSans-Bold.ttf"};
const char* const kSmallPrint[] = {"ComicNeue-Regular.otf", "ComicNeue_Regular.otf", "DejaVuSans.ttf"};

// Used when none of a font's own files is installed.
const char* const kFallbacks[] = {"DejaVuSans.ttf", "LiberationSans-Regular.ttf", "DejaVuSans-Bold.ttf"};

template <size_t N>
std::vector<const char*> files(const char* const (&list)[N]) {
  return std::vector<const char*>(list, list + N);
}

}  // namespace

// Built once on first use and kept until the program ends, so references into it stay valid.
const std::vector<FontSpec>& fontTable() {
  static const std::vector<FontSpec> table = {
      {"font_Oswald_Germ", files(kDisplay), 36},
      {"font_Oswald_Germ_Classic", files(kDisplay), 26},
      {"font_Oswald_Germ_Score", files(kDisplay), 80},
      {"font_Oswald_Germ_SpecialThanks", files(kDisplay), 28},
      {"fnt_SignUI_A", files(kDisplay), 40},
      {"font_ComixSans", files(kDisplay), 20},
      {"font_ComixSans_Classic", files(kDisplay), 40},
      {"font_SegoePrint", files(kSmallPrint), 24},
      {"fnt_BogusFlow_34", files(kDisplay), 34},
      {"fnt_Google", files(kDisplay), 28},
      {"font_Title", files(kDisplay), 64},
  };
  return table;
}

namespace {

// An unlisted name gets the default font's entry; the first entry is the last resort if the
// default itself is not in the table.
const FontSpec& specFor(const std::string& name) {
  const auto& table = fontTable();
  for (const auto& s : table)
    if (name == s.name) return s;
  for (const auto& s : table)
    if (std::string(kDefaultFont) == s.name) return s;
  return table.front();
}

// The order is a priority: the program's own fonts come before the user's, and those before the
// system's, because the index keeps the first file of a given name.
std::vector<std::string> standardFolders() {
  std::vector<std::string> out;
  if (char* base = SDL_GetBasePath()) {
    out.push_back((fs::path(base) / "fonts").string());
    out.push_back((fs::path(base) / ".." / "share" / "velmora" / "fonts").string());
    SDL_free(base);
  }
  if (const char* home = std::getenv("HOME")) {
    out.push_back((fs::path(home) / ".local/share/fonts").string());
    out.push_back((fs::path(home) / ".fonts").string());
  }
  out.push_back("/usr/local/share/fonts");
  out.push_back("/usr/share/fonts");
  return out;
}

}  // namespace

FontBook::FontBook(std::vector<std::string> folders) {
  if (folders.empty()) folders = standardFolders();
  // Index every font file once; the first folder that has a name wins.
  for (const auto& folder : folders) {
    std::error_code ec;
    // A folder that does not exist sets the error code instead of throwing, and the loop below is
    // skipped.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      std::error_code fec;
      if (!it->is_regular_file(fec)) continue;
      const auto& p = it->path();
      auto ext = p.extension().string();
      if (ext != ".ttf" && ext != ".otf" && ext != ".TTF" && ext != ".OTF") continue;
      // emplace() leaves an existing entry alone, which is how the earlier folder wins.
      index_.emplace(p.filename().string(), p.string());
    }
  }
}

FontBook::~FontBook() {
  for (auto& [key, o] : open_)
    if (o.font) TTF_CloseFont(o.font);
}

std::string FontBook::locate(const std::vector<const char*>& wanted) const {
  for (const char* f : wanted)
    if (auto it = index_.find(f); it != index_.end()) return it->second;
  return "";
}

const FontBook::Open& FontBook::open(const std::string& name, int multiple) const {
  // Each size is cached as a font of its own: "font_Title" at 1, "font_Title@2" at 2.
  const std::string key = multiple == 1 ? name : name + "@" + std::to_string(multiple);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const FontSpec& spec = specFor(name);
  Open o;
  std::vector<std::string> tries;
  // Candidates are tried in order: the font's own first installed file, then the shared fallbacks,
  // then the first file name in the index's sorted order.
  if (auto own = locate(spec.files); !own.empty()) tries.push_back(own);
  for (const char* f : kFallbacks)
    if (auto it = index_.find(f); it != index_.end()) tries.push_back(it->second);
  // Anything at all rather than no text.
  if (!index_.empty()) tries.push_back(index_.begin()->second);
  for (const auto& path : tries) {
    // The first file that opens ends the search; font_Title at twice its size is opened at 64 * 2
    // = 128.
    if ((o.font = TTF_OpenFont(path.c_str(), spec.size * multiple))) {
      o.file = path;
      break;
    }
  }
  // A failure is stored too, with a null font, so the files are not tried again on each call. The
  // returned reference survives later insertions, because an unordered_map does not move its
  // elements.
  return open_.emplace(key, o).first->second;
}

TTF_Font* FontBook::font(const std::string& name, int multiple) const {
  // Limits how many sizes of one font can be opened: 0 becomes 1 and 9 becomes 4.
  return open(name, std::clamp(multiple, 1, 4)).font;
}
std::string FontBook::fileFor(const std::string& name) const { return open(name, 1).file; }

int textWidthPx(TTF_Font* font, const std::string& line) {
  if (!font || line.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Gives the width of the widest line, not of the whole text run together.
double FontBook::width(const std::string& fontName, const std::string& text) const {
  // Labels are measured every frame; the cache is dropped when it grows large.
  constexpr size_t kMaxCached = 4096;
  // The key is built in storage kept for it: no allocation once it has grown.
  std::string& key = widthKey_;
  key.assign(fontName);
  // The separator keeps the pair distinct: without it, font "a" with text "bc" and font "ab" with
  // text "c" would share an entry.
  key += '\x1f';
  key += text;
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  TTF_Font* f = font(fontName);
  double w = 0;
  if (f) {
    size_t start = 0;
    while (start <= text.size()) {
      size_t nl = text.find('\n', start);
      if (nl == std::string::npos) nl = text.size();
      w = std::max(w, static_cast<double>(textWidthPx(f, text.substr(start, nl - start))));
      // Steps past the line break. After the last line this is size + 1, which ends the loop; an
      // empty text still passes through once and measures 0.
      start = nl + 1;
    }
  } else {
    eng::ApproxTextMetrics approx;
    w = approx.width(fontName, text);
  }
  // Cleared before the insertion, so the cache never holds more than 4096 entries.
  if (widths_.size() >= kMaxCached) widths_.clear();
  widths_.emplace(key, w);
  return w;
}

double FontBook::lineHeight(const std::string& fontName) const {
  TTF_Font* f = font(fontName);
  // Without a font the line height is a fixed 32, so layout still has a usable value.
  return f ? TTF_FontLineSkip(f) : 32;
}

std::vector<std::string> breakLines(TTF_Font* font, const std::string& text, double wrap) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The `<=` keeps empty lines: "ab" followed by a line break gives "ab" and "", and an empty text
  // gives one empty line.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    std::string para = text.substr(start, nl - start);
    start = nl + 1;
    // With a null font each width is 0, so for a wrap of 0 or more the paragraph stays whole.
    if (wrap < 0 || textWidthPx(font, para) <= wrap) {
      lines.push_back(para);
      continue;
    }
    // Greedy: add words while the line still fits.
    std::string line;
    size_t pos = 0;
    bool first = true;
    while (pos <= para.size()) {
      size_t sp = para.find(' ', pos);
      if (sp == std::string::npos) sp = para.size();
      std::string word = para.substr(pos, sp - pos);
      pos = sp + 1;
      std::string candidate = first ? word : line + " " + word;
      // The first word is taken without a test, which prevents an empty line before an overlong
      // word. With wrap 100, words of 60, 50 and 30 and a space of 5, 60 + 5 + 50 = 115 breaks,
      // then 50 + 5 + 30 = 85 fits.
      if (!first && textWidthPx(font, candidate) > wrap) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      first = false;
    }
    // The loop stores a line only when the next word overflows it, so the last one is added here.
    lines.push_back(line);
  }
  return lines;
}

}  // namespace plat
