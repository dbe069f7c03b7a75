#include "platform/InputRecorder.h"

#include <algorithm>
#include <cstdio>

#include "platform/RunStart.h"

namespace plat {


std::string lastRunFile(const std::string& run) { return "LastRun-" + run + ".script"; }

void InputRecorder::lines(long frame, const eng::FrameInput& raw, std::string& out) {
  const std::string at = "at " + std::to_string(frame) + " ";
  for (const auto& p : raw.pointers) {
    const char* verb = p.kind == eng::PointerEvent::Kind::Down ? "press"
                       : p.kind == eng::PointerEvent::Kind::Up ? "release"
                                                                : "move";
    out += at + verb + " " + exactNumber(p.x) + " " + exactNumber(p.y) + " " + std::to_string(p.finger) + "\n";
  }
  for (const auto& k : raw.keys) out += at + "key " + k + "\n";
  for (const auto& k : raw.keysUp) out += at + "keyup " + k + "\n";
}

void InputRecorder::add(long frame, const eng::FrameInput& raw) {
  if (raw.pointers.empty() && raw.keys.empty() && raw.keysUp.empty()) return;
  if (!keepSession_ && run_.empty()) return;
  if (keepSession_) lines(frame, raw, session_);
  if (!run_.empty()) lines(runFrame(frame), raw, runLines_);
}

void InputRecorder::rate(long frame, double fps) {
  auto line = [fps](long f) { return "at " + std::to_string(f) + " fps " + exactNumber(fps) + "\n"; };
  if (keepSession_) session_ += line(frame);
  if (!run_.empty()) runLines_ += line(runFrame(frame));
}

namespace {
const char* const kSavesNote = "# it plays the same from a data folder holding the saves it started from (a fresh one for a fresh one)\n";
}  // namespace

std::string InputRecorder::text() const {
  return "# " + header_ + " --script " + recordName_ + "\n" + kSavesNote + sessionStart_ + session_;
}

std::string InputRecorder::runText(long lastFrame) const {
  if (run_.empty()) return "";
  const long frames = std::max(0L, lastFrame - runStart_ + 1);
  // The run's start, then its own inputs, counted from its first frame.
  return "# Velmora " + run_ + " run: where it starts (the game state, the random generator, the scene) in the\n"
         "# 'start' lines, then its input, counted from the run's first frame; it ends at frame " +
         std::to_string(frames) + ",\n# the last in the run's scene (any later lines left it).\n"
         "# It plays alone, from any saves: velmora --headless --frames " + std::to_string(frames) +
         " --script " + lastRunFile(run_) + "\n"
         "# Recorded from frame " + std::to_string(runStart_) + " of a session started with: " + header_ + "\n" +
         "start frames " + std::to_string(frames) + "\n" + runStartText_ + runLines_;
}

bool InputRecorder::enter(const std::string& run, long instance, long frame, const std::string& start) {
  if (run == run_ && (run.empty() || instance == runInstance_)) return false;
  const bool endedOne = !run_.empty();
  if (endedOne) {
    // The frame before this one left the run's scene: the run's end is the frame before that.
    ended_ = runText(frame - 2);
    endedName_ = run_;
  }
  run_ = run;
  runInstance_ = instance;
  runStart_ = frame;
  runStartText_ = start;
  runLines_.clear();
  return endedOne;
}

}  // namespace plat
