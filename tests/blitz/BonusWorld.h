#pragma once
// The Blitz scene as the game builds it, for the pickup, transition and
// summary scenarios, with a few helpers to put things where a runner is.
#include <gtest/gtest.h>

#include <string>

#include "RunWorld.h"
#include "blitz/BonusControler.h"
#include "blitz/Register.h"
#include "core/Procedures.h"
#include "core/Register.h"
#include "support/TestWorld.h"

namespace bonus_test {

inline constexpr const char* kBlitz = blitz::kSceneName;

// The same game as the run scenarios build.
inline testing_support::WorldOptions blitzOptions(std::uint64_t seed = 1) {
  return run_test::worldOptions({.seed = seed});
}

// A world that has entered the Blitz scene with the texts loaded.
struct BlitzWorld : testing_support::TestWorld {
  explicit BlitzWorld(double playIntro = 1, std::uint64_t seed = 1) : TestWorld(blitzOptions(seed)) {
    gs.PlayIntro = playIntro;
    gs.Lives = 3;
    LocScript(*game);
    enter(kBlitz);
  }

  // A finger going down on the middle of `e` (and staying there) or tapping it.
  void pressOn(const eng::Entity& e, int finger = 0) {
    auto b = e.box();
    ASSERT_TRUE(b) << e.typeName() << " has no collision box";
    pressScene((b->left + b->right) / 2, (b->top + b->bottom) / 2, finger);
  }
  void tapOn(const eng::Entity& e, int finger = 0) {
    auto b = e.box();
    ASSERT_TRUE(b) << e.typeName() << " has no collision box";
    tapScene((b->left + b->right) / 2, (b->top + b->bottom) / 2, finger);
  }

  // Keeps the spawner from sending fruit of its own, so a test counts only its own.
  void holdTheSpawner() {
    for (BonusControler* b : all<BonusControler>()) b->Counter = -1e9;
  }

  int plays(const std::string& soundName) { return sound().playCount(soundName); }
};

// Moves `e` so that its collision box is centred on `target`'s.
inline void centreOn(eng::Entity& e, const eng::Entity& target) {
  auto tb = target.box();
  auto eb = e.box();
  ASSERT_TRUE(tb && eb) << e.typeName() << " or " << target.typeName() << " has no collision box";
  e.x += (tb->left + tb->right) / 2 - (eb->left + eb->right) / 2;
  e.y += (tb->top + tb->bottom) / 2 - (eb->top + eb->bottom) / 2;
}

}  // namespace bonus_test
