#pragma once
// The velmora-services program: its options, its store, its replay workers
// and its HTTP server, until SIGTERM or SIGINT.
#include <iosfwd>
#include <string>
#include <vector>

#include "services/Verifier.h"

namespace services {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8090;
  std::string db = "sqlite:velmora-services.sqlite";
  std::string webDir;
  std::vector<std::string> origins;
  int replayWorkers = 0;  // 0: one a core
  int httpThreads = 0;    // 0: enough for many keep-alive clients
  int dbConnections = 0;  // 0: four a core, at most 128
  int replayMillis = 5000;
  int perAddressPerMinute = 1200;
  int perTokenPerMinute = 600;
  bool quiet = false;
};

// Reads the command line; false with a message in `error` (or the usage
// when asked for) if it cannot.
bool parseServerOptions(const std::vector<std::string>& args, ServerOptions& options, std::string& error);
std::string serverUsage();

// Serves until a signal stops it; returns the exit status.
int runServer(const ServerOptions& options, Verifier& verifier, std::ostream& log);

}  // namespace services
