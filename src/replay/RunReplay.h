#pragma once
// Plays a run's own script (LastRun-*.script, which carries where the run
// starts) with the game's rules alone: no window, no audio device, no
// drawing of pixels, nothing shared between calls, so that several replays
// run at once in one process. What `velmora --headless --script FILE` plays,
// as fast as the rules go.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace eng {
class Game;
}

namespace replay {

struct Limits {
  long long maxFrames = 60LL * 60 * 60;                 // an hour of play at 60 frames a second
  std::chrono::steady_clock::time_point deadline = {};  // none when left at its default
};

// How a replay is played beyond its limits; the defaults are what checking a run needs.
struct Playing {
  // Whether the draw list is kept as a window would get it. Off, the drawing
  // is skipped but for what it changes in the game, so the run is the same.
  bool drawing = false;
  // Called every `watchEvery` frames (and never when 0) with the texts of
  // --dump-state and --dump-entities as of then.
  long long watchEvery = 0;
  std::function<void(long long frame, const std::string& state, const std::string& entities)> watch;
  // The same moments with the game itself, for a look deeper than the dumps.
  std::function<void(long long frame, const eng::Game& game)> watchGame;
};

struct Outcome {
  enum class Status { Finished, NotFinished, Invalid, TooLong, TimedOut };
  Status status = Status::Invalid;
  std::string error;     // why, when not Finished
  std::string mode;      // "Blitz", "Classic" or "Versus"
  double score = 0;      // the run's score at its end (Blitz: Score; Classic: its score field)
  long long frames = 0;  // frames played
  std::string runId;     // the run's own identity: hex digest of what makes the run (its start state and
                         // inputs), the same for the same run however often it is posted
  // Versus: the side that won ("top" or "bottom"), "" when both fell together or the match is not over.
  std::string winner;
  // The game state's `Pause` and the program's pause at the end, as --dump-state ends.
  double pause = 0;
  bool paused = false;
};

// Plays a LastRun-*.script as the game writes it (self-contained: it carries its start state), headless and
// as fast as possible, and says how the run ended. Same result as `velmora --headless --frames N --script
// FILE` in an empty data folder.
Outcome play(std::string_view lastRunScript, const Limits& limits = {}, const Playing& playing = {});

const char* statusName(Outcome::Status status);

}  // namespace replay
