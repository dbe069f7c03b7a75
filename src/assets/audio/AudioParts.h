#pragma once
#include "assets/Catalogue.h"

namespace assets {

// The two halves of the sound catalogue.
void addEffectSounds(Catalogue& c);
void addMusicTracks(Catalogue& c);

}  // namespace assets
