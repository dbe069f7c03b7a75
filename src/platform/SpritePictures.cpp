/*
 * Lists the sprite frames in one flat order and has each painted by a job, which then raises that
 * frame's ready flag. The list is complete before the first job is added, so jobs never see it
 * grow.
 */
#include "platform/SpritePictures.h"

#include <algorithm>

namespace plat {

SpritePictures::SpritePictures(const assets::Catalogue& catalogue, Preparation& preparation,
                               const std::vector<int>& lanes, const std::vector<const eng::SpriteDef*>& first) {
  auto list = [this](const eng::SpriteDef& def) {
    // A sprite already listed is refused here, so those in `first` are not repeated by the pass
    // over the whole library.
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
    // The job keeps a plain pointer to the frame, so this object must outlive the jobs.
    preparation.add(lanes[i % lanes.size()], [p, &catalogue] {
      p->image = catalogue.paint(p->def->name, p->frame);
      // Pairs with the acquire in ready(): whoever reads true also sees the finished image.
      p->ready.store(true, std::memory_order_release);
    });
  }
}

bool SpritePictures::find(const eng::SpriteDef& def, int frame, size_t& index) const {
  auto it = start_.find(&def);
  if (it == start_.end() || frame < 0 || frame >= std::max(1, def.frames)) return false;
  index = it->second + static_cast<size_t>(frame);
  return true;
}

}  // namespace plat
