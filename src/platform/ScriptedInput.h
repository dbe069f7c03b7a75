#pragma once
// The --script file's input, handed out frame by frame: a line for frame F
// arrives in the input step of frame F, like a real touch.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "platform/Options.h"

namespace plat {

class ScriptedInput {
 public:
  // Reads and parses the file; the error text (for the command line) on failure.
  std::optional<std::string> load(const std::string& file);
  // Takes a parsed script (a good one).
  void use(ParsedScript parsed);
  // Adds the lines due by frame `frame` to `input`; each key pressed also goes
  // to `onKey`. A recorded frame rate due by then is put in `fps`.
  void deliver(long frame, eng::FrameInput& input, const std::function<void(const std::string&)>& onKey,
               double* fps = nullptr);
  // The script sets the measured frame rate itself (it was recorded in a
  // window, or it starts from a run's own rate).
  bool setsRate() const { return setsRate_ || start_.has_value(); }
  // A run's own script: where it starts, and its frames count from there.
  const std::optional<RunStart>& start() const { return start_; }
  // The frame of the last line (0 for none).
  long lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }
  const std::vector<ScriptEvent>& events() const { return events_; }
  // The saves a record began from (empty when it does not say).
  const std::vector<std::pair<std::string, std::string>>& saves() const { return saves_; }

 private:
  std::optional<RunStart> start_;
  std::vector<std::pair<std::string, std::string>> saves_;
  std::vector<ScriptEvent> events_;  // by frame
  size_t next_ = 0;
  bool setsRate_ = false;
};

}  // namespace plat
