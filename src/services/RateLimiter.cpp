/*
 * Counts requests per key in whole clock minutes, split over shards so that different keys seldom
 * wait for one lock.
 */
#include "services/RateLimiter.h"

namespace services {

RateLimiter::RateLimiter(int perMinute, Clock clock) : perMinute_(perMinute), clock_(std::move(clock)) {}

bool RateLimiter::allow(const std::string& key) {
  if (perMinute_ <= 0) return true;
  const long long minute = clock_() / 60;
  Shard& shard = shards_[std::hash<std::string>{}(key) % kShards];
  std::lock_guard lock(shard.mutex);
  if (shard.swept != minute) {
    std::erase_if(shard.counts, [&](const auto& kv) { return kv.second.minute != minute; });
    shard.swept = minute;
  }
  Count& c = shard.counts[key];
  if (c.minute != minute) c = Count{minute, 0};
  if (c.n >= perMinute_) return false;
  ++c.n;
  return true;
}

int RateLimiter::retryAfter() const {
  const long long now = clock_();
  // Runs from 60 in a minute's first second to 1 in its last: at 125 it is 60 - 5 = 55.
  return static_cast<int>(60 - now % 60);
}

}  // namespace services
