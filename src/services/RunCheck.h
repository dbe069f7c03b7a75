#pragma once
// What POST /v1/runs decides about a body before anything is kept: the
// body read, the replay's size and length bounded, the replay played on the
// workers, and its end held against the claim.
#include <optional>
#include <string>
#include <vector>

#include "services/ReplayPool.h"
#include "services/Storage.h"

namespace services {

struct RunLimits {
  size_t maxReplayBytes = 1 << 20;
  long long maxFrames = 60LL * 60 * 60;
};

struct RunCheck {
  int status = 0;           // an HTTP status when refused, 0 when the run holds
  std::string error;        // why, when refused
  bool retryLater = false;  // refused only for now (the workers are all busy)
  // When it holds:
  Board board = Board::Blitz;
  long long score = 0;
  long long frames = 0;
  std::string runId;
  std::vector<std::string> grants;  // achievements the run earns
};

RunCheck checkRun(const std::string& body, ReplayPool& replays, const RunLimits& limits);

// Bodies nest no deeper than this before they are parsed at all.
bool shallowJson(const std::string& text, size_t maxDepth = 8);

}  // namespace services
