#include "assets/Catalogue.h"

namespace assets {

void addBlitzBonusEntitySprites(Catalogue&) {}

}  // namespace assets
