#pragma once
// Pictures of the first screen kept from an earlier start, so that the next
// start of the same build shows them without painting them again. The
// browser keeps the packed bytes in its Cache Storage under the build's name
// (the desktop paints them each time: it has threads for that).
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "assets/Catalogue.h"

namespace plat {

struct KeptPicture {
  std::string sprite;
  int frame = 0;
  assets::Image image;
};

// Packs pictures one by one, from any thread.
class PicturePack {
 public:
  void add(const std::string& sprite, int frame, const assets::Image& image);
  bool empty() const { return count() == 0; }
  size_t count() const;
  // The packed bytes; the pack is empty again after.
  std::string take();

 private:
  mutable std::mutex mutex_;
  std::string bytes_;
  std::uint32_t count_ = 0;
};

// The pictures of a pack; nothing at all for bytes that are not a whole,
// well-formed pack (a kept copy cut short or of another kind).
std::vector<KeptPicture> unpackPictures(const std::uint8_t* data, size_t size);

}  // namespace plat
