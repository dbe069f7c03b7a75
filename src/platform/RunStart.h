#pragma once
// Where a run begins: everything its scene is built from and its frames read
// that is not an input, taken as the run's scene is entered. A run's script
// carries it in `start` lines, so the run replays alone, from any saves:
// the game state's numbers (saved or not), the random generator, the
// engine's counters and queued taps, fingers and keys held, the sounds
// playing, what persistent entities carry, the services' sign-in and the
// device the run saw.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Game.h"
#include "engine/Sound.h"
#include "platform/Interfaces.h"
#include "platform/KeyMapper.h"

struct GlobalState;

namespace plat {

class LocalServices;

struct RunStart {
  std::string run;    // the run's name: "Blitz", "Classic", "Versus"
  std::string scene;  // the scene it enters
  long frames = 0;    // how many frames the run's script plays (0: as far as its inputs go)
  OsKind os = OsKind::Windows;
  bool offline = false;
  bool autoplay = false;
  std::string autoplayOption;
  double fps = 60;  // the measured rate timers ran at
  eng::Game::Counters counters;
  eng::Random::State random{};
  std::vector<std::pair<std::string, double>> numbers;  // GlobalState, by name, in declaration order
  std::string font;                                     // GlobalState::CurrentFont
  std::map<int, eng::Game::Finger> fingers;
  std::multimap<long, eng::PointerEvent> scheduledPointers;
  std::multimap<long, std::string> scheduledKeys;
  std::vector<eng::SoundModel::Voice> voices;
  struct Carried {
    std::string type;
    std::array<int, eng::kTimerCount> timers{-1, -1, -1};
    std::vector<double> values;
  };
  std::vector<Carried> persistent;  // in scene order
  bool signedIn = false;
  int signInFramesLeft = 0;
  std::vector<KeyMapper::Held> keysHeld;
  std::map<std::string, std::string> padHeld;
  std::vector<KeyMapper::PendingUp> pendingUps;

  // The `start` lines, one field a line, in a fixed order.
  std::string text() const;
  // Reads one `start` line's words (without "start"); the error, if any.
  std::optional<std::string> readLine(const std::vector<std::string>& words);
  // Whether the lines read so far make a whole start.
  bool complete() const { return !scene.empty() && !run.empty() && hasRandom_ && hasGame_; }

  // Takes the start from a game about to enter `scene` (a run scene).
  static RunStart capture(const eng::Game& game, GlobalState& state, const LocalServices& services,
                          const KeyMapper& keys, const SystemInfo& system, const Network& network,
                          const std::string& scene);
  // Puts it into a game that has entered its start-up scene; the caller
  // then enters `scene`. Numbers not named keep their value.
  void apply(eng::Game& game, GlobalState& state, LocalServices& services, KeyMapper& keys) const;

 private:
  bool hasRandom_ = false;
  bool hasGame_ = false;
};

// The text of a double that reads back as the same double, in fixed
// notation (the script reader takes no exponents).
std::string exactNumber(double v);

}  // namespace plat
