/*
 * Leaves the registry untouched: this function adds no scenery types to it.
 */
#include "blitz/Register.h"

void registerBlitzScenery(eng::Registry& /*registry*/) {}
