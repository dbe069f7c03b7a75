#pragma once
// The top of each board and span, kept a moment in this process so that most
// reads of a board ask the database only for the reader's own standing.
//
// A kept top is used for `life` (a second or less); after that one read
// refreshes it while the others still get the last answer. A best this
// process kept, or a rename, drops at once each kept top it could change, so
// a player never reads a top without their own accepted run. Tops changed by
// other processes show when the kept one is refreshed. Nothing here must
// last: the database holds it all.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "services/Storage.h"

namespace services {

class TopCache {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using Load = std::function<std::vector<Entry>(int depth)>;
  static constexpr int kDepth = 100;  // entries kept: the most one read asks for

  // `clock`: the steady clock when empty.
  explicit TopCache(std::chrono::milliseconds life, Clock clock = {});

  // The first `limit` (at most kDepth) entries of the board in the span: the
  // kept ones, or what `load(kDepth)` reads, kept when nothing changed
  // meanwhile. `load` runs without the cache locked.
  std::vector<Entry> top(Board board, const std::string& spanKey, int limit, const Load& load);

  // A run this process kept for `playerId` with `score` on the board in these spans.
  void bestKept(Board board, const std::vector<std::string>& spanKeys, long long playerId, long long score);
  // A player's new name.
  void renamed(long long playerId);
  // Drops everything (players kept in bulk).
  void clear();

 private:
  struct Kept {
    std::shared_ptr<const std::vector<Entry>> entries;  // shared with the reads under way, never changed
    std::chrono::steady_clock::time_point readAt;       // when the read of the entries began
    uint64_t generation = 0;  // changes when the entries are dropped; a read begun before stores nothing
    int reading = 0;          // reads of this top under way
    bool refreshing = false;  // one of them refreshes stale entries, which the others still use
  };
  using Key = std::pair<Board, std::string>;

  std::chrono::steady_clock::time_point now() const;
  Kept& keptFor(const Key& key);
  void drop(Kept& kept);

  std::chrono::milliseconds life_;
  Clock clock_;
  std::mutex mutex_;
  std::map<Key, Kept> kept_;
  uint64_t generations_ = 0;
};

}  // namespace services
