#pragma once
// The services' HTTP API (JSON), on a cpp-httplib server:
//   GET   /v1/health
//   POST  /v1/players                 {"name"?}   -> 201 {"id", "token", "name"}
//   PATCH /v1/players/me              {"name"}    -> 200 {"id", "name"}
//   POST  /v1/runs                    {"replay", "score"} -> 201 {"board", "score", "rank", "best"}
//   GET   /v1/leaderboards/{board}?span=all|week|day&limit=N&around=me
//   POST  /v1/achievements/{id}, GET /v1/achievements
// and, when a folder is given, the browser build from it.
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/RateLimiter.h"
#include "services/ReplayPool.h"
#include "services/Storage.h"
#include "services/WebFiles.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace services {

struct ApiConfig {
  std::vector<std::string> origins;  // other origins allowed to call (CORS)
  int perAddressPerMinute = 1200;    // 0: no limit
  int perTokenPerMinute = 600;
  size_t maxReplayBytes = 1 << 20;
  long long maxFrames = 60LL * 60 * 60;
  size_t maxHeaders = 64;
  std::string webDir;              // empty: no browser build
  std::function<long long()> now;  // seconds since the epoch (UTC); the system clock when empty
  std::ostream* log = nullptr;     // one line a request; never a header or a body
};

class ServicesApi {
 public:
  ServicesApi(Storage& storage, ReplayPool& replays, ApiConfig config);
  ~ServicesApi();
  // Registers the routes and the limits on `server`.
  void install(httplib::Server& server);

  // The five achievements the game has.
  static const std::vector<std::string>& achievementIds();

 private:
  struct Reply;
  long long now() const;
  std::optional<Player> caller(const httplib::Request& req, Reply& reply);

  void health(const httplib::Request& req, httplib::Response& res);
  void createPlayer(const httplib::Request& req, httplib::Response& res);
  void renamePlayer(const httplib::Request& req, httplib::Response& res);
  void postRun(const httplib::Request& req, httplib::Response& res);
  void leaderboard(const httplib::Request& req, httplib::Response& res);
  void postAchievement(const httplib::Request& req, httplib::Response& res);
  void listAchievements(const httplib::Request& req, httplib::Response& res);

  Storage& storage_;
  ReplayPool& replays_;
  ApiConfig config_;
  RateLimiter byAddress_;
  RateLimiter byToken_;
  std::unique_ptr<WebFiles> web_;
  std::mutex logMutex_;
  // Players known by their token's hash: a player's id never changes, so
  // signed-in reads need not ask the store who is calling.
  struct KnownPlayers {
    std::mutex mutex;
    std::unordered_map<std::string, long long> ids;
  };
  static constexpr size_t kKnownShards = 16;
  static constexpr size_t kKnownPerShard = 20000;
  std::array<KnownPlayers, kKnownShards> known_;
};

}  // namespace services
