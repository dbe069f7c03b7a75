#pragma once
// A Classic game without a window, and the small set-ups the tests share.
#include <gtest/gtest.h>

#include "blitz/Register.h"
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
    registerBlitzBonus(r);
    registerClassic(r);
  };
  return o;
}

struct ClassicWorld : testing_support::TestWorld {
  explicit ClassicWorld(std::uint64_t seed = 1) : TestWorld(classicOptions(seed)) {}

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

  template <class T>
  int count() {
    return game->scene().count<T>();
  }
};

}  // namespace classic_test
