/*
 * Turns a goat number into its feet on the Feet layer; 1 to 4 pick that goat's own, any other
 * number the gold ones.
 */
#include "classic/GoatFeet.h"

#include "classic/ClassicLayout.h"

namespace classic {

void spawnGoatFeet(eng::Scene& scene, int goat, double x, double y) {
  switch (goat) {
    case 1: scene.spawn<Goat1Feet>(x, y, layer::Feet); break;
    case 2: scene.spawn<Goat2Feet>(x, y, layer::Feet); break;
    case 3: scene.spawn<Goat3Feet>(x, y, layer::Feet); break;
    case 4: scene.spawn<Goat4Feet>(x, y, layer::Feet); break;
    default: scene.spawn<GoatGoldFeet>(x, y, layer::Feet); break;
  }
}

}  // namespace classic
