/*
 * Keeps sprites and sounds by name and makes their pixels and samples on request. Each add fills
 * both the map that holds the painter or synth and the engine library that holds the measurements.
 * Painting and synthesis look the name up again on each call and store nothing, so an unknown name
 * gives an empty result.
 */
#include "assets/Catalogue.h"

#include <cmath>

namespace assets {

void Catalogue::addSprite(SpriteAsset a) {
  if (sprites_.count(a.def.name)) return;
  spriteLib_.add(a.def);
  // The key is copied out first because a, which holds the name, is moved from in the same
  // emplace.
  std::string key = a.def.name;
  sprites_.emplace(std::move(key), std::move(a));
}

void Catalogue::addSound(SoundAsset a) {
  if (sounds_.count(a.name)) return;
  // Length in sixtieths of a second, rounded up: 0.51 s gives 30.6, so 31.
  soundLib_.add(a.name, static_cast<int>(std::ceil(a.seconds * 60.0)));
  std::string key = a.name;
  sounds_.emplace(std::move(key), std::move(a));
}

const SpriteAsset* Catalogue::sprite(const std::string& name) const {
  // Later adds leave the returned pointer valid, as map nodes stay put.
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

const SoundAsset* Catalogue::sound(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : &it->second;
}

Image Catalogue::paint(const std::string& name, int frame) const {
  const SpriteAsset* s = sprite(name);
  if (!s) return {};
  Image img(s->def.width, s->def.height);
  if (s->paint) s->paint(img, frame);
  return img;
}

void Catalogue::paintRows(const std::string& name, int frame, Image& img) const {
  const SpriteAsset* s = sprite(name);
  if (s && s->paint) s->paint(img, frame);
}

bool Catalogue::paintsInBands(const std::string& name) const {
  const SpriteAsset* s = sprite(name);
  return s && s->inBands;
}

int Catalogue::bandsOf(const std::string& name) const {
  const SpriteAsset* s = sprite(name);
  return s ? s->bands : 0;
}

std::vector<float> Catalogue::synthesize(const std::string& name, int sampleRate) const {
  const SoundAsset* s = sound(name);
  if (!s || !s->synth) return {};
  return s->synth(sampleRate);
}

SynthStep Catalogue::synthesizeInSteps(const std::string& name, int sampleRate) const {
  const SoundAsset* s = sound(name);
  if (s && s->steps) return s->steps(sampleRate);
  // The step captures this, so the catalogue must outlive it and stay where it is. An unknown name
  // finishes at once with no samples.
  return [this, name, sampleRate](std::vector<float>& out) {
    out = synthesize(name, sampleRate);
    return true;
  };
}

Catalogue makeCatalogue() {
  // Order matters where two families share a name: the earlier one keeps it.
  Catalogue c;
  addBlitzSprites(c);
  addSceneryAndVersusSprites(c);
  addClassicSprites(c);
  addFrontendSprites(c);
  addFocusRingSprites(c);
  addBlitzEntitySprites(c);
  addVersusEntitySprites(c);
  addClassicEntitySprites(c);
  addFrontendEntitySprites(c);
  addBlitzBonusEntitySprites(c);
  addEffectSprites(c);
  addPauseSprites(c);
  addServicesSprites(c);
  addNoticeSprites(c);
  addSounds(c);
  return c;
}

}  // namespace assets
