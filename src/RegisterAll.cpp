/*
 * Passes one registry through seven registration functions in a fixed order, core first and the
 * frontend last.
 */
#include "RegisterAll.h"

#include "blitz/Register.h"
#include "classic/Register.h"
#include "core/Register.h"
#include "frontend/Register.h"
#include "versus/Register.h"

void registerGame(eng::Registry& registry) {
  registerCore(registry);
  registerBlitzRun(registry);
  registerBlitzBonus(registry);
  registerBlitzScenery(registry);
  registerVersus(registry);
  registerClassic(registry);
  registerFrontend(registry);
}
