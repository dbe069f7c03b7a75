#include "platform/KeptPictures.h"

#include <cstring>

namespace plat {

namespace {

// "VPK1", the count, then each picture: the sprite's name (its length
// first), the frame, width and height, and its pixels as they are in memory
// (the browser and the desktops this runs on are all little-endian).
constexpr char kMagic[4] = {'V', 'P', 'K', '1'};
constexpr size_t kHeader = sizeof kMagic + sizeof(std::uint32_t);
// No picture of the game comes near this; a larger one is a damaged pack.
constexpr std::int32_t kMaxSide = 8192;

template <class T>
void put(std::string& out, T v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

struct Reader {
  const std::uint8_t* at;
  const std::uint8_t* end;
  template <class T>
  bool get(T& v) {
    if (static_cast<size_t>(end - at) < sizeof v) return false;
    std::memcpy(&v, at, sizeof v);
    at += sizeof v;
    return true;
  }
};

}  // namespace

void PicturePack::add(const std::string& sprite, int frame, const assets::Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
    return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (bytes_.empty()) bytes_.assign(kHeader, '\0');
  put(bytes_, static_cast<std::uint32_t>(sprite.size()));
  bytes_ += sprite;
  put(bytes_, static_cast<std::int32_t>(frame));
  put(bytes_, static_cast<std::int32_t>(image.width));
  put(bytes_, static_cast<std::int32_t>(image.height));
  bytes_.append(reinterpret_cast<const char*>(image.pixels.data()),
                image.pixels.size() * sizeof(std::uint32_t));
  ++count_;
}

size_t PicturePack::count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return count_;
}

std::string PicturePack::take() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string out;
  if (count_ == 0) return out;
  std::memcpy(bytes_.data(), kMagic, sizeof kMagic);
  std::memcpy(bytes_.data() + sizeof kMagic, &count_, sizeof count_);
  out.swap(bytes_);
  count_ = 0;
  return out;
}

std::vector<KeptPicture> unpackPictures(const std::uint8_t* data, size_t size) {
  std::vector<KeptPicture> out;
  if (!data || size < kHeader || std::memcmp(data, kMagic, sizeof kMagic) != 0) return out;
  Reader in{data + sizeof kMagic, data + size};
  std::uint32_t count = 0;
  in.get(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    KeptPicture p;
    std::uint32_t nameSize = 0;
    std::int32_t frame = 0, w = 0, h = 0;
    if (!in.get(nameSize) || nameSize > static_cast<size_t>(in.end - in.at)) return {};
    p.sprite.assign(reinterpret_cast<const char*>(in.at), nameSize);
    in.at += nameSize;
    if (!in.get(frame) || !in.get(w) || !in.get(h) || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
      return {};
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (pixels * sizeof(std::uint32_t) > static_cast<size_t>(in.end - in.at)) return {};
    p.frame = frame;
    p.image.width = w;
    p.image.height = h;
    p.image.pixels.resize(pixels);
    std::memcpy(p.image.pixels.data(), in.at, pixels * sizeof(std::uint32_t));
    in.at += pixels * sizeof(std::uint32_t);
    out.push_back(std::move(p));
  }
  if (in.at != in.end) return {};  // more than it says: not one of ours
  return out;
}

}  // namespace plat
