#pragma once
// A stand-in for the game's replay in the API tests and the kill tests: a
// "script" of lines "mode Blitz", "score 120", "frames 900", "unfinished",
// "endless", "hold" (until the test releases it), "fake SALT" says how its run ends; its identity is its
// text's hash.
#include <atomic>
#include <sstream>
#include <thread>

#include "services/Tokens.h"
#include "services/Verifier.h"

namespace services_test {

class FakeVerifier final : public services::Verifier {
 public:
  std::atomic<int> holding{0};        // replays with "hold" that have begun
  std::atomic<bool> released{false};  // lets them end
  services::ReplayResult play(std::string_view script, const services::ReplayLimits& limits) override {
    using S = services::ReplayResult::Status;
    services::ReplayResult r;
    std::istringstream in{std::string(script)};
    std::string word;
    bool any = false, unfinished = false, endless = false, hold = false;
    while (in >> word) {
      any = true;
      if (word == "mode")
        in >> r.mode;
      else if (word == "score")
        in >> r.score;
      else if (word == "frames")
        in >> r.frames;
      else if (word == "unfinished")
        unfinished = true;
      else if (word == "endless")
        endless = true;
      else if (word == "hold")
        hold = true;
      else if (word == "fake")
        in >> word;  // any salt, to tell runs apart
      else {
        r.status = S::Invalid;
        r.error = "unknown word " + word.substr(0, 20);
        return r;
      }
    }
    if (!any) {
      r.status = S::Invalid;
      r.error = "empty";
      return r;
    }
    if (hold) {
      // Keeps its worker until the test lets it go.
      ++holding;
      while (!released && std::chrono::steady_clock::now() < limits.deadline) std::this_thread::yield();
    }
    if (endless) {
      // Plays until its limit, as a run that never ends does.
      while (std::chrono::steady_clock::now() < limits.deadline) std::this_thread::yield();
      r.status = S::TimedOut;
      return r;
    }
    if (r.frames > limits.maxFrames) {
      r.status = S::TooLong;
      return r;
    }
    r.status = unfinished ? S::NotFinished : S::Finished;
    r.runId = services::tokenHash(script);
    return r;
  }
};

}  // namespace services_test
