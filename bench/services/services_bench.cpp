// The services measured on this machine, SQLite and PostgreSQL side by side:
//   services STORE reads_per_s R p99_ms P      leaderboard reads over HTTP (top 10 and "me", or the 10 around
//                                              me) from 256 keep-alive clients, with a million players kept:
//                                              R as fast as they go, P the p99 while they send 20,000 a
//                                              second
//   services STORE rank_p99_ms Q players N     one player's rank among them, straight from the store
//   services STORE verified_runs_per_s V       runs checked by the game's replay on every core and posted,
//                                              counted as three-minute Blitz runs (10,800 frames): the
//                                              runs are the built-in player's taps, as presses, until
//                                              near three minutes in; each ends in a loss soon after
// PostgreSQL is measured when VELMORA_TEST_POSTGRES names one (scripts/with-postgres.sh starts one):
//   scripts/with-postgres.sh build/services_bench [--players N] [--clients C] [--seconds S] [--runs R]
//                                                 [--store sqlite|postgresql]
#include <httplib.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "platform/App.h"
#include "platform/InputRecorder.h"
#include "platform/Options.h"
#include "services/Api.h"
#include "services/GameVerifier.h"
#include "services/ReplayPool.h"
#include "services/RunCheck.h"
#include "services/Spans.h"
#include "services/SqlStorage.h"
#include "services/Tokens.h"
#include "support/BuiltInPlayerRun.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Settings {
  int players = 1'000'000;
  int clients = 256;
  double seconds = 5;
  int runs = 8;
  std::string store;  // empty: both
};

double p99(std::vector<double>& ms) {
  if (ms.empty()) return 0;
  std::sort(ms.begin(), ms.end());
  return ms[std::min(ms.size() - 1, static_cast<size_t>(std::ceil(ms.size() * 0.99)) - 1)];
}

std::string benchToken(int i) { return "bench-player-" + std::to_string(i); }

// The scores of players who played a while: most low, a few high.
std::vector<services::BulkPlayer> players(int n) {
  std::mt19937 rng(7);
  std::exponential_distribution<double> score(1.0 / 150);
  std::vector<services::BulkPlayer> out(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto& p = out[static_cast<size_t>(i)];
    p.id = i + 1;
    p.tokenHash = services::tokenHash(benchToken(i + 1));
    p.name = "Goat" + std::to_string(i + 1);
    p.score = std::min<long long>(20000, static_cast<long long>(score(rng)));
  }
  return out;
}

void rankLine(const char* store, services::Storage& storage, int n) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<long long> who(1, n);
  std::vector<double> ms;
  for (int i = 0; i < 20000; ++i) {
    const long long id = who(rng);
    const auto t0 = Clock::now();
    const auto s = storage.standing(services::Board::Blitz, "all", id);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    if (!s) std::cerr << "no standing for player " << id << '\n';
  }
  std::printf("services %s rank_p99_ms %.3f players %d\n", store, p99(ms), n);
  std::fflush(stdout);
}

// The reads a second the goal asks for, from all the clients together.
constexpr double kPacedReads = 20000;

struct Phase {
  double rate = 0, median = 0, p99 = 0;
  long failures = 0;
};

// Keep-alive connections to the server, each with one read out at a time
// (the top 10 and "me", then the 10 around "me"), driven by a few threads
// over epoll so the clients' own threads do not crowd the machine the
// server runs on. Unpaced, each sends again as soon as it has its answer;
// paced, the connections together send `pace` reads a second on a fixed
// schedule, and a read's time counts from when it was due.
Phase readPhase(int port, const Settings& s, double pace) {
  std::atomic<bool> measuring{false}, done{false};
  const int loops = std::min(s.clients, 4);
  std::vector<std::vector<double>> latencies(static_cast<size_t>(loops));
  std::atomic<long> failures{0};
  const auto interval =
      pace > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.clients / pace))
               : Clock::duration::zero();
  std::vector<std::thread> threads;
  for (int l = 0; l < loops; ++l) {
    threads.emplace_back([&, l] {
      struct Conn {
        int fd = -1;
        std::string request[2];
        std::string in;
        long sent = 0;
        bool waiting = false;  // a read is out
        Clock::time_point due;
      };
      const int ep = epoll_create1(0);
      std::vector<Conn> conns;
      const auto start = Clock::now();
      for (int c = l; c < s.clients; c += loops) {
        Conn k;
        const std::string auth = "Authorization: Bearer " + benchToken(1 + (c * 3907) % s.players) + "\r\n";
        k.request[0] = "GET /v1/leaderboards/blitz?limit=10 HTTP/1.1\r\nHost: 127.0.0.1\r\n" + auth + "\r\n";
        k.request[1] =
            "GET /v1/leaderboards/blitz?around=me&limit=10 HTTP/1.1\r\nHost: 127.0.0.1\r\n" + auth + "\r\n";
        k.fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(k.fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) ++failures;
        int one = 1;
        setsockopt(k.fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        k.due = start + interval * c / s.clients;  // spread over one interval
        conns.push_back(std::move(k));
      }
      for (size_t i = 0; i < conns.size(); ++i) {
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = i;
        epoll_ctl(ep, EPOLL_CTL_ADD, conns[i].fd, &ev);
      }
      std::vector<epoll_event> events(64);
      char buf[65536];
      while (!done) {
        // Send what is due; wait for answers until the next is.
        const auto now = Clock::now();
        auto next = now + std::chrono::milliseconds(100);
        for (auto& k : conns) {
          if (k.waiting) continue;
          if (k.due <= now) {
            const std::string& r = k.request[k.sent++ % 2];
            if (pace <= 0) k.due = now;
            if (write(k.fd, r.data(), r.size()) != static_cast<ssize_t>(r.size())) ++failures;
            k.waiting = true;
          } else {
            next = std::min(next, k.due);
          }
        }
        // Waits to the nanosecond: a loop that woke early would spin on cores the server needs.
        const auto wait = std::max(Clock::duration::zero(), next - Clock::now());
        const timespec until{static_cast<time_t>(wait.count() / 1000000000),
                             static_cast<long>(wait.count() % 1000000000)};
        const int n = epoll_pwait2(ep, events.data(), static_cast<int>(events.size()), &until, nullptr);
        for (int e = 0; e < n; ++e) {
          Conn& k = conns[events[static_cast<size_t>(e)].data.u64];
          const ssize_t got = read(k.fd, buf, sizeof buf);
          if (got <= 0) {
            ++failures;
            epoll_ctl(ep, EPOLL_CTL_DEL, k.fd, nullptr);
            continue;
          }
          k.in.append(buf, static_cast<size_t>(got));
          const auto head = k.in.find("\r\n\r\n");
          if (head == std::string::npos) continue;
          const auto cl = k.in.find("Content-Length: ");
          const size_t length = cl < head ? std::stoul(k.in.substr(cl + 16)) : 0;
          if (k.in.size() < head + 4 + length) continue;
          if (k.in.compare(0, 12, "HTTP/1.1 200") != 0) ++failures;
          k.in.erase(0, head + 4 + length);
          if (measuring)
            latencies[static_cast<size_t>(l)].push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - k.due).count());
          k.waiting = false;
          if (pace > 0) k.due += interval;
        }
      }
      for (auto& k : conns) close(k.fd);
      close(ep);
    });
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));  // warm up
  measuring = true;
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(s.seconds));
  measuring = false;
  const double elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
  done = true;
  for (auto& t : threads) t.join();
  std::vector<double> all;
  for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  Phase p;
  p.rate = static_cast<double>(all.size()) / elapsed;
  p.p99 = p99(all);  // sorts
  p.median = all.empty() ? 0.0 : all[all.size() / 2];
  p.failures = failures;
  return p;
}

void readsLine(const char* store, services::Storage& storage, const Settings& s) {
  services::GameVerifier verifier;
  services::ReplayPool pool(verifier, 1, 1, std::chrono::milliseconds(1000), 216000);
  services::ApiConfig config;
  config.perAddressPerMinute = 0;
  config.perTokenPerMinute = 0;
  services::ServicesApi api(storage, pool, config);
  httplib::Server server;
  server.new_task_queue = [&] { return new httplib::ThreadPool(static_cast<size_t>(s.clients) + 64); };
  server.set_keep_alive_max_count(1000000);
  server.set_tcp_nodelay(true);
  int listenFd = -1;
  server.set_socket_options([&listenFd](int fd) {
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listenFd = fd;
  });
  api.install(server);
  const int port = server.bind_to_any_port("127.0.0.1");
  if (listenFd >= 0) ::listen(listenFd, 1024);  // as velmora-services does: room for the clients connecting
  std::thread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  const Phase flat = readPhase(port, s, 0);
  const Phase paced = readPhase(port, s, kPacedReads);
  server.stop();
  serving.join();
  std::printf(
      "# %s reads: %d keep-alive connections as fast as they go: %.0f a second, median %.2f ms, p99 %.2f ms;"
      " paced to %.0f a second together: %.0f a second, median %.2f ms\n",
      store, s.clients, flat.rate, flat.median, flat.p99, kPacedReads, paced.rate, paced.median);
  std::printf("services %s reads_per_s %.0f p99_ms %.2f\n", store, flat.rate, paced.p99);
  if (flat.failures + paced.failures) std::printf("# %ld reads failed\n", flat.failures + paced.failures);
  std::fflush(stdout);
}

// Blitz runs as a good player plays them, one a seed: the built-in player's
// taps up to a frame near three minutes (a little later for each seed), then
// none, so that each ends in a loss with a real score about three minutes in.
std::vector<std::string> blitzRuns(int n) {
  std::vector<std::string> runs;
  const fs::path dir = fs::temp_directory_path() / ("velmora-bench-runs-" + std::to_string(getpid()));
  for (int seed = 1; static_cast<int>(runs.size()) < n && seed < 4 * n; ++seed) {
    testing_support::PlayerRun r;
    r.name = "Blitz";
    r.scene = "rm_RevolutionMode_v2";
    r.settings = "0 0 0 1";
    r.seed = static_cast<unsigned>(seed);
    r.stopTapping = 10400 + 20 * seed;
    r.maxFrames = 14000;
    std::string run = testing_support::builtInPlayerRun(r, dir);
    if (!run.empty()) runs.push_back(std::move(run));
  }
  fs::remove_all(dir);
  return runs;
}

void verifiedLine(const char* store, services::Storage& storage, const std::vector<std::string>& runs,
                  const Settings& s) {
  services::GameVerifier verifier;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  services::ReplayPool pool(verifier, cores, 4 * cores, std::chrono::milliseconds(10000), 216000);
  // Each run's claim, from a first replay.
  std::vector<std::string> bodies;
  long long frames = 0, fewest = 0, most = 0;
  double lowest = 0, highest = 0;
  for (const auto& run : runs) {
    const auto probe = verifier.play(run, services::ReplayLimits{});
    if (probe.status != services::ReplayResult::Status::Finished) continue;
    bodies.push_back(nlohmann::json{{"replay", run}, {"score", static_cast<long long>(probe.score)}}.dump());
    const bool first = bodies.size() == 1;
    fewest = first ? probe.frames : std::min(fewest, probe.frames);
    most = first ? probe.frames : std::max(most, probe.frames);
    lowest = first ? probe.score : std::min(lowest, probe.score);
    highest = first ? probe.score : std::max(highest, probe.score);
    frames += probe.frames;
  }
  if (bodies.empty()) {
    std::printf("# no finished Blitz run to verify\n");
    return;
  }
  const double meanFrames = static_cast<double>(frames) / static_cast<double>(bodies.size());
  std::atomic<long> checked{0}, refused{0};
  std::atomic<bool> done{false};
  std::vector<std::thread> posters;
  const auto t0 = Clock::now();
  for (int t = 0; t < 2 * cores; ++t) {
    posters.emplace_back([&, t] {
      const auto player = storage.createPlayer(
          services::tokenHash("bench-poster-" + std::to_string(t) + std::to_string(getpid())), "Poster", 0);
      for (size_t i = static_cast<size_t>(t); !done; i += 7) {
        const auto c = services::checkRun(bodies[i % bodies.size()], pool, services::RunLimits{});
        if (c.status != 0) {
          if (c.status != 503) ++refused;
          continue;
        }
        services::RunRecord run;
        run.runId = c.runId;
        run.playerId = player.id;
        run.board = c.board;
        run.score = c.score;
        run.frames = c.frames;
        run.postedAt = 1'798'761'600;
        run.spanKeys = services::spanKeys(run.postedAt);
        storage.postRun(run);
        ++checked;
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(s.seconds));
  done = true;
  for (auto& t : posters) t.join();
  const double elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
  const double perSecond = static_cast<double>(checked) / elapsed;
  std::printf(
      "# %zu distinct Blitz runs of %.0f frames on average (%lld to %lld, scores %.0f to %.0f): %.0f checked and"
      " posted a second on %d workers (%.2fM frames a second, %.0f frames a second a worker)%s\n",
      bodies.size(), meanFrames, fewest, most, lowest, highest, perSecond, cores, perSecond * meanFrames / 1e6,
      perSecond * meanFrames / cores, refused ? " SOME REFUSED" : "");
  std::printf("services %s verified_runs_per_s %.0f\n", store, perSecond * meanFrames / 10800.0);
  std::fflush(stdout);
}

std::string pgAdmin(const std::string& url, const std::string& sql) {
  PGconn* c = PQconnectdb(url.c_str());
  std::string err;
  if (PQstatus(c) != CONNECTION_OK) {
    err = PQerrorMessage(c);
  } else {
    PGresult* r = PQexec(c, sql.c_str());
    if (PQresultStatus(r) != PGRES_COMMAND_OK) err = PQresultErrorMessage(r);
    PQclear(r);
  }
  PQfinish(c);
  return err;
}

void measure(const char* store, const std::string& url, const Settings& s,
             const std::vector<std::string>& runs) {
  auto storage = services::openStorage(url, 64);
  auto* sql = dynamic_cast<services::SqlStorage*>(storage.get());
  const auto t0 = Clock::now();
  const auto all = players(s.players);
  for (size_t from = 0; from < all.size(); from += 50000) {
    std::vector<services::BulkPlayer> part(
        all.begin() + static_cast<long>(from),
        all.begin() + static_cast<long>(std::min(all.size(), from + 50000)));
    sql->bulkLoad(services::Board::Blitz, "all", part, 1'798'761'600);
  }
  std::printf("# %s: %d players loaded in %.1f s\n", store, s.players,
              std::chrono::duration<double>(Clock::now() - t0).count());
  std::fflush(stdout);
  rankLine(store, *storage, s.players);
  readsLine(store, *storage, s);
  if (!runs.empty()) verifiedLine(store, *storage, runs, s);
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--players")
      s.players = std::max(100, std::atoi(argv[i + 1]));
    else if (a == "--clients")
      s.clients = std::max(1, std::atoi(argv[i + 1]));
    else if (a == "--seconds")
      s.seconds = std::max(0.5, std::atof(argv[i + 1]));
    else if (a == "--runs")
      s.runs = std::max(0, std::atoi(argv[i + 1]));  // 0: no verified runs
    else if (a == "--store" &&
             (std::string(argv[i + 1]) == "sqlite" || std::string(argv[i + 1]) == "postgresql"))
      s.store = argv[i + 1];  // only this one
    else {
      std::cerr << "usage: services_bench [--players N] [--clients C] [--seconds S] [--runs R]"
                   " [--store sqlite|postgresql]\n";
      return 2;
    }
  }
  const auto runs = s.runs > 0 ? blitzRuns(s.runs) : std::vector<std::string>{};

  const fs::path dir = fs::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  if (s.store != "postgresql") measure("sqlite", "sqlite:" + (dir / "bench.sqlite").string(), s, runs);
  fs::remove_all(dir);
  if (s.store == "sqlite") return 0;

  const char* pg = std::getenv("VELMORA_TEST_POSTGRES");
  if (!pg || !*pg) {
    std::printf(
        "# postgresql: not measured (set VELMORA_TEST_POSTGRES, or run through scripts/with-postgres.sh)\n");
    return 0;
  }
  const std::string schema = "bench" + std::to_string(getpid());
  if (auto err = pgAdmin(pg, "CREATE SCHEMA " + schema); !err.empty()) {
    std::cerr << err;
    return 1;
  }
  const std::string base = pg;
  measure("postgresql",
          base + (base.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema, s,
          runs);
  pgAdmin(pg, "DROP SCHEMA " + schema + " CASCADE");
  return 0;
}
