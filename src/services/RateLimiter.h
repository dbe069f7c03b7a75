#pragma once
// Requests a minute per key (an address, a token's hash): each key may make
// `perMinute` requests in each minute of the clock it is given; past that,
// refused until the next minute. Keys of past minutes are forgotten, so
// memory stays bounded by the keys seen in one minute.
#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace services {

class RateLimiter {
 public:
  using Clock = std::function<long long()>;  // seconds, any origin
  RateLimiter(int perMinute, Clock clock);

  // Counts one request of `key`; false when it is past the limit. A limit of
  // 0 or less allows everything.
  bool allow(const std::string& key);
  // Seconds until the key's minute ends.
  int retryAfter() const;

 private:
  struct Count {
    long long minute = 0;
    int n = 0;
  };
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::string, Count> counts;
    long long swept = 0;
  };
  static constexpr size_t kShards = 32;
  int perMinute_;
  Clock clock_;
  std::array<Shard, kShards> shards_;
};

}  // namespace services
