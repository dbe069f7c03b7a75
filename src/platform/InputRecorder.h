#pragma once
// Writes down every input the game's steps get, in the --script format, so
// that --script plays the same session again frame for frame. It also keeps
// the inputs of the latest run of each mode for the data folder, where a
// player finds them to send with a bug report.
#include <string>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "platform/Interfaces.h"

namespace plat {

class InputRecorder {
 public:
  // `command` is the command line that replays a recording without its
  // --script; `recordName` the name of the --record file, "" when the session
  // is not recorded (then only the runs are kept).
  explicit InputRecorder(std::string command = "", std::string recordName = "")
      : header_(std::move(command)), recordName_(std::move(recordName)), keepSession_(!recordName_.empty()) {}

  // The raw input of the step that runs frame `frame`, before keys become touches.
  void add(long frame, const eng::FrameInput& raw);
  // The measured frame rate that timers run at from frame `frame` on.
  void rate(long frame, double fps);

  // The whole session as a script.
  std::string text() const;

  // The run in progress: `run` is the run's name ("" outside runs), `instance`
  // tells a restart from the same run, `start` the `start` lines it begins
  // from (RunStart::text). Returns true when a run just ended; its script is
  // then in `ended` and `endedName`.
  bool enter(const std::string& run, long instance, long frame, const std::string& start = "");
  const std::string& endedName() const { return endedName_; }
  const std::string& ended() const { return ended_; }
  // The run in progress as a script ("" outside runs), whose scene was still
  // up after frame `lastFrame` (the frames it plays).
  std::string runText(long lastFrame) const;
  const std::string& runName() const { return run_; }
  // The session began as a run's replay: its record carries that start, and
  // its frames count as the replay's.
  void startFrom(const std::string& start) { sessionStart_ = start; }
  // The saves the session began from (savesLine), for the record's header.
  void startedFrom(const std::string& saves) { saves_ = saves; }

 private:
  static void lines(long frame, const eng::FrameInput& raw, std::string& out);
  long runFrame(long frame) const { return frame - runStart_ + 1; }
  std::string header_;
  std::string sessionStart_;
  std::string saves_;
  std::string runStartText_;
  std::string recordName_;
  bool keepSession_ = false;
  std::string session_;
  std::string run_;
  long runInstance_ = -1;
  long runStart_ = 0;
  std::string runLines_;
  std::string ended_, endedName_;
};

// What the game reads at its start, each file by a digest of its contents
// ("none" for a missing one): the saves and the services' store.
std::vector<std::pair<std::string, std::string>> savesFingerprint(const Storage& storage);
// The record's `saves` line of it.
std::string savesLine(const std::vector<std::pair<std::string, std::string>>& fingerprint);

// The file the latest run of a mode is kept in ("LastRun-Blitz.script").
std::string lastRunFile(const std::string& run);

}  // namespace plat
