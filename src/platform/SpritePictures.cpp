#include "platform/SpritePictures.h"

#include <algorithm>

namespace plat {

SpritePictures::SpritePictures(const assets::Catalogue& catalogue, Preparation& preparation,
                               const std::vector<int>& lanes, const std::vector<const eng::SpriteDef*>& first) {
  auto list = [this](const eng::SpriteDef& def) {
    if (!start_.emplace(&def, frames_.size()).second) return;
    for (int f = 0; f < std::max(1, def.frames); ++f) {
      auto p = std::make_unique<Frame>();
      p->def = &def;
      p->frame = f;
      frames_.push_back(std::move(p));
    }
  };
  for (const eng::SpriteDef* def : first)
    if (def && catalogue.spriteLibrary().find(def->name) == def) list(*def);
  firstCount_ = frames_.size();
  for (const auto& [name, def] : catalogue.spriteLibrary().all()) list(def);
  if (lanes.empty()) return;
  for (size_t i = 0; i < frames_.size(); ++i) {
    Frame* p = frames_[i].get();
    const int lane = lanes[i % lanes.size()];
    const int rows = catalogue.paintsInBands(p->def->name) ? bandRows(p->def->width, p->def->height) : 0;
    if (rows == 0) {
      preparation.add(lane, [p, &catalogue] {
        p->image = catalogue.paint(p->def->name, p->frame);
        p->ready.store(true, std::memory_order_release);
      });
      continue;
    }
    // Each band is painted on a picture of its own, whose other rows hold
    // whatever the painter left there, and its rows copied out.
    struct Band {
      assets::Image image;
      int row = 0;  // the rows above are done
    };
    auto band = std::make_shared<Band>();
    preparation.addSteps(lane, [p, &catalogue, band, rows] {
      const int w = p->def->width, h = p->def->height;
      assets::Image& img = band->image;
      if (band->row == 0) p->image = assets::Image(w, h);
      if (img.width != w || img.height != h) img = assets::Image(w, h);
      const int from = band->row, to = std::min(h, from + rows);
      std::fill(img.pixels.begin() + static_cast<std::ptrdiff_t>(from) * w,
                img.pixels.begin() + static_cast<std::ptrdiff_t>(to) * w, 0u);
      img.paintFrom = from;
      img.paintTo = to;
      catalogue.paintRows(p->def->name, p->frame, img);
      if (img.paintFrom != from || img.paintTo != to) {
        // A painter that makes a picture of its own has made all of it.
        if (img.width == w && img.height == h) p->image = std::move(img);
        else p->image = catalogue.paint(p->def->name, p->frame);
        band->row = h;
      } else if (img.width == w && img.height == h && img.pixels.size() == p->image.pixels.size()) {
        std::copy(img.pixels.begin() + static_cast<std::ptrdiff_t>(from) * w,
                  img.pixels.begin() + static_cast<std::ptrdiff_t>(to) * w,
                  p->image.pixels.begin() + static_cast<std::ptrdiff_t>(from) * w);
        band->row = to;
      } else {
        p->image = catalogue.paint(p->def->name, p->frame);
        band->row = h;
      }
      if (band->row < h) return false;
      band->image = assets::Image();
      p->ready.store(true, std::memory_order_release);
      return true;
    });
  }
}

int SpritePictures::bandRows(int width, int height) {
  if (width <= 0 || height <= 0 || width * height < kBandedArea) return 0;
  return std::max(8, kBandPixels / width);
}

bool SpritePictures::find(const eng::SpriteDef& def, int frame, size_t& index) const {
  auto it = start_.find(&def);
  if (it == start_.end() || frame < 0 || frame >= std::max(1, def.frames)) return false;
  index = it->second + static_cast<size_t>(frame);
  return true;
}

}  // namespace plat
