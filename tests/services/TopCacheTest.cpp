// The top of a board kept in the process: when a kept top may be used, when
// it must be read again, and that a read begun before a change keeps nothing.
#include <gtest/gtest.h>

#include "services/TopCache.h"

namespace services_test {
namespace {

using services::Board;
using services::Entry;
using services::TopCache;
using namespace std::chrono_literals;

// A full top: players 1..kDepth with scores 1000, 999, ...
std::vector<Entry> fullTop(const std::string& tag = {}) {
  std::vector<Entry> out;
  for (int i = 0; i < TopCache::kDepth; ++i)
    out.push_back(Entry{i + 1, i + 1, "P" + std::to_string(i + 1) + tag, 1000 - i});
  return out;
}

class TopCacheTest : public testing::Test {
 protected:
  std::vector<Entry> top(int limit = 10) {
    return cache.top(Board::Blitz, "all", limit, [&](int depth) {
      ++loads;
      EXPECT_EQ(depth, TopCache::kDepth);
      if (during) during();
      return fullTop(std::to_string(loads));
    });
  }
  // The tag of the load an answer came from.
  static std::string from(const std::vector<Entry>& entries) { return entries.at(0).name.substr(2); }

  std::chrono::steady_clock::time_point now{};
  TopCache cache{1000ms, [this] { return now; }};
  int loads = 0;
  std::function<void()> during;  // runs inside a load
};

TEST_F(TopCacheTest, KeptForItsLifeThenRefreshedByOneReadWhileTheOthersUseTheLast) {
  const auto first = top(3);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[2].name, "P31");
  EXPECT_EQ(top(100).size(), 100u);
  now += 999ms;
  EXPECT_EQ(from(top()), "1");
  EXPECT_EQ(loads, 1);

  now += 1ms;
  std::string seenMeanwhile;
  during = [&] {
    during = nullptr;
    seenMeanwhile = from(top());  // another read while this one refreshes
  };
  EXPECT_EQ(from(top()), "2");
  EXPECT_EQ(seenMeanwhile, "1");
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(from(top()), "2");
  // Other boards and spans are kept apart.
  cache.top(Board::Classic, "all", 10, [](int) { return std::vector<Entry>{}; });
  cache.top(Board::Blitz, "d2027-01-01", 10, [](int) { return std::vector<Entry>{}; });
  EXPECT_EQ(from(top()), "2");
}

TEST_F(TopCacheTest, ARunThatMayChangeTheTopDropsIt) {
  struct Case {
    const char* what;
    long long player;
    long long score;
    std::vector<std::string> spans;
    bool dropped;
  };
  const std::vector<Case> cases = {
      {"below the last", 500, 900, {"all", "w2026-12-28"}, false},
      {"level with the last", 500, 901, {"all"}, true},
      {"above the last", 500, 950, {"all"}, true},
      {"a player shown, even lower", 7, 5, {"all"}, true},
      {"another span", 500, 2000, {"w2026-12-28", "d2027-01-01"}, false},
  };
  for (const auto& c : cases) {
    TopCache fresh(1000ms, [this] { return now; });
    int n = 0;
    auto read = [&] { return fresh.top(Board::Blitz, "all", 10, [&](int) { return ++n, fullTop(); }); };
    read();
    fresh.bestKept(Board::Blitz, c.spans, c.player, c.score);
    fresh.bestKept(Board::Classic, {"all"}, c.player, c.score);  // another board changes nothing here
    read();
    EXPECT_EQ(n, c.dropped ? 2 : 1) << c.what;
  }
  // A top of fewer than kDepth entries takes every run.
  TopCache small(1000ms, [this] { return now; });
  int n = 0;
  auto read = [&] {
    return small.top(Board::Blitz, "all", 10, [&](int) { return ++n, std::vector<Entry>{{1, 1, "A", 50}}; });
  };
  read();
  small.bestKept(Board::Blitz, {"all"}, 2, 1);
  read();
  EXPECT_EQ(n, 2);
}

TEST_F(TopCacheTest, AReadBegunBeforeAChangeKeepsNothing) {
  // A run this process kept while the top was being read (the read may not
  // have seen it): the next read reads again, even for a run far below.
  during = [&] {
    during = nullptr;
    cache.bestKept(Board::Blitz, {"all"}, 500, 1);
  };
  EXPECT_EQ(from(top()), "1");
  EXPECT_EQ(from(top()), "2");
  EXPECT_EQ(from(top()), "2");

  // The same for a refresh of a stale top, and for a rename.
  now += 1s;
  during = [&] {
    during = nullptr;
    cache.renamed(999);
  };
  EXPECT_EQ(from(top()), "3");
  EXPECT_EQ(from(top()), "4");

  // A rename drops only the tops that show the player.
  cache.renamed(999);
  EXPECT_EQ(from(top()), "4");
  cache.renamed(3);
  EXPECT_EQ(from(top()), "5");
  cache.clear();
  EXPECT_EQ(from(top()), "6");
}

TEST_F(TopCacheTest, AFailedReadKeepsNothingAndTheNextReadsAgain) {
  during = [] { throw std::runtime_error("the store is gone"); };
  EXPECT_THROW(top(), std::runtime_error);
  during = nullptr;
  EXPECT_EQ(from(top()), "2");
  // A failed refresh leaves the last answer, and the next read after it refreshes.
  now += 1s;
  during = [] { throw std::runtime_error("the store is gone"); };
  EXPECT_THROW(top(), std::runtime_error);
  during = nullptr;
  EXPECT_EQ(from(top()), "4");
}

}  // namespace
}  // namespace services_test
