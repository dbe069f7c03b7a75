#include "assets/Catalogue.h"

namespace assets {

void addFrontendEntitySprites(Catalogue&) {}

}  // namespace assets
