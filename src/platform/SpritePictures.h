#pragma once
// Every frame of every sprite of the catalogue, painted ahead by jobs of a
// Preparation (before the window is even open), waiting to become textures.
#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

#include "assets/Catalogue.h"
#include "engine/Scene.h"
#include "platform/Preparation.h"

namespace plat {

// The sprites of a scene's first screen, front to back: `shown` down to
// (and with) the first picture that lies over the whole screen, `behind`
// what that one hides. Whether the picture is opaque only its painting
// tells: this looks at its place, size and alpha, so a see-through one only
// means the pictures behind it are made a little later.
struct FirstScreen {
  std::vector<const eng::SpriteDef*> shown, behind;
};
FirstScreen firstScreenOf(const eng::Scene& scene, const eng::SpriteLibrary& sprites);

class SpritePictures {
 public:
  // Frames of at least this many pixels are painted in bands of rows of
  // about kBandPixels, a piece of their job each, so that no piece of the
  // preparation run between two frames takes long (but for those of the
  // sprites asked for first, painted whole).
  static constexpr int kBandedArea = 48 * 1024;
  static constexpr int kBandPixels = 48 * 1024;
  // The rows of each band of a frame of that size (0: painted whole); a
  // smaller one whose sprite asks for `bands` bands gets those.
  static int bandRows(int width, int height, int bands = 0);

  // The paint jobs are spread over `lanes`, round robin, so the lanes move
  // through the list side by side and the uploads can follow close behind.
  // The sprites in `first` (those the first screen shows) come first, then
  // those in `soon` (the rest of its scene), then all others.
  SpritePictures(const assets::Catalogue& catalogue, Preparation& preparation, const std::vector<int>& lanes,
                 const std::vector<const eng::SpriteDef*>& first = {},
                 const std::vector<const eng::SpriteDef*>& soon = {});

  size_t size() const { return frames_.size(); }
  // How many of the frames are those of the sprites asked for first.
  size_t firstCount() const { return firstCount_; }
  const eng::SpriteDef& def(size_t i) const { return *frames_[i]->def; }
  int frame(size_t i) const { return frames_[i]->frame; }
  bool ready(size_t i) const { return frames_[i]->ready.load(std::memory_order_acquire); }
  // Where a sprite's frame sits in the list; false if it has none.
  bool find(const eng::SpriteDef& def, int frame, size_t& index) const;
  // The painted picture, once ready(i); only the first call gets it.
  assets::Image take(size_t i) { return std::move(frames_[i]->image); }
  // Frame i was painted elsewhere (on first use): its job, if still to come, paints nothing.
  void drop(size_t i) { frames_[i]->dropped.store(true, std::memory_order_release); }

 private:
  struct Frame {
    const eng::SpriteDef* def = nullptr;
    int frame = 0;
    assets::Image image;
    std::atomic<bool> ready{false};
    std::atomic<bool> dropped{false};
  };
  std::vector<std::unique_ptr<Frame>> frames_;
  std::unordered_map<const eng::SpriteDef*, size_t> start_;  // its frame 0 in frames_
  size_t firstCount_ = 0;
};

}  // namespace plat
