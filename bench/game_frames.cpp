// The real game, headless, each mode played by its built-in player: the
// median time of a frame's game logic (the player's own time taken out),
// per Blitz stage, and of the player itself. Prints one line a measure:
//   logic SCENE STAGE MEDIAN_US     (STAGE is - where there are none)
//   player SCENE MEDIAN_US
//   fps SCENE FRAMES_PER_SECOND     (whole headless frames, player included)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/App.h"

namespace {

using Clock = std::chrono::steady_clock;

double medianUs(std::vector<double> v) {
  if (v.empty()) return 0;
  auto mid = v.begin() + static_cast<long>(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  return *mid;
}

struct Measure {
  const char* scene;
  bool staged;  // Blitz: one line per stage
  bool player;  // print the player's own line
};

void run(const Measure& m, long frames) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()) + m.scene);
  fs::create_directories(data);
  plat::Options o;
  o.headless = true;
  o.frames = frames;
  o.seed = 1;
  o.dataDir = data.string();
  o.scene = m.scene;
  o.autoplay = true;
  {
    plat::App app(o);
    if (app.start() != 0) {
      std::fprintf(stderr, "cannot start %s\n", m.scene);
      return;
    }
    // The player runs inside the frame; its share is timed on its own.
    double playerUs = 0;
    std::vector<double> player;
    eng::Registry& reg = app.game().registry();
    if (const eng::Autoplayer* a = reg.autoplayer(m.scene)) {
      eng::Autoplayer inner = *a;
      reg.setAutoplayer(m.scene, [inner, &playerUs](eng::Game& g, const std::string& option) {
        const auto t0 = Clock::now();
        inner(g, option);
        playerUs = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
      });
    }
    std::map<int, std::vector<double>> logic;  // by stage (0: none)
    logic[0].reserve(static_cast<size_t>(frames));
    player.reserve(static_cast<size_t>(frames));
    const auto start = Clock::now();
    long ran = 0;
    for (bool more = true; more; ++ran) {
      const int stage = m.staged ? static_cast<int>(app.state().Stage) : 0;
      playerUs = 0;
      const auto t0 = Clock::now();
      more = app.frame();
      const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
      logic[stage].push_back(us - playerUs);
      player.push_back(playerUs);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (const auto& [stage, times] : logic) {
      if (m.staged && stage == 0) continue;  // the entry frame, before the first stage is set
      if (m.staged)
        std::printf("logic %s %d %.2f\n", m.scene, stage, medianUs(times));
      else
        std::printf("logic %s - %.2f\n", m.scene, medianUs(times));
    }
    if (m.player) std::printf("player %s %.2f\n", m.scene, medianUs(player));
    std::printf("fps %s %.0f\n", m.scene, static_cast<double>(ran) / seconds);
    std::fflush(stdout);
    app.finish();
  }
  fs::remove_all(data);
}

}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : 20000;
  const Measure measures[] = {
      {"rm_RevolutionMode_v2", true, true}, {"rm_HeadButt", false, true}, {"rm_GameSpace", false, true},
      {"rm_MainMenu_Rev", false, false},    {"rm_Customize", false, false},
  };
  for (const Measure& m : measures) run(m, frames);
  return 0;
}
