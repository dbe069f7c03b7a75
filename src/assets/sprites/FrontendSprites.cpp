#include "assets/Catalogue.h"

namespace assets {

void addFrontendSprites(Catalogue&) {}

}  // namespace assets
