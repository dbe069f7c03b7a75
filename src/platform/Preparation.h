#pragma once
// Work that must be done before the game is shown in full (painting every
// sprite, synthesising every sound, opening the audio device), cut into
// small jobs. The jobs of one lane run in order, lanes are independent. On
// the desktop each lane gets a worker thread; where there are no threads
// (the browser) the frame loop runs jobs in slices of a few milliseconds
// while the splash animates. Either way the result is the same: the jobs do
// the very work that would otherwise happen on first use.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace plat {

class Preparation {
 public:
  using Job = std::function<void()>;
  // A job done a piece at a time: each call does one small piece and says
  // whether the job is done. Run between frames, a slice may end between
  // two pieces, and the next slice goes on where it stopped.
  using Steps = std::function<bool()>;

  Preparation() = default;
  ~Preparation();
  Preparation(const Preparation&) = delete;
  Preparation& operator=(const Preparation&) = delete;

  // Lanes and jobs are added before the work starts.
  int addLane();
  void add(int lane, Job job);
  void addSteps(int lane, Steps steps);
  // The lane's first `jobs` are what the first screens need. Where the
  // jobs run on the calling thread, those of every lane run before the rest.
  void markUrgent(int lane, size_t jobs);

  // One worker thread per lane; returns at once. Each lane's first
  // `urgentJobs` run at the usual priority, the rest behind the caller's thread.
  void startThreads(size_t urgentJobs = static_cast<size_t>(-1));
  // Runs jobs on the calling thread for about `budgetMs` (at least one job).
  void runSlice(double budgetMs);
  // Everything done when this returns: waits for the workers, or runs the rest here.
  void finish();

  // Whether the jobs run on the calling thread (no workers were started).
  bool runsHere() const { return !started_; }
  bool done() const { return finished_.load(std::memory_order_acquire) == total_; }
  bool laneDone(int lane) const;
  // How many of the lane's jobs are done (they finish in order).
  size_t doneIn(int lane) const;
  // Whether every lane's urgent jobs are done, and their share done.
  bool urgentDone() const;
  double urgentProgress() const;
  // Share of the jobs done, 0 to 1, for a loading bar.
  double progress() const;

 private:
  struct Lane {
    std::vector<Steps> jobs;
    size_t urgent = 0;
    std::atomic<size_t> done{0};  // jobs finished
  };
  // Runs the next piece of the lane's current job; false when the lane has none left.
  bool runNext(Lane& lane);

  std::vector<std::unique_ptr<Lane>> lanes_;
  std::vector<std::thread> threads_;
  size_t total_ = 0;
  std::atomic<size_t> finished_{0};
  bool started_ = false;
};

}  // namespace plat
