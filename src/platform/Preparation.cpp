/*
 * Runs queued preparation jobs lane by lane, either on one worker thread per lane or in time
 * slices on the calling thread. Both ways go through runNext, which calls the lane's current job
 * once and moves on when it returns true. Lanes must be filled before work starts, because the job
 * vectors and total_ have no lock. Progress is read from atomic counters.
 */
#include "platform/Preparation.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

namespace plat {

Preparation::~Preparation() {
  for (auto& t : threads_)
    if (t.joinable()) t.join();
}

int Preparation::addLane() {
  lanes_.push_back(std::make_unique<Lane>());
  return static_cast<int>(lanes_.size()) - 1;
}

void Preparation::add(int lane, Job job) {
  addSteps(lane, [job = std::move(job)] {
    job();
    return true;
  });
}

void Preparation::addSteps(int lane, Steps steps) {
  lanes_.at(static_cast<size_t>(lane))->jobs.push_back(std::move(steps));
  ++total_;
}

// Capped at the jobs added so far, so call it after adding them: with 3 jobs, a request for 5
// stores 3. A larger count could never be reached, and urgentDone would stay false.
void Preparation::markUrgent(int lane, size_t jobs) {
  Lane& l = *lanes_.at(static_cast<size_t>(lane));
  l.urgent = std::min(jobs, l.jobs.size());
}

bool Preparation::runNext(Lane& lane) {
  // A lane is only ever run by one thread at a time, so claiming is a plain step.
  const size_t i = lane.done.load(std::memory_order_relaxed);
  if (i >= lane.jobs.size()) return false;
  if (!lane.jobs[i]()) return true;  // more pieces to come
  lane.jobs[i] = nullptr;  // what it captured goes now
  // Release pairs with the acquire loads in laneDone and doneIn, so whoever sees the new count
  // also sees what the job wrote.
  lane.done.store(i + 1, std::memory_order_release);
  finished_.fetch_add(1, std::memory_order_acq_rel);
  return true;
}

void Preparation::startThreads(size_t urgentJobs) {
  if (started_) return;
  started_ = true;
  for (auto& lane : lanes_) {
    // Each Lane has its own heap allocation, so this pointer outlives the loop.
    Lane* l = lane.get();
    if (l->jobs.empty()) continue;
    threads_.emplace_back([this, l, urgentJobs] {
      bool low = false;
      while (runNext(*l))
        // Past what the first frames need, the game's own thread comes first.
        if (!low && l->done.load(std::memory_order_relaxed) >= urgentJobs) {
          SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
          low = true;
        }
    });
  }
}

// The clock is checked after each piece, so even a zero budget makes progress, and one long piece
// can overrun it.
void Preparation::runSlice(double budgetMs) {
  if (started_) return;  // the workers have it
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
  // What the first screens need, of every lane, before the rest.
  for (auto& lane : lanes_)
    while (lane->done.load(std::memory_order_relaxed) < lane->urgent && runNext(*lane))
      if (Clock::now() >= until) return;
  for (auto& lane : lanes_)
    while (runNext(*lane))
      if (Clock::now() >= until) return;
}

void Preparation::finish() {
  if (started_) {
    for (auto& t : threads_)
      if (t.joinable()) t.join();
    return;
  }
  for (auto& lane : lanes_)
    while (runNext(*lane)) {
    }
}

bool Preparation::laneDone(int lane) const {
  const Lane& l = *lanes_.at(static_cast<size_t>(lane));
  return l.done.load(std::memory_order_acquire) == l.jobs.size();
}

size_t Preparation::doneIn(int lane) const {
  return lanes_.at(static_cast<size_t>(lane))->done.load(std::memory_order_acquire);
}

bool Preparation::urgentDone() const {
  for (const auto& lane : lanes_)
    if (lane->done.load(std::memory_order_acquire) < lane->urgent) return false;
  return true;
}

double Preparation::urgentProgress() const {
  size_t all = 0, done = 0;
  for (const auto& lane : lanes_) {
    all += lane->urgent;
    // Capped per lane so extra work cannot hide a lagging lane: urgent 2 and 4 with 5 and 1 done
    // gives 3/6.
    done += std::min(lane->urgent, lane->done.load(std::memory_order_acquire));
  }
  return all == 0 ? 1.0 : static_cast<double>(done) / all;
}

double Preparation::progress() const {
  return total_ == 0 ? 1.0 : static_cast<double>(finished_.load(std::memory_order_acquire)) / total_;
}

}  // namespace plat
