/*
 * Hands replays from callers to worker threads through one locked queue. submit queues a script
 * and returns a future; a worker takes the oldest job, plays it outside the lock and fulfils the
 * promise.
 */
#include "services/ReplayPool.h"

namespace services {

ReplayPool::ReplayPool(Verifier& verifier, int workers, int queueLimit, std::chrono::milliseconds timeLimit,
                       long long maxFrames)
    : verifier_(verifier),
      queueLimit_(static_cast<size_t>(std::max(1, queueLimit))),
      timeLimit_(timeLimit),
      maxFrames_(maxFrames) {
  for (int i = 0; i < std::max(1, workers); ++i) threads_.emplace_back([this] { work(); });
}

ReplayPool::~ReplayPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

std::optional<std::future<ReplayResult>> ReplayPool::submit(std::string script) {
  std::lock_guard lock(mutex_);
  if (stopping_ || queue_.size() >= queueLimit_) return std::nullopt;
  queue_.push_back(Job{std::move(script), {}});
  // The future is taken while the lock is held; afterwards a worker may move the job away at any
  // time.
  auto future = queue_.back().result.get_future();
  wake_.notify_one();
  return future;
}

void ReplayPool::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      // When stopping, workers first empty the queue, so jobs already accepted still get their
      // result.
      if (queue_.empty()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    ReplayLimits limits;
    limits.maxFrames = maxFrames_;
    limits.deadline = std::chrono::steady_clock::now() + timeLimit_;
    // An exception becomes a failed result, so the worker lives on and the waiting caller gets an
    // answer.
    try {
      job.result.set_value(verifier_.play(job.script, limits));
    } catch (const std::exception& e) {
      ReplayResult failed;
      failed.error = std::string("the replay failed: ") + e.what();
      job.result.set_value(failed);
    }
  }
}

}  // namespace services
