#pragma once
// Replays run on a fixed set of worker threads, sized to the machine, with
// a bounded queue in front: each replay gets `timeLimit` from when a worker
// takes it, and a full queue refuses more work at once instead of piling it
// up, so a flood of hostile replays costs their limits and nothing more.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/Verifier.h"

namespace services {

class ReplayPool {
 public:
  ReplayPool(Verifier& verifier, int workers, int queueLimit, std::chrono::milliseconds timeLimit,
             long long maxFrames);
  ~ReplayPool();
  ReplayPool(const ReplayPool&) = delete;
  ReplayPool& operator=(const ReplayPool&) = delete;

  // The replay's result to come, or nothing when the queue is full.
  std::optional<std::future<ReplayResult>> submit(std::string script);
  int workers() const { return static_cast<int>(threads_.size()); }

 private:
  struct Job {
    std::string script;
    std::promise<ReplayResult> result;
  };
  void work();

  Verifier& verifier_;
  const size_t queueLimit_;
  const std::chrono::milliseconds timeLimit_;
  const long long maxFrames_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace services
