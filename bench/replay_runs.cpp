// The replay library on runs of every mode, as the services would verify
// them: a headless session plays each run (the built-in player, random
// keys, or a player's taps: the built-in player's, taken down as presses
// until 2.5 minutes in, so the run ends in a loss near three minutes), and
// its LastRun script is then replayed again and again. Prints one line a run:
//   replay RUN FRAMES STATUS SCORE FRAMES_PER_SECOND SETUP_US DRAWN_FRAMES_PER_SECOND
// (`replay_runs NAME...` plays only the runs named, e.g. to profile one)
// (frames per second of the whole call, setup included, as the services
// play it: drawing skipped; SETUP_US is a replay of the run's first frame
// alone; the last figure is the same call keeping the draw list, as a window would get it).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/InputRecorder.h"
#include "replay/RunReplay.h"
#include "support/BuiltInPlayerRun.h"
#include "support/RandomKeys.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum class Hands { Autoplay, RandomKeys, PlayerTaps };

struct Run {
  const char* name;
  const char* mode;
  const char* scene;
  const char* settings;
  Hands hands;
  long frames;
};

std::string lastRun(const Run& r, const fs::path& dir) {
  if (r.hands == Hands::PlayerTaps) {
    testing_support::PlayerRun p;
    p.name = r.mode;
    p.scene = r.scene;
    p.settings = r.settings;
    p.seed = 4;
    p.stopTapping = 10500;
    p.maxFrames = r.frames;  // the run ends near three minutes in
    return testing_support::builtInPlayerRun(p, dir / r.name);
  }
  const fs::path data = dir / r.name;
  fs::create_directories(data);
  std::ofstream(data / "Settings.ini") << r.settings;
  std::vector<std::string> args = {
      "--headless", "--seed",     "4", "--scene", r.scene, "--frames", std::to_string(r.frames),
      "--data-dir", data.string()};
  if (r.hands == Hands::Autoplay) {
    args.push_back("--autoplay");
  } else {
    std::ofstream in(dir / "keys.script");
    testing_support::writeRandomKeys(in, 7, r.frames);
    args.push_back("--script");
    args.push_back((dir / "keys.script").string());
  }
  auto parsed = plat::parseCommandLine(args);
  plat::App app(parsed.options);
  if (app.run() != 0) return "";
  std::ifstream kept(data / plat::lastRunFile(r.mode));
  std::stringstream text;
  text << kept.rdbuf();
  return text.str();
}

double medianOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // Names given: only those runs (for profiling one).
  const std::vector<std::string> only(argv + 1, argv + argc);
  const fs::path dir = fs::temp_directory_path() / ("velmora-bench-replay-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const Run runs[] = {
      {"blitz-autoplay", "Blitz", "rm_RevolutionMode_v2", "0 0 0 1", Hands::Autoplay, 20000},
      {"blitz-keys", "Blitz", "rm_RevolutionMode_v2", "0 0 0 1", Hands::RandomKeys, 20000},
      {"blitz-player", "Blitz", "rm_RevolutionMode_v2", "0 0 0 1", Hands::PlayerTaps, 20000},
      {"classic-autoplay", "Classic", "rm_GameSpace", "0", Hands::Autoplay, 20000},
      {"versus-autoplay", "Versus", "rm_HeadButt", "0", Hands::Autoplay, 20000},
  };
  for (const Run& r : runs) {
    if (!only.empty() && std::find(only.begin(), only.end(), r.name) == only.end()) continue;
    const std::string script = lastRun(r, dir);
    if (script.empty()) {
      std::fprintf(stderr, "no run for %s\n", r.name);
      continue;
    }
    std::string first = script;
    const auto at = first.find("\nstart frames ") + 1;
    first.replace(at, first.find('\n', at) - at, "start frames 1");
    std::vector<double> rates, setups, drawnRates;
    replay::Outcome o;
    replay::Playing drawn;
    drawn.drawing = true;
    for (int i = 0; i < 5; ++i) {
      auto t0 = Clock::now();
      o = replay::play(script);
      auto t1 = Clock::now();
      replay::play(first);
      auto t2 = Clock::now();
      replay::play(script, {}, drawn);
      auto t3 = Clock::now();
      rates.push_back(static_cast<double>(o.frames) / std::chrono::duration<double>(t1 - t0).count());
      setups.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
      drawnRates.push_back(static_cast<double>(o.frames) / std::chrono::duration<double>(t3 - t2).count());
    }
    std::printf("replay %s %lld %s %g %.0f %.0f %.0f\n", r.name, o.frames, replay::statusName(o.status),
                o.score, medianOf(rates), medianOf(setups), medianOf(drawnRates));
  }
  fs::remove_all(dir);
  return 0;
}
