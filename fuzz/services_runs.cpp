// The services' check of a posted run from any bytes: the body read, the
// replay bounded and played by the game's own replay on a worker with its
// time limit, its end held against the claim. It answers with a status it
// may give and never keeps a run whose replay does not end with the claim.
// The first byte picks the shape: odd, the rest is the whole body; even,
// four bytes of claimed score and then the replay, wrapped as the game
// would post it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "services/GameVerifier.h"
#include "services/ReplayPool.h"
#include "services/RunCheck.h"

namespace {

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

services::ReplayPool& pool() {
  static services::GameVerifier verifier;
  static services::ReplayPool replays(verifier, 1, 4, std::chrono::milliseconds(2000), 60LL * 60 * 60);
  return replays;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::string body;
  long long claimed = -1;
  if (data[0] & 1) {
    body.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  } else {
    if (size < 5) return 0;
    claimed = static_cast<long long>(data[1]) | static_cast<long long>(data[2]) << 8 |
              static_cast<long long>(data[3]) << 16 | static_cast<long long>(data[4] & 0x7f) << 24;
    const std::string script(reinterpret_cast<const char*>(data + 5), size - 5);
    body = nlohmann::json{{"replay", script}, {"score", claimed}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  const services::RunCheck c = services::checkRun(body, pool(), services::RunLimits{});
  require(c.status == 0 || c.status == 400 || c.status == 413 || c.status == 422 || c.status == 503,
          "a status the runs endpoint gives");
  require((c.status == 0) == c.error.empty(), "a refusal says why, a run that holds says nothing");
  if (c.status == 0) {
    require(c.runId.size() == 64, "a run that holds has its identity");
    require(claimed < 0 || c.score == claimed, "a run that holds ends with the claim");
  }
  return 0;
}
