#pragma once
// A Classic game without a window, and the small set-ups the tests share.
#include <gtest/gtest.h>

#include <algorithm>

#include "classic/ClassicGoat.h"
#include "classic/Hole.h"
#include "classic/JumpZone.h"
#include "classic/Register.h"
#include "core/Register.h"
#include "support/TestWorld.h"

namespace classic_test {

inline testing_support::WorldOptions classicOptions(std::uint64_t seed = 1) {
  testing_support::WorldOptions o;
  o.seed = seed;
  o.registrar = [](eng::Registry& r) {
    registerCore(r);
    registerClassic(r);
  };
  return o;
}

struct ClassicWorld : testing_support::TestWorld {
  explicit ClassicWorld(std::uint64_t seed = 1) : TestWorld(classicOptions(seed)) { ensureGoatImages(); }

  // The looks are asserted on what is drawn; should the painted goats not be
  // in the catalogue, blank ones of the same names stand in for them.
  void ensureGoatImages() {
    std::vector<std::string> names = {"spr_GoldGoatWalk", "spr_GoldGoat_Jump", "spr_GoatGoldFall",
                                      "spr_GoldGoat"};
    for (int n = 1; n <= 4; ++n) {
      const std::string g = "spr_Goat" + std::to_string(n);
      for (const std::string& suffix :
           {std::string("_Walk"), std::string("_Jump"), std::string("Fall"), std::string()})
        names.push_back(g + suffix);
    }
    for (const std::string& name : names) {
      if (catalogue.sprite(name)) continue;
      assets::SpriteAsset a;
      a.def.name = name;
      a.def.width = a.def.height = 64;
      a.def.originX = 32;
      a.def.originY = 64;
      a.def.frames = 13;
      a.def.animSpeed = 0.25;
      catalogue.addSprite(std::move(a));
    }
  }

  void startGame() { enter("rm_GameSpace"); }

  // Both hole locks held with no timer to free them: the rows bring no
  // holes of their own, so a test places exactly the ones it wants.
  void quietRows() {
    gs.TopLeft = 1;
    gs.BotLeft = 1;
  }

  classic::Hole& holeAt(double x, double groundLine) {
    return game->scene().spawn<classic::Hole>(x, groundLine, "Holes");
  }

  // A drawn sprite at exactly this point, or nullptr.
  const eng::DrawCmd* spriteAt(double x, double y) const {
    for (const auto& c : drawn().cmds())
      if (c.kind == eng::DrawCmd::Kind::Sprite && c.x == x && c.y == y) return &c;
    return nullptr;
  }
  std::string spriteNameAt(double x, double y) const {
    const eng::DrawCmd* c = spriteAt(x, y);
    return c && c->sprite ? c->sprite->name : std::string();
  }

  // The scene rows from the top of what a sprite command paints to the
  // bottom of it (fully clear pixels and faint edges left out).
  struct Rows {
    double top, bottom;
  };
  Rows paintedRows(const eng::DrawCmd& c) const {
    const assets::Image img = catalogue.paint(c.sprite->name, c.frame);
    int first = img.height, last = -1;
    for (int row = 0; row < img.height; ++row)
      for (int col = 0; col < img.width; ++col)
        if ((img.pixels[static_cast<size_t>(row * img.width + col)] >> 24) > 40) {
          first = std::min(first, row);
          last = row;
        }
    return {c.y + (first - c.sprite->originY) * c.scaleY, c.y + (last + 1 - c.sprite->originY) * c.scaleY};
  }

  template <class T>
  int count() {
    return game->scene().count<T>();
  }
};

}  // namespace classic_test
