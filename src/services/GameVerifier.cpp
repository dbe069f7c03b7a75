/*
 * Plays a run's script through the game's replay code and translates the outcome into the
 * services' own result type. Whether that code is there is decided at compile time by its header;
 * without it play() reports every script as Invalid and available() is false.
 */
#include "services/GameVerifier.h"

#if __has_include("replay/RunReplay.h")
#include <sstream>

#include "platform/RunStart.h"
#include "replay/RunReplay.h"
#define VELMORA_HAS_REPLAY 1
#endif

namespace services {

#ifdef VELMORA_HAS_REPLAY
namespace {

// Whether the script's start has the game's built-in player playing, read
// by the game's own reader of `start` lines.
bool builtInPlayer(std::string_view script) {
  std::istringstream lines{std::string(script)};
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("start device ", 0) != 0) continue;
    // Drops "start " but keeps "device" as the first word for readLine(): "start device x" becomes
    // "device", "x".
    std::istringstream in(line.substr(6));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    plat::RunStart start;
    // A true result from readLine() makes the loop pass over the line and go on to the next.
    if (!start.readLine(words) && start.autoplay) return true;
  }
  return false;
}

}  // namespace

ReplayResult GameVerifier::play(std::string_view script, const ReplayLimits& limits) {
  replay::Limits l;
  l.maxFrames = limits.maxFrames;
  l.deadline = limits.deadline;
  const replay::Outcome o = replay::play(script, l);
  ReplayResult r;
  using S = replay::Outcome::Status;
  // The two status enums are separate types, so a status added to the replay code needs its own
  // case here.
  switch (o.status) {
    case S::Finished:
      r.status = ReplayResult::Status::Finished;
      break;
    case S::NotFinished:
      r.status = ReplayResult::Status::NotFinished;
      break;
    case S::Invalid:
      r.status = ReplayResult::Status::Invalid;
      break;
    case S::TooLong:
      r.status = ReplayResult::Status::TooLong;
      break;
    case S::TimedOut:
      r.status = ReplayResult::Status::TimedOut;
      break;
  }
  r.error = o.error;
  r.mode = o.mode;
  r.score = o.score;
  r.frames = o.frames;
  r.runId = o.runId;
  // Read from the script itself, whatever the outcome, so it is set for failed replays too.
  r.builtInPlayer = builtInPlayer(script);
  return r;
}
bool GameVerifier::available() { return true; }
#else
ReplayResult GameVerifier::play(std::string_view, const ReplayLimits&) {
  ReplayResult r;
  r.status = ReplayResult::Status::Invalid;
  r.error = "this build cannot replay runs";
  return r;
}
bool GameVerifier::available() { return false; }
#endif

}  // namespace services
