#include "assets/Catalogue.h"

namespace assets {

void addBlitzEntitySprites(Catalogue&) {}

}  // namespace assets
