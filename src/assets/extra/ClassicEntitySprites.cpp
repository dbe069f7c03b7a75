#include "assets/Catalogue.h"

namespace assets {

void addClassicEntitySprites(Catalogue&) {}

}  // namespace assets
