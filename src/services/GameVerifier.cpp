#include "services/GameVerifier.h"

#if __has_include("replay/RunReplay.h")
#include "replay/RunReplay.h"
#define VELMORA_HAS_REPLAY 1
#endif

namespace services {

#ifdef VELMORA_HAS_REPLAY
ReplayResult GameVerifier::play(std::string_view script, const ReplayLimits& limits) {
  replay::Limits l;
  l.maxFrames = limits.maxFrames;
  l.deadline = limits.deadline;
  const replay::Outcome o = replay::play(script, l);
  ReplayResult r;
  using S = replay::Outcome::Status;
  switch (o.status) {
    case S::Finished: r.status = ReplayResult::Status::Finished; break;
    case S::NotFinished: r.status = ReplayResult::Status::NotFinished; break;
    case S::Invalid: r.status = ReplayResult::Status::Invalid; break;
    case S::TooLong: r.status = ReplayResult::Status::TooLong; break;
    case S::TimedOut: r.status = ReplayResult::Status::TimedOut; break;
  }
  r.error = o.error;
  r.mode = o.mode;
  r.score = o.score;
  r.frames = o.frames;
  r.runId = o.runId;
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
