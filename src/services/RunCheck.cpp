/*
 * Decides whether a posted run counts, with the cheap tests first: nesting, JSON shape, replay
 * size and the frames the script names, and only then a replay on the workers. Board, frames and
 * run id come from the replay and not from the request, and the claimed score must equal the one
 * it ends with. checkRun blocks its thread until the replay is done. It stores nothing; status 0
 * means the run holds.
 */
#include "services/RunCheck.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace services {
namespace {

using nlohmann::json;

// The largest frame a script names (its inputs' and its own length, "start
// frames N"): a script past the limit is refused before it is played.
long long lastFrameNamed(const std::string& script) {
  long long last = 0;
  size_t pos = 0;
  while (pos < script.size()) {
    size_t end = script.find('\n', pos);
    if (end == std::string::npos) end = script.size();
    size_t i = pos;
    while (i < end && (script[i] == ' ' || script[i] == '\t')) ++i;
    size_t skip = 0;
    // Lines with neither prefix, or with nothing after it, leave skip at 0 and are ignored.
    if (end - i > 3 && script.compare(i, 3, "at ") == 0) skip = 3;
    if (end - i > 13 && script.compare(i, 13, "start frames ") == 0) skip = 13;
    if (skip) {
      i += skip;
      while (i < end && script[i] == ' ') ++i;
      long long n = 0;
      int digits = 0;
      // Eighteen digits always fit in a long long. If a nineteenth follows, the number counts as
      // the largest value instead of overflowing.
      while (i < end && script[i] >= '0' && script[i] <= '9' && digits < 18) {
        n = n * 10 + (script[i] - '0');
        ++i;
        ++digits;
      }
      if (i < end && script[i] >= '0' && script[i] <= '9') n = std::numeric_limits<long long>::max();
      last = std::max(last, n);
    }
    // Steps over the newline; after a last line without one, pos passes the size and the loop
    // ends.
    pos = end + 1;
  }
  return last;
}

const char* statusText(ReplayResult::Status s) {
  switch (s) {
    case ReplayResult::Status::Finished:
      return "finished";
    case ReplayResult::Status::NotFinished:
      return "the replay does not finish its run";
    case ReplayResult::Status::Invalid:
      return "the replay is not a run";
    case ReplayResult::Status::TooLong:
      return "the replay is longer than an hour of play";
    case ReplayResult::Status::TimedOut:
      return "the replay took longer than its time limit";
  }
  return "?";
}

RunCheck refuse(int status, std::string why) {
  RunCheck c;
  c.status = status;
  c.error = std::move(why);
  return c;
}

}  // namespace

// Counts open brackets outside strings, without checking that they match, which is left to the
// parser. With a maxDepth of 8, the ninth open bracket is refused.
bool shallowJson(const std::string& text, size_t maxDepth) {
  size_t depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The escaped character is skipped, so an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > maxDepth) return false;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return true;
}

RunCheck checkRun(const std::string& body, ReplayPool& replays, const RunLimits& limits) {
  if (!shallowJson(body)) return refuse(400, "the body nests too deep");
  // With exceptions turned off, bad JSON gives a discarded value instead of a throw.
  const json request = json::parse(body, nullptr, false);
  if (request.is_discarded() || !request.is_object()) return refuse(400, "the body is not a JSON object");
  const auto replay = request.find("replay");
  const auto score = request.find("score");
  if (replay == request.end() || !replay->is_string())
    return refuse(400, "give the run's replay as a string");
  // Whole numbers above 2^63 - 1 are refused too: up to 2^64 - 1 they turn negative in the
  // conversion, and larger ones parse as floating point, as 5.0 does.
  if (score == request.end() || !score->is_number_integer() || score->get<long long>() < 0)
    return refuse(400, "give the run's score as a whole number");
  const std::string& script = replay->get_ref<const std::string&>();
  const long long claimed = score->get<long long>();
  if (script.size() > limits.maxReplayBytes) return refuse(413, "the replay is larger than 1 MiB");
  if (lastFrameNamed(script) > limits.maxFrames)
    return refuse(422, statusText(ReplayResult::Status::TooLong));

  auto pending = replays.submit(script);
  if (!pending) {
    RunCheck busy = refuse(503, "too many replays waiting; try again");
    busy.retryLater = true;
    return busy;
  }
  const ReplayResult r = pending->get();
  if (r.status != ReplayResult::Status::Finished) {
    std::string why = statusText(r.status);
    if (!r.error.empty()) why += ": " + r.error;
    return refuse(422, why);
  }
  // The game's own player is a debugging aid anyone can switch on; its runs
  // are nobody's score.
  if (r.builtInPlayer) return refuse(422, "the run was played by the game's built-in player");
  RunCheck ok;
  if (r.mode == "Blitz") {
    ok.board = Board::Blitz;
  } else if (r.mode == "Classic") {
    ok.board = Board::Classic;
  } else {
    // The mode is text from the replay, so at most 20 bytes of it go into the message.
    return refuse(422, "a " + r.mode.substr(0, 20) + " run has no board");
  }
  if (r.score != static_cast<double>(claimed) || r.runId.empty())
    return refuse(422, "the replay ends with another score than " + std::to_string(claimed));
  ok.score = claimed;
  ok.frames = r.frames;
  ok.runId = r.runId;
  // The score achievements come with Blitz runs, as the run summary posts them.
  if (ok.board == Board::Blitz) {
    // The tests are independent: 450 earns both grants, 250 only the first.
    if (claimed >= 100) ok.grants.push_back("100");
    if (claimed >= 400) ok.grants.push_back("400");
  }
  return ok;
}

}  // namespace services
