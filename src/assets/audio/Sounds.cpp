/*
 * Fills one catalogue with effect sounds first, then music tracks.
 */
#include "assets/audio/AudioParts.h"

namespace assets {

void addSounds(Catalogue& c) {
  addEffectSounds(c);
  addMusicTracks(c);
}

}  // namespace assets
