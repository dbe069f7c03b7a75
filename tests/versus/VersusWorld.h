#pragma once
// A headless world with everything a Versus match or the scenery needs.
#include <memory>

#include "blitz/Register.h"
#include "core/Register.h"
#include "support/TestWorld.h"
#include "versus/Register.h"

namespace versus_testing {

inline void registerForVersus(eng::Registry& r) {
  registerCore(r);
  registerBlitzRun(r);
  registerBlitzBonus(r);
  registerBlitzScenery(r);
  registerVersus(r);
}

inline std::unique_ptr<testing_support::TestWorld> makeWorld(std::uint64_t seed = 1) {
  testing_support::WorldOptions o;
  o.seed = seed;
  o.registrar = registerForVersus;
  return std::make_unique<testing_support::TestWorld>(o);
}

}  // namespace versus_testing
