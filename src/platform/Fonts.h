#pragma once
// The game's named fonts, mapped to installed font files and pixel sizes,
// and the text measurement the engine lays labels out with.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"

typedef struct _TTF_Font TTF_Font;

namespace plat {

struct FontSpec {
  const char* name;
  std::vector<const char*> files;  // first installed one wins
  int size;                        // pixels
};

// Every font name the game uses. A name not listed draws in the current
// default font, font_Oswald_Germ.
const std::vector<FontSpec>& fontTable();
inline constexpr const char* kDefaultFont = "font_Oswald_Germ";

// Needs TTF_Init() before the first look-up and TTF_Quit() only after it is gone.
class FontBook final : public eng::TextMetrics {
 public:
  // Folders searched for font files; empty: the system's standard font folders.
  explicit FontBook(std::vector<std::string> folders = {});
  ~FontBook() override;
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  // The open font for a game font name, at `multiple` times its size (for
  // texts drawn larger); nullptr only if no font file at all is installed.
  TTF_Font* font(const std::string& name, int multiple = 1) const;
  // The file a name resolved to ("" if none).
  std::string fileFor(const std::string& name) const;

  double width(const std::string& font, const std::string& text) const override;
  double lineHeight(const std::string& font) const override;

 private:
  struct Open {
    TTF_Font* font = nullptr;
    std::string file;
  };
  const Open& open(const std::string& name, int multiple) const;
  std::string locate(const std::vector<const char*>& files) const;

  std::map<std::string, std::string> index_;  // file name -> full path
  mutable std::unordered_map<std::string, Open> open_;
  mutable std::unordered_map<std::string, double> widths_;
  mutable std::string widthKey_;
};

// The lines a text breaks into: at each '\n', and at spaces where a line
// would grow wider than `wrap` (wrap < 0: no wrapping). A word wider than
// `wrap` keeps a line of its own.
std::vector<std::string> breakLines(TTF_Font* font, const std::string& text, double wrap);
int textWidthPx(TTF_Font* font, const std::string& line);

}  // namespace plat
