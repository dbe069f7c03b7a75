#include "assets/Catalogue.h"

namespace assets {

void addSounds(Catalogue&) {}

}  // namespace assets
