#pragma once
#include <map>
#include <string>
#include <string_view>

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
};

class SpriteLibrary {
 public:
  void add(SpriteDef def) {
    std::string key = def.name;
    defs_[key] = std::move(def);
  }
  const SpriteDef* find(std::string_view name) const {
    auto it = defs_.find(std::string(name));
    return it == defs_.end() ? nullptr : &it->second;
  }
  const std::map<std::string, SpriteDef>& all() const { return defs_; }

 private:
  std::map<std::string, SpriteDef> defs_;
};

}  // namespace eng
