#include "services/TopCache.h"

#include <algorithm>

namespace services {
namespace {

constexpr size_t kKeepKeys = 32;  // past this, tops nobody reads now are forgotten

std::vector<Entry> firstOf(const std::vector<Entry>& entries, int limit) {
  const size_t n = std::min(entries.size(), static_cast<size_t>(std::max(0, limit)));
  return {entries.begin(), entries.begin() + static_cast<long>(n)};
}

bool shows(const std::vector<Entry>& entries, long long playerId) {
  return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.playerId == playerId; });
}

}  // namespace

TopCache::TopCache(std::chrono::milliseconds life, Clock clock) : life_(life), clock_(std::move(clock)) {}

std::chrono::steady_clock::time_point TopCache::now() const {
  return clock_ ? clock_() : std::chrono::steady_clock::now();
}

TopCache::Kept& TopCache::keptFor(const Key& key) {
  if (auto it = kept_.find(key); it != kept_.end()) return it->second;
  if (kept_.size() >= kKeepKeys) {
    // Spans of days and weeks gone by: nobody reads them now.
    const auto t = now();
    std::erase_if(kept_, [&](const auto& k) {
      return k.second.reading == 0 && (!k.second.entries || t - k.second.readAt >= life_);
    });
  }
  Kept& k = kept_[key];
  k.generation = ++generations_;  // no read under way holds it
  return k;
}

void TopCache::drop(Kept& kept) {
  kept.entries.reset();
  kept.generation = ++generations_;
}

std::vector<Entry> TopCache::top(Board board, const std::string& spanKey, int limit, const Load& load) {
  const Key key{board, spanKey};
  uint64_t generation = 0;
  bool refresher = false;
  std::chrono::steady_clock::time_point began;
  std::shared_ptr<const std::vector<Entry>> last;
  {
    std::lock_guard lock(mutex_);
    Kept& k = keptFor(key);
    began = now();
    if (k.entries && (began - k.readAt < life_ || k.refreshing)) {
      last = k.entries;
    } else {
      if (k.entries) k.refreshing = refresher = true;
      ++k.reading;
      generation = k.generation;
    }
  }
  if (last) return firstOf(*last, limit);
  // Reading counts this read, so the key stays while it runs.
  auto finish = [&](std::shared_ptr<const std::vector<Entry>> read) {
    std::lock_guard lock(mutex_);
    Kept& k = kept_.at(key);
    --k.reading;
    if (refresher) k.refreshing = false;
    // Kept only if nothing was dropped since the read began, and nothing newer was kept meanwhile.
    if (read && k.generation == generation && (!k.entries || k.readAt <= began)) {
      k.entries = std::move(read);
      k.readAt = began;
    }
  };
  std::shared_ptr<const std::vector<Entry>> read;
  try {
    read = std::make_shared<const std::vector<Entry>>(load(kDepth));
  } catch (...) {
    finish(nullptr);
    throw;
  }
  finish(read);
  return firstOf(*read, limit);
}

void TopCache::bestKept(Board board, const std::vector<std::string>& spanKeys, long long playerId,
                        long long score) {
  std::lock_guard lock(mutex_);
  for (const auto& span : spanKeys) {
    auto it = kept_.find({board, span});
    if (it == kept_.end()) continue;
    Kept& k = it->second;
    // Bests only rise, so a score below a full top's last one never enters
    // it, now or later. A read under way may have begun before the run was
    // kept: it keeps nothing.
    const bool outside = k.entries && k.reading == 0 && k.entries->size() >= static_cast<size_t>(kDepth) &&
                         score < k.entries->back().score && !shows(*k.entries, playerId);
    if (!outside) drop(k);
  }
}

void TopCache::renamed(long long playerId) {
  std::lock_guard lock(mutex_);
  for (auto& [key, k] : kept_)
    if (k.reading > 0 || (k.entries && shows(*k.entries, playerId))) drop(k);
}

void TopCache::clear() {
  std::lock_guard lock(mutex_);
  for (auto& [key, k] : kept_) drop(k);
}

}  // namespace services
