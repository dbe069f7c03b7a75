/*
 * Answers the JSON API over HTTP and, when a web folder is configured, hands out its files as
 * well. A request first meets the pre-routing handler, which settles CORS, the header count and
 * the rate limits, and only then a route. API handlers run inside a guard that turns exceptions
 * into 503 or 500, and they leave at the first failed check with the error already written.
 * Requests can run on several server threads at once, so the token cache and the log are kept
 * behind mutexes. The installed handlers hold `this`, so the object must outlive the server's use
 * of them.
 */
#include "services/Api.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>

#include "services/Names.h"
#include "services/RunCheck.h"
#include "services/Spans.h"
#include "services/Tokens.h"

namespace services {
namespace {

using nlohmann::json;

// The limit check in leaderboard() also accepts at most three digits, and its error text names
// 100, so a larger value here means changing those too.
constexpr int kMaxLimit = 100;

// dump() throws on text that is not valid UTF-8; inside a guarded handler that ends as a 500.
void send(httplib::Response& res, int status, const json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

void fail(httplib::Response& res, int status, const std::string& why) {
  send(res, status, json{{"error", why}});
}

// An empty result means the 400 is already written, so the caller just returns. Nesting is checked
// on the raw text, before the parser builds anything from it. An empty body counts as {}, which
// lets a player be created without sending one. The last argument of parse turns exceptions off:
// bad text comes back as a discarded value.
std::optional<json> parseObject(const httplib::Request& req, httplib::Response& res) {
  if (!shallowJson(req.body)) {
    fail(res, 400, "the body nests too deep");
    return std::nullopt;
  }
  json body = json::parse(req.body.empty() ? std::string("{}") : req.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    fail(res, 400, "the body is not a JSON object");
    return std::nullopt;
  }
  return body;
}

// Uses gmtime_r with its own tm, since plain gmtime shares one buffer between threads. For
// example, 0 gives 1970-01-01T00:00:00Z.
std::string isoTime(long long t) {
  const std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  gmtime_r(&tt, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

// The "me" mark is present only on the caller's own entry. For an anonymous call `me` is 0, so no
// player may have the id 0.
json entryJson(const Entry& e, long long me) {
  json j{{"rank", e.rank}, {"name", e.name}, {"score", e.score}, {"player", e.playerId}};
  if (e.playerId == me) j["me"] = true;
  return j;
}

}  // namespace

struct ServicesApi::Reply {
  httplib::Response& res;
};

// The order here is the order listAchievements() reports. The list is built once, at the first
// call, which the language makes thread-safe.
const std::vector<std::string>& ServicesApi::achievementIds() {
  static const std::vector<std::string> ids = {"customized", "100", "400", "10deaths", "getalife"};
  return ids;
}

// Members are set up in the order the class declares them, so config_ must stay ahead of the
// limiters: they read it, as the parameter has been moved from by then.
ServicesApi::ServicesApi(Storage& storage, ReplayPool& replays, ApiConfig config)
    : storage_(storage),
      replays_(replays),
      config_(std::move(config)),
      byAddress_(config_.perAddressPerMinute, [this] { return now(); }),
      byToken_(config_.perTokenPerMinute, [this] { return now(); }) {
  if (!config_.webDir.empty()) web_ = std::make_unique<WebFiles>(config_.webDir);
}

ServicesApi::~ServicesApi() = default;

// Limits, spans, stored times and log lines all take their time from here, so a clock given in the
// config moves them together.
long long ServicesApi::now() const {
  if (config_.now) return config_.now();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Finds who is calling, from the cache or else from the store; an empty result means the 401 is
// already written. A cache hit fills in the id alone, so handlers may rely on player->id but not
// on the name.
std::optional<Player> ServicesApi::caller(const httplib::Request& req, Reply& reply) {
  const std::string token = bearerToken(req.get_header_value("Authorization"));
  if (token.empty()) {
    fail(reply.res, 401, "sign in first: Authorization: Bearer TOKEN");
    return std::nullopt;
  }
  const std::string hash = tokenHash(token);
  // A token's hash always picks the same shard, so callers in different shards never wait for each
  // other's lock.
  KnownPlayers& shard = known_[std::hash<std::string>{}(hash) % kKnownShards];
  {
    // The lock ends with this block, before the store is asked, so a slow lookup does not hold up
    // the shard. Two threads may both miss and both ask; the second emplace then changes nothing.
    std::lock_guard lock(shard.mutex);
    if (auto it = shard.ids.find(hash); it != shard.ids.end()) return Player{it->second, {}};
  }
  auto player = storage_.playerByTokenHash(hash);
  // Unknown tokens are not remembered: each try asks the store again.
  if (!player) {
    fail(reply.res, 401, "unknown token");
    return player;
  }
  std::lock_guard lock(shard.mutex);
  // A full shard is emptied whole instead of tracking which entry is oldest. Nothing is lost, as
  // the next request of each player fills its entry again. This caps the cache at 16 x 20000 =
  // 320000 entries.
  if (shard.ids.size() >= kKnownPerShard) shard.ids.clear();
  shard.ids.emplace(hash, player->id);
  return player;
}

void ServicesApi::install(httplib::Server& server) {
  // Runs before routing, so the limits also cover unknown paths and web files. Handled ends the
  // request here; Unhandled lets it go on to a route.
  server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    const std::string origin = req.get_header_value("Origin");
    const bool allowed = !origin.empty() && std::find(config_.origins.begin(), config_.origins.end(),
                                                      origin) != config_.origins.end();
    // Set before the limits are checked, so that a page from an allowed origin can read the 431
    // and 429 answers too. Other origins are not refused here, they just get no CORS header.
    if (allowed) {
      res.set_header("Access-Control-Allow-Origin", origin);
      res.set_header("Vary", "Origin");
    }
    if (req.headers.size() > config_.maxHeaders) {
      fail(res, 431, "too many headers");
      return httplib::Server::HandlerResponse::Handled;
    }
    bool ok = byAddress_.allow(req.remote_addr);
    const std::string token = bearerToken(req.get_header_value("Authorization"));
    // A request already refused by address is not charged to its token. The token has not been
    // checked at this point, so an unknown one is counted as well.
    if (ok && !token.empty() && config_.perTokenPerMinute > 0) ok = byToken_.allow(tokenHash(token));
    if (!ok) {
      res.set_header("Retry-After", std::to_string(byAddress_.retryAfter()));
      fail(res, 429, "too many requests; try again in a minute");
      return httplib::Server::HandlerResponse::Handled;
    }
    // A CORS preflight is answered here and reaches no route. Browsers send it without the
    // Authorization header, so it counts against the address only.
    if (req.method == "OPTIONS") {
      if (!allowed) {
        fail(res, 403, "origin not allowed");
        return httplib::Server::HandlerResponse::Handled;
      }
      res.status = 204;
      res.set_header("Access-Control-Allow-Methods", "GET, POST, PATCH, OPTIONS");
      res.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
      res.set_header("Access-Control-Max-Age", "600");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  // Wraps a member function as a route handler. A store failure becomes a 503 with Retry-After,
  // telling the client to repeat the request; anything else becomes a 500. The exception's own
  // text goes to the log alone, and fail() replaces whatever status and body the handler had set.
  auto guarded = [this](void (ServicesApi::*handler)(const httplib::Request&, httplib::Response&)) {
    return [this, handler](const httplib::Request& req, httplib::Response& res) {
      try {
        (this->*handler)(req, res);
      } catch (const StorageError& e) {
        if (config_.log) {
          std::lock_guard lock(logMutex_);
          *config_.log << "storage error: " << e.what() << std::endl;
        }
        res.set_header("Retry-After", "1");
        fail(res, 503, "the store is not available; try again");
      } catch (const std::exception& e) {
        if (config_.log) {
          std::lock_guard lock(logMutex_);
          *config_.log << "error: " << e.what() << std::endl;
        }
        fail(res, 500, "internal error");
      }
    };
  };
  server.Get("/v1/health", guarded(&ServicesApi::health));
  server.Post("/v1/players", guarded(&ServicesApi::createPlayer));
  server.Patch("/v1/players/me", guarded(&ServicesApi::renamePlayer));
  server.Post("/v1/runs", guarded(&ServicesApi::postRun));
  // The pattern must match the whole path, so /v1/leaderboards/Blitz, with its capital, finds no
  // route and ends as a 404.
  server.Get(R"(/v1/leaderboards/([a-z]+))", guarded(&ServicesApi::leaderboard));
  server.Post(R"(/v1/achievements/([0-9a-z]+))", guarded(&ServicesApi::postAchievement));
  server.Get("/v1/achievements", guarded(&ServicesApi::listAchievements));
  if (web_) {
    // Leaves out /v1/ so that a mistyped API path gets the JSON 404 and not an answer from the web
    // folder.
    server.Get(R"(/(?!v1/).*)", [this](const httplib::Request& req, httplib::Response& res) {
      const bool gzip = req.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
      auto a = web_->get(req.path, gzip, req.get_header_value("If-None-Match"));
      res.status = a.status;
      if (a.status == 404) return fail(res, 404, "not found");
      res.set_header("ETag", a.etag);
      res.set_header("Cache-Control", a.cacheControl);
      res.set_header("Vary", "Accept-Encoding");
      // A 304 has no body but still carries the ETag and cache headers set above.
      if (a.status == 304) return;
      if (a.gzip) res.set_header("Content-Encoding", "gzip");
      // A sized content provider: sent as it is, never compressed again.
      res.set_content_provider(a.body->size(), a.type.c_str(),
                               [body = a.body](size_t offset, size_t length, httplib::DataSink& sink) {
                                 // `body` is captured by value because the provider runs after
                                 // this handler has returned, when `a` is gone.
                                 if (offset >= body->size()) return false;
                                 return sink.write(body->data() + offset,
                                                   std::min(length, body->size() - offset));
                               });
    });
  }
  // Called for handlers' own errors as well, so a body that is already there is kept. An empty one
  // means the server itself refused the request, for example when no route matched.
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) {
      const char* why = res.status == 413   ? "the body is too large"
                        : res.status == 404 ? "not found"
                                            : "bad request";
      fail(res, res.status, why);
    }
  });
  // These lines end in a plain newline, so a request does not wait for a flush; the error lines in
  // the guard do flush.
  server.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    if (!config_.log) return;
    // The path only: no header (a token), no query, no body ever reaches the log.
    std::lock_guard lock(logMutex_);
    *config_.log << isoTime(now()) << ' ' << req.remote_addr << ' ' << req.method << ' '
                 << req.path.substr(0, 200) << ' ' << res.status << '\n';
  });
}

// Does not ask the store, so a 200 tells only that the server is answering.
void ServicesApi::health(const httplib::Request&, httplib::Response& res) {
  send(res, 200, json{{"ok", true}});
}

void ServicesApi::createPlayer(const httplib::Request& req, httplib::Response& res) {
  auto body = parseObject(req, res);
  if (!body) return;
  std::string name;
  // A missing name and a null one both lead to a made-up name; any other type is refused.
  if (body->contains("name") && !(*body)["name"].is_null()) {
    if (!(*body)["name"].is_string()) return fail(res, 400, "the name must be a string");
    auto check = checkName((*body)["name"].get<std::string>());
    if (!check.name) return fail(res, 400, check.reason);
    name = *check.name;
  } else {
    name = madeUpName();
  }
  // This answer is the one place the token appears: the store receives its hash, so a lost token
  // cannot be read back.
  const std::string token = newToken();
  const Player p = storage_.createPlayer(tokenHash(token), name, now());
  send(res, 201, json{{"id", p.id}, {"token", token}, {"name", p.name}});
}

// The caller is settled before the body is parsed, so a bad token gives 401 even when the body is
// bad too.
void ServicesApi::renamePlayer(const httplib::Request& req, httplib::Response& res) {
  Reply reply{res};
  auto player = caller(req, reply);
  if (!player) return;
  auto body = parseObject(req, res);
  if (!body) return;
  if (!body->contains("name") || !(*body)["name"].is_string()) return fail(res, 400, "give a name");
  auto check = checkName((*body)["name"].get<std::string>());
  if (!check.name) return fail(res, 400, check.reason);
  storage_.renamePlayer(player->id, *check.name);
  // Answers with the checked name, as `player` may come from the cache without one.
  send(res, 200, json{{"id", player->id}, {"name", *check.name}});
}

void ServicesApi::postRun(const httplib::Request& req, httplib::Response& res) {
  Reply reply{res};
  auto player = caller(req, reply);
  if (!player) return;
  RunCheck check = checkRun(req.body, replays_, RunLimits{config_.maxReplayBytes, config_.maxFrames});
  // Status 0 means the run was accepted; otherwise it is the HTTP status to answer with.
  if (check.status != 0) {
    if (check.retryLater) res.set_header("Retry-After", "1");
    return fail(res, check.status, check.error);
  }
  RunRecord run;
  run.runId = check.runId;
  run.playerId = player->id;
  run.board = check.board;
  run.score = check.score;
  run.frames = check.frames;
  run.postedAt = now();
  // Derived from postedAt, not from a second now(), so a run posted around midnight cannot carry
  // one day's time and another day's key.
  run.spanKeys = spanKeys(run.postedAt);
  run.grants = check.grants;
  // The answer is built from what the store kept. A client that posts the same run again, say
  // after losing the answer, gets 200 with "repeat" where a new run gets 201.
  const PostResult kept = storage_.postRun(run);
  if (kept.kind == PostResult::Kind::OtherPlayer)
    return fail(res, 409, "this run was posted by another player");
  json out{{"board", boardName(kept.board)},
           {"score", kept.score},
           {"rank", kept.rank},
           {"best", kept.best},
           {"run", check.runId}};
  if (kept.kind == PostResult::Kind::Repeat) out["repeat"] = true;
  send(res, kept.kind == PostResult::Kind::Repeat ? 200 : 201, out);
}

void ServicesApi::leaderboard(const httplib::Request& req, httplib::Response& res) {
  const auto board = boardFromName(req.matches[1].str());
  if (!board) return fail(res, 404, "no such board: blitz or classic");
  const std::string spanText = req.has_param("span") ? req.get_param_value("span") : "all";
  const auto span = spanFromName(spanText);
  if (!span) return fail(res, 400, "span is all, week or day");
  int limit = 10;
  if (req.has_param("limit")) {
    const std::string l = req.get_param_value("limit");
    // Length and digits are checked first so that stoi can neither throw nor overflow: "007" gives
    // 7, "999" is parsed and then refused by the range, "0100" is refused for its length.
    if (l.empty() || l.size() > 3 ||
        !std::all_of(l.begin(), l.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return fail(res, 400, "limit is a number from 1 to 100");
    limit = std::stoi(l);
    if (limit < 1 || limit > kMaxLimit) return fail(res, 400, "limit is a number from 1 to 100");
  }
  const bool aroundMe = req.has_param("around");
  if (aroundMe && req.get_param_value("around") != "me") return fail(res, 400, "around takes only me");
  std::optional<Player> player;
  // Reading a board needs no token, but around=me does, and a token that is sent must be valid
  // even where it is not needed.
  if (aroundMe || req.has_header("Authorization")) {
    Reply reply{res};
    player = caller(req, reply);
    if (!player) return;
  }
  const BoardView v = storage_.view(*board, spanKey(*span, now()), limit,
                                    player ? std::optional<long long>(player->id) : std::nullopt, aroundMe);
  json list = json::array();
  for (const auto& e : v.entries) list.push_back(entryJson(e, player ? player->id : 0));
  send(res, 200,
       json{{"board", boardName(*board)},
            {"span", spanName(*span)},
            {"total", v.total},
            {"entries", std::move(list)},
            {"me", v.me ? json{{"rank", v.me->rank}, {"score", v.me->score}} : json(nullptr)}});
}

void ServicesApi::postAchievement(const httplib::Request& req, httplib::Response& res) {
  Reply reply{res};
  auto player = caller(req, reply);
  if (!player) return;
  const std::string id = req.matches[1].str();
  const auto& ids = achievementIds();
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) return fail(res, 404, "no such achievement");
  if (id == "100" || id == "400") {
    // Earned by a verified run only: reported, it only reads back.
    for (const auto& a : storage_.achievements(player->id))
      if (a.id == id)
        return send(res, 200, json{{"id", id}, {"earned", true}, {"earnedAt", isoTime(a.earnedAt)}});
    return fail(res, 403, "this achievement is earned by a verified run with the score");
  }
  // The store returns the time it holds for the achievement. If that equals t, the grant counts as
  // new: a first report at 1000 answers 201, and one at 1060 that gets 1000 back answers 200.
  const long long t = now();
  const long long earned = storage_.grantAchievement(player->id, id, t);
  send(res, earned == t ? 201 : 200, json{{"id", id}, {"earned", true}, {"earnedAt", isoTime(earned)}});
}

void ServicesApi::listAchievements(const httplib::Request& req, httplib::Response& res) {
  Reply reply{res};
  auto player = caller(req, reply);
  if (!player) return;
  const auto earned = storage_.achievements(player->id);
  json list = json::array();
  // Walks the fixed list and not the stored one, so the order stays the same and achievements not
  // yet earned are listed with a null time.
  for (const auto& id : achievementIds()) {
    json a{{"id", id}, {"earned", false}, {"earnedAt", nullptr}};
    for (const auto& e : earned) {
      if (e.id == id) {
        a["earned"] = true;
        a["earnedAt"] = isoTime(e.earnedAt);
      }
    }
    list.push_back(std::move(a));
  }
  send(res, 200, json{{"achievements", std::move(list)}});
}

}  // namespace services
