#include "assets/Catalogue.h"

namespace assets {

void addBlitzSprites(Catalogue&) {}

}  // namespace assets
