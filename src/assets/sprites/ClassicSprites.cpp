#include "assets/Catalogue.h"

namespace assets {

void addClassicSprites(Catalogue&) {}

}  // namespace assets
