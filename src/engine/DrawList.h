#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Types.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// One thing to draw this frame. Positions are in scene coordinates unless
// screenSpace is set (then they are logical screen coordinates, used by
// overlays that sit above every camera).
struct DrawCmd {
  enum class Kind { Sprite, Text, Rect };
  // Written out, so that a fresh command in the list is not first zeroed
  // whole (a frame makes hundreds): each field has its initialiser below.
  DrawCmd() {}  // NOLINT(modernize-use-equals-default)
  Kind kind = Kind::Sprite;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double angle = 0;  // degrees, counterclockwise
  double alpha = 1;
  bool screenSpace = false;

  // Sprite
  const SpriteDef* sprite = nullptr;
  int frame = 0;
  Color tint = kWhite;

  // Text
  std::string text;
  std::string font;
  Color color = kWhite;
  double wrapWidth = -1;  // < 0: no wrapping
  double lineSep = -1;    // < 0: the font's own line height
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;

  // Rect: x, y to x2, y2, filled with color (or only its outline)
  double x2 = 0, y2 = 0;
  bool outline = false;
};

// Commands on the logical screen, over every camera: overlays, rings, frames.
inline DrawCmd screenRect(double x1, double y1, double x2, double y2, Color color, double alpha = 1,
                          bool outline = false) {
  DrawCmd c;
  c.kind = DrawCmd::Kind::Rect;
  c.screenSpace = true;
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.color = color;
  c.alpha = alpha;
  c.outline = outline;
  return c;
}
inline DrawCmd screenSprite(const SpriteDef* sprite, double x, double y, double scaleX = 1,
                            double scaleY = 1) {
  DrawCmd c;
  c.kind = DrawCmd::Kind::Sprite;
  c.screenSpace = true;
  c.sprite = sprite;
  c.x = x;
  c.y = y;
  c.scaleX = scaleX;
  c.scaleY = scaleY;
  return c;
}
inline DrawCmd screenText(double x, double y, std::string text, std::string font, Color color) {
  DrawCmd c;
  c.kind = DrawCmd::Kind::Text;
  c.screenSpace = true;
  c.x = x;
  c.y = y;
  c.text = std::move(text);
  c.font = std::move(font);
  c.color = color;
  return c;
}

class DrawList {
 public:
  // The commands stay allocated from frame to frame; clearing only forgets them.
  void clear() {
    used_ = 0;
    front_.clear();
    shiftX_ = shiftY_ = 0;
  }
  // Drawn after every other command of the frame, whatever its entity's depth:
  // hints that must lie over the whole play field.
  void addInFront(DrawCmd c) {
    if (!discarding_) front_.push_back(std::move(c));
  }
  const std::vector<DrawCmd>& inFront() const { return front_; }
  // Moves the whole picture of this frame by (dx, dy) screen pixels, as a
  // shake does. Touches still map as if it stood still.
  void shiftPicture(double dx, double dy) {
    shiftX_ = dx;
    shiftY_ = dy;
  }
  double shiftX() const { return shiftX_; }
  double shiftY() const { return shiftY_; }
  void add(DrawCmd c) {
    if (!discarding_) slot(false) = std::move(c);
  }
  // A fresh command at the end, filled in place (a command is large: no copy).
  DrawCmd& next() { return slot(false); }
  // A command at the end whose fields other than a sprite's (kind, place,
  // scale, angle, opacity, screen space, sprite, frame, tint) are as a fresh
  // one's; the caller sets every one of those. Most of a frame's commands
  // are sprites: their places are reused without being reset whole.
  DrawCmd& nextSprite() { return slot(true); }
  std::span<const DrawCmd> cmds() const { return {cmds_.data(), used_}; }

  // A list that keeps nothing, for a game nobody sees (a replay checking a
  // run): the scene then runs only what drawing changes in the game, and
  // anything drawn all the same is dropped as it comes. Nothing but a
  // renderer reads it.
  void discard(bool on) {
    discarding_ = on;
    clear();
  }
  bool discarding() const { return discarding_; }

  // Look-ups for tests.
  std::vector<const DrawCmd*> sprites(const std::string& name) const {
    std::vector<const DrawCmd*> out;
    for (const auto& c : cmds())
      if (c.kind == DrawCmd::Kind::Sprite && c.sprite && c.sprite->name == name) out.push_back(&c);
    return out;
  }
  std::vector<const DrawCmd*> texts(const std::string& text) const {
    std::vector<const DrawCmd*> out;
    for (const auto& c : cmds())
      if (c.kind == DrawCmd::Kind::Text && c.text == text) out.push_back(&c);
    return out;
  }
  bool hasSprite(const std::string& name) const { return !sprites(name).empty(); }
  bool hasText(const std::string& text) const { return !texts(text).empty(); }

 private:
  DrawCmd& slot(bool spriteOnly) {
    if (discarding_) return scratch_;
    if (used_ == cmds_.size()) {
      cmds_.emplace_back();
      spriteOnly_.push_back(1);
    } else if (!spriteOnly || !spriteOnly_[used_]) {
      cmds_[used_] = DrawCmd();
    }
    spriteOnly_[used_] = spriteOnly;
    return cmds_[used_++];
  }
  std::vector<DrawCmd> cmds_;
  // Whether the place was last handed out for a sprite, so that only a
  // sprite's fields may differ from a fresh command's.
  std::vector<char> spriteOnly_;
  size_t used_ = 0;
  std::vector<DrawCmd> front_;
  double shiftX_ = 0, shiftY_ = 0;
  bool discarding_ = false;
  DrawCmd scratch_;  // what a discarding list hands out to be filled and forgotten
};

// Text measurement in a named font; the platform supplies the real one.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual double width(const std::string& font, const std::string& text) const = 0;
  virtual double lineHeight(const std::string& font) const = 0;
};

// Stand-in used when no platform is attached (tests): 14 units a character, 32 a line.
class ApproxTextMetrics final : public TextMetrics {
 public:
  double width(const std::string&, const std::string& text) const override;
  double lineHeight(const std::string&) const override { return 32; }
};

}  // namespace eng
