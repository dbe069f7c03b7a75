/*
 * Works out which sprites a scene shows first, and queues the painting of the catalogue's frames
 * in that order. `firstScreenOf` sorts a scene's pictures into shown and hidden. The constructor
 * lists frames by urgency and gives each a job on a lane, painted whole or in bands. Jobs report
 * through each frame's `ready` flag, and `find` turns a sprite and frame number into a place in
 * the list.
 */
#include "platform/SpritePictures.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace plat {

FirstScreen firstScreenOf(const eng::Scene& scene, const eng::SpriteLibrary& sprites) {
  struct Item {
    double depth;
    long order;  // drawn later within a depth: a layer's picture before its entities
    const eng::SpriteDef* def;
    bool whole;  // lies over the whole screen
  };
  auto over = [](const eng::SpriteDef& d, double x, double y, double sx, double sy) {
    // A picture 100 wide with origin 50, at x 40 and scale 2, reaches from -60 to 140. Mirrored
    // pictures, with a negative scale, never count as covering.
    const double left = x - d.originX * sx, top = y - d.originY * sy;
    return sx > 0 && sy > 0 && left <= 0 && top <= 0 && left + d.width * sx >= eng::kScreenWidth &&
           top + d.height * sy >= eng::kScreenHeight;
  };
  std::vector<Item> items;
  for (const eng::Layer& l : scene.layers())
    if (const eng::SpriteDef* d = l.visible && !l.background.empty() ? sprites.find(l.background) : nullptr)
      items.push_back({l.depth, -1, d, !l.tileX && over(*d, l.bgX, l.bgY, 1, 1)});
  long order = 0;
  for (const eng::Entity* e : scene.allEntities()) {
    // Counted before the checks, so it follows scene order. Backgrounds use -1 and so lie behind
    // entities of equal depth.
    ++order;
    const eng::SpriteDef* d = e->sprite();
    if (!d || !e->visible) continue;
    const auto& layers = scene.layers();
    auto l =
        std::find_if(layers.begin(), layers.end(), [e](const eng::Layer& l) { return l.name == e->layer(); });
    // An entity whose layer is not found is treated as visible.
    if (l != layers.end() && !l->visible) continue;
    items.push_back(
        {e->depth(), order, d, e->alpha >= 1 && e->angle == 0 && over(*d, e->x, e->y, e->scaleX, e->scaleY)});
  }
  // The front first: the lowest depth is drawn last.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.order > b.order;
  });
  FirstScreen out;
  bool covered = false;
  for (const Item& it : items) {
    (covered ? out.behind : out.shown).push_back(it.def);
    // Updated after the push, so the covering picture itself still counts as shown and only those
    // behind it are hidden.
    covered = covered || it.whole;
  }
  return out;
}

SpritePictures::SpritePictures(const assets::Catalogue& catalogue, Preparation& preparation,
                               const std::vector<int>& lanes, const std::vector<const eng::SpriteDef*>& first,
                               const std::vector<const eng::SpriteDef*>& soon) {
  auto list = [this](const eng::SpriteDef& def) {
    // A sprite already listed keeps its earlier, more urgent place. Its frames lie side by side
    // from the stored index, which `find` relies on.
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
  // Frames below this index belong to the first screen and are never banded.
  firstCount_ = frames_.size();
  for (const eng::SpriteDef* def : soon)
    if (def && catalogue.spriteLibrary().find(def->name) == def) list(*def);
  for (const auto& [name, def] : catalogue.spriteLibrary().all()) list(def);
  // Without lanes the list exists, but no painting is queued.
  if (lanes.empty()) return;
  // The large pictures of a lane are painted on one picture the lane keeps
  // while it has any left; each band's rows are blanked, painted and copied
  // out, whatever the painter left in the other rows.
  struct Scratch {
    assets::Image image;
    size_t jobsLeft = 0;
  };
  std::unordered_map<int, std::shared_ptr<Scratch>> scratches;
  for (size_t i = 0; i < frames_.size(); ++i) {
    Frame* p = frames_[i].get();
    // Frames are dealt out in turn: with lanes 2 and 5, frames 0, 1 and 2 go to 2, 5 and 2.
    const int lane = lanes[i % lanes.size()];
    // What the first screen shows is painted whole: it is all needed at once,
    // and whole it costs the least.
    const bool banded = i >= firstCount_ && catalogue.paintsInBands(p->def->name);
    const int rows = banded ? bandRows(p->def->width, p->def->height, catalogue.bandsOf(p->def->name)) : 0;
    if (rows == 0) {
      // The job keeps a reference to the catalogue, which must outlive it. The release store comes
      // after the image is written, so a thread that sees `ready` with an acquire load also sees
      // the finished image.
      preparation.add(lane, [p, &catalogue] {
        if (!p->dropped.load(std::memory_order_acquire)) p->image = catalogue.paint(p->def->name, p->frame);
        p->ready.store(true, std::memory_order_release);
      });
      continue;
    }
    auto& scratch = scratches[lane];
    if (!scratch) scratch = std::make_shared<Scratch>();
    ++scratch->jobsLeft;
    // Each call paints one band and returns false while rows remain. `row` lives in the closure
    // between calls.
    preparation.addSteps(lane, [p, &catalogue, scratch, rows, row = 0]() mutable {
      const int w = p->def->width, h = p->def->height;
      const size_t area = static_cast<size_t>(w) * h;
      assets::Image& img = scratch->image;
      // Checked only before the first band, so a picture once begun is finished.
      if (row == 0 && p->dropped.load(std::memory_order_acquire)) {
        // Painted elsewhere on first use: nothing left to paint.
        if (--scratch->jobsLeft == 0) scratch->image = assets::Image();
        p->ready.store(true, std::memory_order_release);
        return true;
      }
      if (row == 0) {
        // Filled band by band, in order, so never blanked first.
        p->image = assets::Image();
        p->image.width = w;
        p->image.height = h;
        p->image.pixels.reserve(area);
      }
      // The lane's last picture may have had another size.
      if (img.width != w || img.height != h || img.pixels.size() != area) {
        img.width = w;
        img.height = h;
        img.pixels.resize(area);
      }
      const int from = row, to = std::min(h, from + rows);
      const auto first = img.pixels.begin() + static_cast<std::ptrdiff_t>(from) * w;
      const auto last = img.pixels.begin() + static_cast<std::ptrdiff_t>(to) * w;
      std::fill(first, last, 0u);
      img.paintFrom = from;
      img.paintTo = to;
      catalogue.paintRows(p->def->name, p->frame, img);
      // Unchanged marks mean the painter kept to the rows asked for.
      if (img.paintFrom != from || img.paintTo != to) {
        // A painter that makes a picture of its own has made all of it.
        if (img.width == w && img.height == h && img.pixels.size() == area) p->image = std::move(img);
        else p->image = catalogue.paint(p->def->name, p->frame);
        img = assets::Image();
        row = h;
      } else if (img.width == w && img.height == h && img.pixels.size() == area) {
        p->image.pixels.insert(p->image.pixels.end(), img.pixels.begin() + static_cast<std::ptrdiff_t>(from) * w,
                               img.pixels.begin() + static_cast<std::ptrdiff_t>(to) * w);
        row = to;
      } else {
        p->image = catalogue.paint(p->def->name, p->frame);
        img = assets::Image();
        row = h;
      }
      if (row < h) return false;
      // The last banded job of the lane frees the shared picture.
      if (--scratch->jobsLeft == 0) scratch->image = assets::Image();
      p->ready.store(true, std::memory_order_release);
      return true;
    });
  }
}

// Rows per band, or 0 to paint whole. Below `kBandedArea`, height 100 in 3 bands gives 34 rows, so
// bands of 34, 34 and 32. Height 20 in 4 bands would give 5, which is raised to 8.
int SpritePictures::bandRows(int width, int height, int bands) {
  if (width <= 0 || height <= 0) return 0;
  if (width * height >= kBandedArea) return std::max(8, kBandPixels / width);
  return bands > 1 ? std::max(8, (height + bands - 1) / bands) : 0;
}

bool SpritePictures::find(const eng::SpriteDef& def, int frame, size_t& index) const {
  auto it = start_.find(&def);
  // A sprite with no frames counts as having one, as in the list, so frame 0 is found.
  if (it == start_.end() || frame < 0 || frame >= std::max(1, def.frames)) return false;
  index = it->second + static_cast<size_t>(frame);
  return true;
}

}  // namespace plat
