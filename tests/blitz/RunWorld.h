#pragma once
// The Blitz scene as the game builds it, for the scenarios of the staged
// run: the controller, the runners, the track and the tap zones.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "blitz/BlitzScene.h"
#include "blitz/FourFrameTrigger1.h"
#include "blitz/OneFrameTrigger.h"
#include "blitz/Register.h"
#include "blitz/RevGoat_01_2J_V2.h"
#include "blitz/RevGoat_01_4J1_V2.h"
#include "blitz/RevGoat_01_V2.h"
#include "blitz/RevMode_1Goat_LandController.h"
#include "blitz/RevolutionControler_v2.h"
#include "blitz/RevolutionHole.h"
#include "blitz/RevolutionLand01.h"
#include "blitz/ScorePost.h"
#include "blitz/TwoFrameTrigger1.h"
#include "core/Register.h"
#include "support/TestWorld.h"

namespace run_test {

struct RunOptions {
  double playIntro = 0;  // 1 = the run starts in stage 3
  plat::OsKind os = plat::OsKind::Windows;
  std::uint64_t seed = 1;
  bool holes = true;  // false: the track lays land only
};

inline testing_support::WorldOptions worldOptions(const RunOptions& o) {
  testing_support::WorldOptions w;
  w.os = o.os;
  w.seed = o.seed;
  w.registrar = [](eng::Registry& r) {
    registerCore(r);
    registerBlitzRun(r);
    registerBlitzBonus(r);
  };
  return w;
}

struct RunWorld : testing_support::TestWorld {
  explicit RunWorld(RunOptions o = {}) : TestWorld(worldOptions(o)) {
    gs.PlayIntro = o.playIntro;
    if (!o.holes) gs.RevolutionHazardSpace = std::numeric_limits<double>::infinity();
    enter(blitz::kSceneName);
  }

  RevolutionControler_v2& controller() { return *first<RevolutionControler_v2>(); }

  // Stage 3 widens the spacing; keep the track free of holes there too.
  void keepHolesAway() { gs.RevolutionHazardSpace = std::numeric_limits<double>::infinity(); }

  // A tap on the middle of the zone that steers `runner` (through the shown camera).
  void tapZoneOf(const RevRunner& runner, int finger = 0) {
    tapScene(zoneMiddleX(runner), zoneMiddleY(runner), finger);
  }
  void pressZoneOf(const RevRunner& runner, int finger = 0) {
    pressScene(zoneMiddleX(runner), zoneMiddleY(runner), finger);
  }
  void releaseZoneOf(const RevRunner& runner, int finger = 0) {
    releaseScene(zoneMiddleX(runner), zoneMiddleY(runner), finger);
  }

  // The zone box that holds the runner's start position.
  eng::Box zoneOf(const RevRunner& runner) {
    for (RevTapZone* z : all<RevTapZone>())
      if (z->containsPoint(runner.xstart, runner.ystart - 1)) return *z->box();
    ADD_FAILURE() << "no zone for the runner";
    return {};
  }
  double zoneMiddleX(const RevRunner& r) { return (zoneOf(r).left + zoneOf(r).right) / 2; }
  double zoneMiddleY(const RevRunner& r) { return (zoneOf(r).top + zoneOf(r).bottom) / 2; }

  // The nearest hole in the runner's row that has not passed it yet.
  RevolutionHole* nextHoleFor(const RevRunner& runner) {
    RevolutionHole* best = nullptr;
    for (RevolutionHole* h : all<RevolutionHole>())
      if (h->y == runner.ystart && h->box()->right > runner.box()->left && (!best || h->x < best->x))
        best = h;
    return best;
  }

  int plays(const std::string& name) { return sound().playCount(name); }
};

}  // namespace run_test
