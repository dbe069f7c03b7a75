#pragma once
// Every sprite and sound the game uses: what the engine needs to know of it
// (size, origin, frames, collision box, animation speed, length) and the code
// that paints or synthesises it. Nothing is loaded from disk.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Sound.h"
#include "engine/Sprite.h"

namespace assets {

// Straight-alpha pixels, 0xAARRGGBB, row by row.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  // The rows a painter has to paint, [paintFrom, paintTo): a large picture
  // is painted a band at a time, each band a painting of its own rows only
  // (what lands outside them is left to the band it belongs to).
  int paintFrom = 0;
  int paintTo = 1 << 30;
  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
};

using Painter = std::function<void(Image& img, int frame)>;

struct SpriteAsset {
  eng::SpriteDef def;
  Painter paint;
  // Whether the painter may paint a band of rows on its own (see Image):
  // not where it reads back what it painted (outlines, shadows, blurs).
  bool inBands = true;
  // The bands a picture too small to be painted in bands by its size alone
  // is painted in all the same, for what it costs (0: by its size).
  int bands = 0;
};

// Mono samples in [-1, 1] at the asked sample rate, exactly `seconds` long.
using Synth = std::function<std::vector<float>(int sampleRate)>;
// A sound made a small piece a call, for work cut into short slices: the
// call that finishes it puts the samples (the very ones of its Synth) in
// `out` and returns true.
using SynthStep = std::function<bool(std::vector<float>& out)>;

struct SoundAsset {
  std::string name;
  double seconds = 0;
  bool music = false;  // music loops seamlessly
  int channels = 1;    // 2: left and right samples interleaved
  Synth synth;
  // Where set, the same sound in pieces (a long track); otherwise it is made in one.
  std::function<SynthStep(int sampleRate)> steps;
};

class Catalogue {
 public:
  // The first asset of a name wins; later ones of the same name are ignored.
  void addSprite(SpriteAsset a);
  void addSound(SoundAsset a);

  const SpriteAsset* sprite(const std::string& name) const;
  const SoundAsset* sound(const std::string& name) const;
  const eng::SpriteLibrary& spriteLibrary() const { return spriteLib_; }
  const eng::SoundLibrary& soundLibrary() const { return soundLib_; }
  const std::map<std::string, SoundAsset>& sounds() const { return sounds_; }

  // Paint one frame (a blank image of the right size if the painter is missing).
  Image paint(const std::string& name, int frame) const;
  // Paints one frame's rows from img.paintFrom to img.paintTo into img (of
  // the sprite's size, blank in those rows); those rows come out as paint()'s.
  void paintRows(const std::string& name, int frame, Image& img) const;
  // Whether the sprite may be painted a band of rows at a time.
  bool paintsInBands(const std::string& name) const;
  // Its SpriteAsset's `bands` (0 for none).
  int bandsOf(const std::string& name) const;
  std::vector<float> synthesize(const std::string& name, int sampleRate) const;
  // The same samples a piece at a time (see SynthStep); one piece for most sounds.
  SynthStep synthesizeInSteps(const std::string& name, int sampleRate) const;

 private:
  std::map<std::string, SpriteAsset> sprites_;
  std::map<std::string, SoundAsset> sounds_;
  eng::SpriteLibrary spriteLib_;
  eng::SoundLibrary soundLib_;
};

// Builds the full catalogue of the game.
Catalogue makeCatalogue();

// The families that makeCatalogue() gathers. Named sprites of the game come
// first; the entity images of each mode that have no name of their own after.
void addBlitzSprites(Catalogue& c);
void addSceneryAndVersusSprites(Catalogue& c);
void addClassicSprites(Catalogue& c);
void addFrontendSprites(Catalogue& c);
// The focus ring of keys and pads (drawn by the program, not by a mode).
void addFocusRingSprites(Catalogue& c);
void addSounds(Catalogue& c);
void addBlitzEntitySprites(Catalogue& c);
void addVersusEntitySprites(Catalogue& c);
void addClassicEntitySprites(Catalogue& c);
void addFrontendEntitySprites(Catalogue& c);
void addBlitzBonusEntitySprites(Catalogue& c);
// Pictures drawn only for show: label badges, puffs and sparks, tap hints.
void addEffectSprites(Catalogue& c);
void addPauseSprites(Catalogue& c);
void addServicesSprites(Catalogue& c);
void addNoticeSprites(Catalogue& c);

}  // namespace assets
