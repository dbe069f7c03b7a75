// A real server process killed with SIGKILL at random moments while clients
// post runs: every run it answered 201 is in the store when it comes back,
// and the store's counts still agree with its entries.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>

#include "Stores.h"
#include "services/Spans.h"
#include "services/Storage.h"

namespace services_test {
namespace {

// Binding to port 0 makes the system choose an unused port, and getsockname reads which. The
// socket is closed so that the server can bind the port itself.
int freePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  close(fd);
  return ntohs(a.sin_port);
}

// Returns the child's process id, which the test needs to kill it and to wait for it.
pid_t startServer(const std::string& db, int port) {
  const pid_t pid = fork();
  if (pid == 0) {
    const std::string listen = "127.0.0.1:" + std::to_string(port);
    execl(VELMORA_SERVICES_TEST_SERVER, VELMORA_SERVICES_TEST_SERVER, "--db", db.c_str(), "--listen",
          listen.c_str(), "--quiet", "--rate-address", "0", "--rate-token", "0", "--replay-workers", "4",
          static_cast<char*>(nullptr));
    // Reached only when execl fails. The child must end here, or it would go on as a second copy
    // of the test program.
    _exit(127);
  }
  return pid;
}

// Tries up to 200 times with 25 ms between, so a server that fails to start is given up after some
// five seconds or more.
bool waitHealthy(int port) {
  httplib::Client c("127.0.0.1", port);
  c.set_connection_timeout(0, 200000);
  for (int i = 0; i < 200; ++i) {
    if (auto r = c.Get("/v1/health"); r && r->status == 200) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

class KillTest : public testing::TestWithParam<StoreKind> {};

// All rounds share one database, so each server starts on what the last kill left behind. Only
// answers that arrived are recorded, and the store is opened directly at the end to compare.
TEST_P(KillTest, NoAcknowledgedRunIsLost) {
  ScratchDatabase db(GetParam());
  if (!db.available()) GTEST_SKIP() << "no PostgreSQL: set VELMORA_TEST_POSTGRES (scripts/ci/services.sh)";
  // The number of rounds can be raised through the environment; the default keeps an ordinary run
  // short.
  const int rounds = std::getenv("VELMORA_RANDOM_KILLS") ? std::atoi(std::getenv("VELMORA_RANDOM_KILLS")) : 4;
  std::mt19937 random(std::random_device{}());
  std::map<std::string, long long> acked;      // run -> score
  std::map<std::string, long long> bestAcked;  // player's token -> best acknowledged score
  std::map<std::string, long long> playerOf;   // token -> id
  for (int round = 0; round < rounds; ++round) {
    const int port = freePort();
    const pid_t pid = startServer(db.url(), port);
    ASSERT_TRUE(waitHealthy(port)) << "the server did not start";

    std::vector<std::string> tokens;
    httplib::Client setup("127.0.0.1", port);
    for (int i = 0; i < 6; ++i) {
      auto r = setup.Post("/v1/players", "{}", "application/json");
      ASSERT_TRUE(r && r->status == 201);
      const auto j = nlohmann::json::parse(r->body);
      tokens.push_back(j["token"]);
      playerOf[tokens.back()] = j["id"];
    }
    std::mutex mutex;
    std::atomic<int> answered{0};
    std::atomic<bool> dead{false};
    std::vector<std::thread> clients;
    for (size_t t = 0; t < tokens.size(); ++t) {
      clients.emplace_back([&, t] {
        httplib::Client c("127.0.0.1", port);
        c.set_read_timeout(5, 0);
        const httplib::Headers auth = {{"Authorization", "Bearer " + tokens[t]}};
        for (int i = 0; !dead && i < 100000; ++i) {
          // Spreads the scores over 0 to 4999: round 1, client 2, run 3 gives 7919 + 209458 + 93 =
          // 217470, so 2470. Scores may repeat, but round, client and number in the salt make each
          // script a run of its own.
          const long long score = (round * 7919 + static_cast<long long>(t) * 104729 + i * 31) % 5000;
          const std::string replay = "mode Blitz score " + std::to_string(score) + " frames 100 fake r" +
                                     std::to_string(round) + "t" + std::to_string(t) + "i" +
                                     std::to_string(i);
          auto r = c.Post("/v1/runs", auth, nlohmann::json{{"replay", replay}, {"score", score}}.dump(),
                          "application/json");
          if (!r) continue;  // the server is gone: whether this one landed is not known
          if (r->status == 201) {
            // The six clients share both maps.
            std::lock_guard lock(mutex);
            acked[nlohmann::json::parse(r->body)["run"]] = score;
            bestAcked[tokens[t]] = std::max(bestAcked[tokens[t]], score);
          }
          ++answered;
        }
      });
    }
    while (answered < 30) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // At least 30 answers are in by now; up to 300 ms more makes the kill fall at a different
    // point of the work each time.
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300000)(random)));
    // SIGKILL can't be caught, so the server gets no chance to finish or tidy up. `dead` is set
    // afterwards, so the clients are still posting when it strikes.
    kill(pid, SIGKILL);
    dead = true;
    int status = 0;
    // Waits until the process is really gone before the next one opens the same database.
    waitpid(pid, &status, 0);
    for (auto& c : clients) c.join();
    // False if the server had ended by itself, in which case the round would have tested no kill.
    EXPECT_TRUE(WIFSIGNALED(status));
  }

  // Back up after the last kill: all that was acknowledged is there.
  auto store = services::openStorage(db.url(), 2);
  for (const auto& [run, score] : acked)
    EXPECT_TRUE(store->hasRun(run)) << run << " (score " << score << ") lost";
  for (const auto& [token, best] : bestAcked) {
    const auto standing = store->standing(services::Board::Blitz, "all", playerOf[token]);
    ASSERT_TRUE(standing.has_value());
    // Not equality: a better run may have been stored just before the kill without its answer
    // arriving.
    EXPECT_GE(standing->score, best);
  }
  // The kept counts agree with the entries: the last entry's rank counts everyone ahead of it.
  const long long total = store->total(services::Board::Blitz, "all");
  // At least, for the same reason: a player whose only stored run was never acknowledged still
  // counts.
  EXPECT_GE(total, static_cast<long long>(bestAcked.size()));
  const auto all = store->top(services::Board::Blitz, "all", 1000000);
  EXPECT_EQ(static_cast<long long>(all.size()), total);
  for (size_t i = 0; i < all.size(); ++i) {
    long long ahead = 0;
    // Counts strictly higher scores, so ties share a rank: 300, 120, 120 must be ranked 1, 2, 2.
    for (const auto& e : all) ahead += e.score > all[i].score;
    EXPECT_EQ(all[i].rank, ahead + 1);
  }
  std::cout << "kill test: " << rounds << " kills, " << acked.size() << " acknowledged runs, all kept\n";
}

INSTANTIATE_TEST_SUITE_P(Sqlite, KillTest, testing::Values(StoreKind::Sqlite), storeName);
INSTANTIATE_TEST_SUITE_P(Postgres, KillTest, testing::Values(StoreKind::Postgres), storeName);

}  // namespace
}  // namespace services_test
