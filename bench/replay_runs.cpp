// The replay library on runs of every mode, as the services would verify
// them: a headless session plays each run (the built-in player, or random
// keys), and its LastRun script is then replayed again and again. Prints one
// line a run:
//   replay RUN FRAMES STATUS SCORE FRAMES_PER_SECOND SETUP_US
// (`replay_runs NAME...` plays only the runs named, e.g. to profile one)
// (frames per second of the whole call, setup included; SETUP_US is a
// replay of the run's first frame alone).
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
#include "support/RandomKeys.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run {
  const char* name;
  const char* mode;
  const char* scene;
  const char* settings;
  bool autoplay;
  long frames;
};

std::string lastRun(const Run& r, const fs::path& dir) {
  const fs::path data = dir / r.name;
  fs::create_directories(data);
  std::ofstream(data / "Settings.ini") << r.settings;
  std::vector<std::string> args = {
      "--headless", "--seed",     "4", "--scene", r.scene, "--frames", std::to_string(r.frames),
      "--data-dir", data.string()};
  if (r.autoplay) {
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
      {"blitz-autoplay", "Blitz", "rm_RevolutionMode_v2", "0 0 0 1", true, 20000},
      {"blitz-keys", "Blitz", "rm_RevolutionMode_v2", "0 0 0 1", false, 20000},
      {"classic-autoplay", "Classic", "rm_GameSpace", "0", true, 20000},
      {"versus-autoplay", "Versus", "rm_HeadButt", "0", true, 20000},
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
    std::vector<double> rates, setups;
    replay::Outcome o;
    for (int i = 0; i < 5; ++i) {
      auto t0 = Clock::now();
      o = replay::play(script);
      auto t1 = Clock::now();
      replay::play(first);
      auto t2 = Clock::now();
      rates.push_back(static_cast<double>(o.frames) / std::chrono::duration<double>(t1 - t0).count());
      setups.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    std::printf("replay %s %lld %s %g %.0f %.0f\n", r.name, o.frames, replay::statusName(o.status), o.score,
                medianOf(rates), medianOf(setups));
  }
  fs::remove_all(dir);
  return 0;
}
