#pragma once
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Types.h"

namespace eng {

// What the engine knows of a sprite: its size, origin, frames, collision box
// (in the sprite's own pixels, right/bottom exclusive) and animation speed
// (frames advanced per game frame at an entity's image speed 1).
struct SpriteDef {
  std::string name;
  int width = 0;
  int height = 0;
  double originX = 0;
  double originY = 0;
  int frames = 1;
  Box bbox{};
  double animSpeed = 0;
  // Worked out by the library as the sprite is added: whether there is a
  // collision box, and where it lies about the origin (in unscaled pixels).
  bool collides = false;
  Box aboutOrigin{};
};

class SpriteLibrary {
 public:
  SpriteLibrary() = default;
  SpriteLibrary(const SpriteLibrary& o) : defs_(o.defs_) { index(); }
  SpriteLibrary& operator=(const SpriteLibrary& o) {
    if (this != &o) {
      defs_ = o.defs_;
      index();
    }
    return *this;
  }
  // Moving keeps the map's nodes, and so the names the index looks at.
  SpriteLibrary(SpriteLibrary&&) noexcept = default;
  SpriteLibrary& operator=(SpriteLibrary&&) noexcept = default;

  void add(SpriteDef def) {
    auto [it, fresh] = defs_.try_emplace(def.name);
    it->second = std::move(def);
    SpriteDef& d = it->second;
    // A sprite without a collision box (an empty one) collides with nothing.
    d.collides = !(d.bbox.right <= d.bbox.left || d.bbox.bottom <= d.bbox.top);
    d.aboutOrigin = {d.bbox.left - d.originX, d.bbox.top - d.originY, d.bbox.right - d.originX,
                     d.bbox.bottom - d.originY};
    byName_[it->first] = &it->second;
  }
  // Asked for by name every frame by many entities: hashed, and without making a string.
  const SpriteDef* find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }
  const std::map<std::string, SpriteDef>& all() const { return defs_; }

 private:
  void index() {
    byName_.clear();
    for (const auto& [name, def] : defs_) byName_[name] = &def;
  }
  std::map<std::string, SpriteDef> defs_;
  std::unordered_map<std::string_view, const SpriteDef*> byName_;  // views of the keys of defs_
};

}  // namespace eng
