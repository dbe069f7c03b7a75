/*
 * Loads a parsed script and hands its events out as the frames go by. `use` sorts the events by
 * frame and rewinds, and `deliver` then moves one cursor forward through them, so it has to be
 * called with frames that do not go back.
 */
#include "platform/ScriptedInput.h"

#include <algorithm>

#include "platform/FileStorage.h"

namespace plat {

namespace {
// Hours of scripted play fit in far less.
constexpr size_t kMaxScriptBytes = size_t{64} << 20;
}  // namespace

std::optional<std::string> ScriptedInput::load(const std::string& file) {
  auto text = readWholeFile(file, kMaxScriptBytes);
  if (!text) return "--script: cannot read '" + file + "'";
  ParsedScript parsed = parseScript(*text);
  if (!parsed.ok()) return "--script " + file + ": " + parsed.error;
  use(std::move(parsed));
  return std::nullopt;
}

void ScriptedInput::use(ParsedScript parsed) {
  events_ = std::move(parsed.events);
  start_ = std::move(parsed.start);
  saves_ = std::move(parsed.saves);
  // Usually in order already (a tap's release may come after later lines).
  const auto byFrame = [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; };
  // The stable sort keeps events of the same frame in script order, so a press stays ahead of a
  // release written after it.
  if (!std::is_sorted(events_.begin(), events_.end(), byFrame))
    std::stable_sort(events_.begin(), events_.end(), byFrame);
  next_ = 0;
  setsRate_ = std::any_of(events_.begin(), events_.end(), [](const ScriptEvent& e) { return e.fps > 0; });
}

void ScriptedInput::deliver(long frame, eng::FrameInput& input,
                            const std::function<void(const std::string&)>& onKey, double* fps) {
  // Events from skipped frames are also delivered now, since the test is "at or before" this
  // frame.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ScriptEvent& s = events_[next_];
    // A rate line carries no input, and is used up even when the caller passes no `fps`.
    if (s.fps > 0) {
      if (fps) *fps = s.fps;
    } else if (s.isKeyUp) {
      input.keysUp.push_back(s.key);
    } else if (s.isKey) {
      onKey(s.key);
      input.keys.push_back(s.key);
    } else {
      input.pointers.push_back(s.pointer);
    }
  }
}

}  // namespace plat
