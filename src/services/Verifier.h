#pragma once
// How a run's replay is played to check it: the server's checks ask this
// interface, which the game's own replay (GameVerifier) answers; the tests
// may give their own.
#include <chrono>
#include <string>
#include <string_view>

namespace services {

struct ReplayLimits {
  long long maxFrames = 60LL * 60 * 60;  // an hour of play at 60 frames a second
  std::chrono::steady_clock::time_point deadline = {};
};

struct ReplayResult {
  enum class Status { Finished, NotFinished, Invalid, TooLong, TimedOut };
  Status status = Status::Invalid;
  std::string error;
  std::string mode;  // "Blitz", "Classic" or "Versus"
  double score = 0;
  long long frames = 0;
  std::string runId;
  bool builtInPlayer = false;  // the game's own player (--autoplay) played the run
};

class Verifier {
 public:
  virtual ~Verifier() = default;
  // Called from several worker threads at once.
  virtual ReplayResult play(std::string_view script, const ReplayLimits& limits) = 0;
};

}  // namespace services
