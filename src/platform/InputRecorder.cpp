#include "platform/InputRecorder.h"

#include <cstdio>

#include "engine/NumberText.h"

namespace plat {

namespace {

// The shortest form that reads back as the same double, in fixed notation
// (the script reader takes no exponents): the full decimal expansion for the
// rare tiny number whose shortest form has one.
std::string exact(double v) {
  if (v == 0) return "0";
  std::string s = eng::shortestText(v);
  if (s.find_first_of("eE") == std::string::npos) return s;
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.330f", v);
  s = buf;
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

std::string lastRunFile(const std::string& run) { return "LastRun-" + run + ".script"; }

void InputRecorder::lines(long frame, const eng::FrameInput& raw, std::string& out) {
  const std::string at = "at " + std::to_string(frame) + " ";
  for (const auto& p : raw.pointers) {
    const char* verb = p.kind == eng::PointerEvent::Kind::Down ? "press"
                       : p.kind == eng::PointerEvent::Kind::Up ? "release"
                                                                : "move";
    out += at + verb + " " + exact(p.x) + " " + exact(p.y) + " " + std::to_string(p.finger) + "\n";
  }
  for (const auto& k : raw.keys) out += at + "key " + k + "\n";
  for (const auto& k : raw.keysUp) out += at + "keyup " + k + "\n";
}

void InputRecorder::add(long frame, const eng::FrameInput& raw) {
  if (raw.pointers.empty() && raw.keys.empty() && raw.keysUp.empty()) return;
  if (!keepSession_ && run_.empty()) return;
  std::string text;
  lines(frame, raw, text);
  if (keepSession_) session_ += text;
  if (!run_.empty()) runLines_ += text;
}

void InputRecorder::rate(long frame, double fps) {
  const std::string line = "at " + std::to_string(frame) + " fps " + exact(fps) + "\n";
  if (keepSession_) session_ += line;
  if (!run_.empty()) runLines_ += line;
}

namespace {
const char* const kSavesNote = "# it plays the same from a data folder holding the saves it started from (a fresh one for a fresh one)\n";
}  // namespace

std::string InputRecorder::text() const {
  return "# " + header_ + " --script " + recordName_ + "\n" + kSavesNote + session_;
}

std::string InputRecorder::runText() const {
  if (run_.empty()) return "";
  // Only the run's own inputs: it replays alone when the session began with it (--scene).
  return "# " + run_ + " run from frame " + std::to_string(runStart_) + " of a session started with: " + header_ +
         "\n" + runLines_;
}

bool InputRecorder::enter(const std::string& run, long instance, long frame) {
  if (run == run_ && (run.empty() || instance == runInstance_)) return false;
  const bool endedOne = !run_.empty();
  if (endedOne) {
    ended_ = runText();
    endedName_ = run_;
  }
  run_ = run;
  runInstance_ = instance;
  runStart_ = frame;
  runLines_.clear();
  return endedOne;
}

}  // namespace plat
