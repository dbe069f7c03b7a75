#pragma once
// Runs are checked by the game's own replay: the game's rules built in,
// played headless (no window, no sound).
#include "services/Verifier.h"

namespace services {

class GameVerifier final : public Verifier {
 public:
  ReplayResult play(std::string_view script, const ReplayLimits& limits) override;
  static bool available();  // false in a build without the game's replay
};

}  // namespace services
