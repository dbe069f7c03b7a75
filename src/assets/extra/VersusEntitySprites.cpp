#include "assets/Catalogue.h"

namespace assets {

void addVersusEntitySprites(Catalogue&) {}

}  // namespace assets
