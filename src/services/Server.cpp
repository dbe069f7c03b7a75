/*
 * Reads the command line and runs the service until it is told to stop. runServer builds its parts
 * in order: signal mask, store, replay workers, API, then the HTTP server. Each is handed what it
 * needs from those before it, and the locals are destroyed in reverse order at the end. A store
 * that will not open or an address that cannot be bound ends it with status 1. From then on the
 * calling thread serves, while a second one waits for the signal and stops the server.
 */
#include "services/Server.h"

#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <thread>

#include "services/Api.h"
#include "services/ReplayPool.h"
#include "services/Storage.h"

namespace services {
namespace {

bool toInt(const std::string& text, int low, int high, int& out) {
  // At most nine digits keeps std::stoi within int, and signs or spaces fail the digit test. out
  // changes only when the number is in range.
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), ::isdigit)) return false;
  const int v = std::stoi(text);
  if (v < low || v > high) return false;
  out = v;
  return true;
}

// A thread pool for connections that refuses none: each keep-alive
// connection holds a thread while it lasts (idle ones are closed after the
// keep-alive timeout).
class ConnectionThreads final : public httplib::TaskQueue {
 public:
  explicit ConnectionThreads(size_t n) : pool_(n) {}
  void enqueue(std::function<void()> fn) override { pool_.enqueue(std::move(fn)); }
  void shutdown() override { pool_.shutdown(); }

 private:
  httplib::ThreadPool pool_;
};

}  // namespace

std::string serverUsage() {
  return "usage: velmora-services [--listen HOST:PORT] [--db sqlite:PATH|postgresql://...] [--web DIR]\n"
         "         [--origin ORIGIN]... [--replay-workers N] [--replay-ms MS] [--http-threads N]\n"
         "         [--db-connections N] [--rate-address N] [--rate-token N] [--quiet]\n"
         "Serves the game's services (sign-in, leaderboards, achievements; every run replayed).\n"
         "Defaults: --listen 127.0.0.1:8090 --db sqlite:velmora-services.sqlite\n";
}

bool parseServerOptions(const std::vector<std::string>& args, ServerOptions& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i on, so the loop does not read it as an option. a refers
    // to its own element and still names the option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      error = serverUsage();
      return false;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--listen") {
      if (!value(v)) return false;
      // The last colon marks the port: [::1]:8090 gives port 8090 and the host [::1], which loses
      // its brackets below.
      const auto colon = v.rfind(':');
      if (colon == std::string::npos || !toInt(v.substr(colon + 1), 0, 65535, o.port)) {
        error = "--listen takes HOST:PORT";
        return false;
      }
      o.host = v.substr(0, colon);
      if (o.host.size() > 2 && o.host.front() == '[' && o.host.back() == ']')
        o.host = o.host.substr(1, o.host.size() - 2);
    } else if (a == "--db") {
      if (!value(o.db)) return false;
    } else if (a == "--web") {
      if (!value(o.webDir)) return false;
    } else if (a == "--origin") {
      if (!value(v)) return false;
      size_t start = 0;
      while (start <= v.size()) {
        // Without another comma, npos is cut to the size. For "a,,b" this takes a, skips the empty
        // piece at 2, takes b at 3, and start = 5 ends the loop.
        const size_t comma = std::min(v.find(',', start), v.size());
        if (comma > start) o.origins.push_back(v.substr(start, comma - start));
        start = comma + 1;
      }
    } else {
      // The other options are all numbers: each branch picks the field and, where it differs, the
      // range, and one parse below serves them all. The comma operator keeps the assignments in
      // one branch.
      int* target = nullptr;
      int low = 1, high = 4096;
      if (a == "--replay-workers")
        target = &o.replayWorkers;
      else if (a == "--http-threads")
        target = &o.httpThreads;
      else if (a == "--db-connections")
        target = &o.dbConnections;
      else if (a == "--replay-ms")
        target = &o.replayMillis, high = 600000;
      else if (a == "--rate-address")
        target = &o.perAddressPerMinute, low = 0, high = 100000000;
      else if (a == "--rate-token")
        target = &o.perTokenPerMinute, low = 0, high = 100000000;
      if (!target) {
        error = "unknown option " + a + "\n" + serverUsage();
        return false;
      }
      // A missing value is reported with the range as well, which replaces the message set by
      // value.
      if (!value(v) || !toInt(v, low, high, *target)) {
        error = a + " takes a number from " + std::to_string(low) + " to " + std::to_string(high);
        return false;
      }
    }
  }
  return true;
}

int runServer(const ServerOptions& o, Verifier& verifier, std::ostream& log) {
  // hardware_concurrency may return 0 when it cannot tell, so at least one core is assumed.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // SIGTERM and SIGINT are taken by a thread of ours, which stops the
  // server; no other thread sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // Threads inherit the mask of the thread that starts them, so this must come before the store,
  // the pool and the server. sigwait below also needs the signals blocked.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection the client has closed would otherwise end the process; now the write
  // just fails.
  signal(SIGPIPE, SIG_IGN);
  if (geteuid() == 0)
    log << "velmora-services: running as root; give it a user of its own (see the README)\n";

  std::unique_ptr<Storage> storage;
  try {
    // Enough connections that a thread seldom waits for one (a thread holds
    // one only while its statement runs), few enough for the database.
    storage = openStorage(o.db, o.dbConnections > 0 ? o.dbConnections : std::min(128, 4 * cores));
  } catch (const std::exception& e) {
    log << "velmora-services: " << e.what() << std::endl;
    return 1;
  }
  const int workers = o.replayWorkers > 0 ? o.replayWorkers : cores;
  // Eight jobs may wait for each worker: with 4 workers, 32 wait and the next is refused.
  ReplayPool replays(verifier, workers, 8 * workers, std::chrono::milliseconds(o.replayMillis),
                     60LL * 60 * 60);

  ApiConfig config;
  config.origins = o.origins;
  config.perAddressPerMinute = o.perAddressPerMinute;
  config.perTokenPerMinute = o.perTokenPerMinute;
  config.webDir = o.webDir;
  config.log = o.quiet ? nullptr : &log;
  ServicesApi api(*storage, replays, config);

  httplib::Server server;
  const size_t threads = o.httpThreads > 0 ? static_cast<size_t>(o.httpThreads) : 512;
  // httplib takes ownership of the queue it is given, hence the plain new.
  server.new_task_queue = [threads] { return new ConnectionThreads(threads); };
  int listenFd = -1;
  // Setting this replaces httplib's own socket options. It also keeps the descriptor, which the
  // later listen call needs.
  server.set_socket_options([&listenFd](int fd) {
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listenFd = fd;
  });
  server.set_payload_max_length(2u << 20);  // a 1 MiB replay, escaped in JSON
  server.set_read_timeout(5, 0);
  server.set_write_timeout(5, 0);
  server.set_keep_alive_timeout(5);
  server.set_keep_alive_max_count(100000);
  server.set_tcp_nodelay(true);
  api.install(server);
  if (!server.bind_to_port(o.host, o.port)) {
    log << "velmora-services: cannot listen on " << o.host << ':' << o.port << std::endl;
    return 1;
  }
  // The socket already listens after the bind; calling listen again changes its backlog.
  if (listenFd >= 0) ::listen(listenFd, 1024);  // room for many clients connecting at once
  log << "velmora-services: listening on " << o.host << ':' << o.port << " (" << workers << " replay workers)"
      << std::endl;

  std::thread stopper([&] {
    int sig = 0;
    sigwait(&stopSignals, &sig);
    // This makes listen_after_bind return in the main thread.
    server.stop();
  });
  const bool ok = server.listen_after_bind();
  if (stopper.joinable()) {
    // If the server ended without a signal, the stopper is still in sigwait and join would hang;
    // this wakes it. The signal is blocked there, so it does not kill the process.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
  }
  log << "velmora-services: stopped" << std::endl;
  return ok ? 0 : 1;
}

}  // namespace services
