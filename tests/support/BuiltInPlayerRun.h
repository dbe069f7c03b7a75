#pragma once
// A run as a good player plays it, for the runs the services verify: the
// built-in player plays a session and its taps are taken down as the
// ordinary presses and releases of a script, until frame `stopTapping`;
// after that it taps no more, so the run soon ends in a loss with a real
// score. The session is then played again from those lines alone (no
// built-in player), and its LastRun script is what the game kept: a run's
// own script with `autoplay off`, such as the game posts.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "platform/App.h"
#include "platform/InputRecorder.h"
#include "platform/Options.h"
#include "platform/RunStart.h"

namespace testing_support {

struct PlayerRun {
  std::string name;      // the run's mode, as its LastRun file has it ("Blitz", ...)
  std::string scene;     // the scene the session starts in
  std::string settings;  // Settings.ini of the session
  unsigned seed = 1;
  long stopTapping = 9000;  // the frame of the last tap
  long maxFrames = 20000;   // the session stops here should the run go on
  // Frames the session goes on once the run is over (the end-of-run panel up).
  long afterEnd = 30;
};

// Whether a run of the mode is over as its mode ends one.
inline bool runIsOver(plat::App& app, const std::string& run) {
  const GlobalState& g = app.state();
  eng::Scene& scene = app.game().scene();
  if (g.Pause != 1) return false;
  if (run == "Blitz") return g.Lives <= 0 && g.Stage >= 3 && !scene.byTypeName("RevPauseMenu").empty();
  if (run == "Versus") return (g.P1Lives <= 0 || g.P2Lives <= 0) && !scene.byTypeName("RevPauseMenu").empty();
  if (run == "Classic") return !scene.byTypeName("PauseMenu").empty();
  return false;
}

// The LastRun script of the run, or "" when the second session did not play
// as the first (its state at the last tap differs) or kept no run.
inline std::string builtInPlayerRun(const PlayerRun& r, const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  auto session = [&](const std::string& name, std::vector<std::string> extra) {
    const fs::path data = dir / name;
    fs::remove_all(data);
    fs::create_directories(data);
    std::ofstream(data / "Settings.ini") << r.settings;
    std::vector<std::string> args = {"--headless", "--seed",   std::to_string(r.seed),      "--scene",
                                     r.scene,      "--frames", std::to_string(r.maxFrames), "--data-dir",
                                     data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return std::make_unique<plat::App>(plat::parseCommandLine(args).options);
  };

  // The built-in player's session, its taps put down as script lines and
  // handed to the game as the script would hand them: in the frame they are due.
  std::string taps;
  std::string stateAtStop;
  {
    auto app = session("taps", {"--autoplay"});
    if (app->start() != 0) return "";
    eng::Game& game = app->game();
    game.setTapHands([&](double sx, double sy, int finger, int hold) {
      const long at = game.frame();
      if (at > r.stopTapping) return;
      const long up = at + std::max(hold, 0);
      game.schedule(at, {eng::PointerEvent::Kind::Down, finger, sx, sy});
      game.schedule(up, {eng::PointerEvent::Kind::Up, finger, sx, sy});
      const std::string where =
          plat::exactNumber(sx) + " " + plat::exactNumber(sy) + " " + std::to_string(finger);
      taps += "at " + std::to_string(at) + " press " + where + "\n";
      taps += "at " + std::to_string(up) + " release " + where + "\n";
    });
    while (app->ticks() < r.stopTapping && app->frame()) {
    }
    stateAtStop = app->stateText();
    app->finish();
  }
  // Lines of one frame in the order they were made; the script wants them by frame.
  std::vector<std::pair<long, std::string>> lines;
  std::istringstream in(taps);
  for (std::string line; std::getline(in, line);) lines.emplace_back(std::stol(line.substr(3)), line);
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  {
    std::ofstream out(dir / "taps.script");
    for (const auto& [frame, line] : lines) out << line << "\n";
  }

  // The same session from the script alone.
  auto app = session("run", {"--script", (dir / "taps.script").string()});
  if (app->start() != 0) return "";
  long overAt = -1;
  while (app->frame()) {
    if (app->ticks() == r.stopTapping && app->stateText() != stateAtStop) return "";
    if (overAt < 0 && app->ticks() > r.stopTapping && runIsOver(*app, r.name)) overAt = app->ticks();
    if (overAt >= 0 && app->ticks() >= overAt + r.afterEnd) break;
  }
  app->finish();
  std::ifstream kept(dir / "run" / plat::lastRunFile(r.name));
  std::stringstream text;
  text << kept.rdbuf();
  return text.str();
}

}  // namespace testing_support
