#include "assets/Catalogue.h"

namespace assets {

void addSceneryAndVersusSprites(Catalogue&) {}

}  // namespace assets
