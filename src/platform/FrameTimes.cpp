/*
 * Sums performance-counter ticks for each part of a frame; endFrame turns them into one line of
 * microseconds and resets them, or does nothing without an open file.
 */
#include "platform/FrameTimes.h"

namespace plat {

FrameTimes::~FrameTimes() {
  if (file_) std::fclose(file_);
}

bool FrameTimes::close() {
  if (!file_) return true;
  // Buffered lines may reach the disk only here, so the flush and the error flag are checked
  // before fclose, which runs either way.
  const bool good = std::fflush(file_) == 0 && !std::ferror(file_);
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return good && closed;
}

bool FrameTimes::open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) return false;
  usPerTick_ = 1e6 / static_cast<double>(SDL_GetPerformanceFrequency());
  std::fputs("frame steps logic_us draw_us present_us prepare_us\n", file_);
  return true;
}

void FrameTimes::endFrame(long frame) {
  if (!file_) return;
  // Buffered by stdio: a frame only copies its line into memory.
  std::fprintf(file_, "%ld %d %.0f %.0f %.0f %.0f\n", frame, steps_, ticks_[Logic] * usPerTick_,
               ticks_[Draw] * usPerTick_, ticks_[Present] * usPerTick_, ticks_[Prepare] * usPerTick_);
  for (auto& t : ticks_) t = 0;
  steps_ = 0;
}

}  // namespace plat
