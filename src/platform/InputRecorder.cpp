/*
 * Turns input events and frame rates into script lines, kept in two logs at once: one for the
 * session, numbered by the session's frames, and one for the run in progress, numbered from its
 * own first frame. enter() moves the run log from one run to the next and leaves the finished
 * script to be fetched. text() and runText() put headers and start lines before the logs. Save
 * files enter the record only as short digests.
 */
#include "platform/InputRecorder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/Options.h"
#include "platform/RunStart.h"

namespace plat {


std::string lastRunFile(const std::string& run) { return "LastRun-" + run + ".script"; }

namespace {
// FNV-1a, 64 bits: enough to tell one save from another.
std::string digest(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}
}  // namespace

std::vector<std::pair<std::string, std::string>> savesFingerprint(const Storage& storage) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const char* name : kSavesFiles) {
    auto text = storage.read(name);
    // A missing file gives "none" and an empty one the digest's starting value, so the two stay
    // distinct.
    out.emplace_back(name, text ? digest(*text) : "none");
  }
  return out;
}

std::string savesLine(const std::vector<std::pair<std::string, std::string>>& fingerprint) {
  std::string line = "saves";
  for (const auto& [name, d] : fingerprint) line += " " + name + " " + d;
  return line + "\n";
}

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
  // With the run begun at frame 100, an event at frame 104 is "at 104" in the session log and "at
  // 5" here.
  if (!run_.empty()) lines(runFrame(frame), raw, runLines_);
}

void InputRecorder::rate(long frame, double fps) {
  auto line = [fps](long f) { return "at " + std::to_string(f) + " fps " + exactNumber(fps) + "\n"; };
  if (keepSession_) session_ += line(frame);
  if (!run_.empty()) runLines_ += line(runFrame(frame));
}

namespace {
const char* const kSavesNote = "# it plays the same from a data folder holding the saves it started from (a fresh one for a fresh one),\n# named below by digest\n";
}  // namespace

std::string InputRecorder::text() const {
  return "# " + header_ + " --script " + recordName_ + "\n" + kSavesNote + saves_ + sessionStart_ + session_;
}

std::string InputRecorder::runText(long lastFrame) const {
  if (run_.empty()) return "";
  // Never below zero: a run begun at frame 100 and left by an enter() at 100 or 101 would count -1
  // or 0.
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
  // Outside runs the instance number is ignored, so repeated calls with an empty name change
  // nothing; inside one, a new instance of the same name ends the old run and begins another.
  if (run == run_ && (run.empty() || instance == runInstance_)) return false;
  const bool endedOne = !run_.empty();
  // Comes before the fields below are overwritten, since runText() reads them. A run begun at 100
  // and replaced at 150 gets lastFrame 148, so 49 frames.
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
