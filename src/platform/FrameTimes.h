#pragma once
// --frame-times FILE: one line a display frame with the time its work took,
// so a hitch can be found and told apart (game logic, drawing, presenting,
// waiting for the sprites and sounds made ahead):
//   frame steps logic_us draw_us present_us prepare_us
// `frame` is the game's frame count after it; times are microseconds.
#include <SDL.h>

#include <cstdio>
#include <string>

namespace plat {

class FrameTimes {
 public:
  FrameTimes() = default;
  ~FrameTimes();
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;

  // False if the file cannot be written.
  bool open(const std::string& path);
  bool on() const { return file_ != nullptr; }
  // Writes out what is buffered and closes; false if any of it could not be
  // written (true when it was never opened).
  bool close();

  enum Part { Logic, Draw, Present, Prepare, kParts };
  // A stopwatch around one piece of the frame's work; free when off.
  class Span {
   public:
    Span(FrameTimes& t, Part p) : t_(t), p_(p), start_(t.on() ? SDL_GetPerformanceCounter() : 0) {}
    ~Span() {
      if (t_.on()) t_.add(p_, SDL_GetPerformanceCounter() - start_);
    }
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;

   private:
    FrameTimes& t_;
    Part p_;
    Uint64 start_;
  };
  void add(Part p, Uint64 ticks) { ticks_[p] += ticks; }
  void countStep() { ++steps_; }
  // Writes the frame's line and starts the next.
  void endFrame(long frame);
  // Forgets what was timed since the last line.
  void discard() {
    for (auto& t : ticks_) t = 0;
    steps_ = 0;
  }

 private:
  std::FILE* file_ = nullptr;
  Uint64 ticks_[kParts] = {};
  int steps_ = 0;
  double usPerTick_ = 0;
};

}  // namespace plat
