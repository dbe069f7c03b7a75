// Real frames of the game drawn through the platform renderer and presented,
// against the floor every full-screen game pays: clear, one opaque
// full-screen texture copy, present. The frames are recorded from headless
// runs of the game (Blitz in stage 3 with its scenery, Versus, Classic, the
// options and the shop), then drawn on SDL's software renderer and, when a
// display is there, on the window's renderer. A floor frame is drawn before
// each of a screen's frames, and the screen is set against those. Prints one
// line a screen:
//   render RENDERER SCREEN RATIO_TO_FLOOR   (and the medians in microseconds)
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/App.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRecorded = 120;  // frames kept of each screen, drawn in turn
constexpr int kRounds = 3;      // times each is drawn while timing

struct Frame {
  plat::View view;
  eng::DrawList list;
};
struct Screen {
  std::string name;
  std::vector<Frame> frames;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  auto mid = v.begin() + static_cast<long>(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  return *mid;
}

// Plays the scene headless until `ready` holds, then keeps the next frames.
Screen record(const std::string& label, const std::string& scene, const assets::Catalogue& ours,
              const std::function<bool(plat::App&)>& ready) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("velmora-render-" + std::to_string(::getpid()) + label);
  fs::create_directories(data);
  plat::Options o;
  o.headless = true;
  o.seed = 1;
  o.dataDir = data.string();
  o.scene = scene;
  o.autoplay = true;
  Screen s{label, {}};
  {
    plat::App app(o);
    if (app.start() != 0) return s;
    for (int i = 0; i < 20000 && !ready(app); ++i) app.frame();
    for (int i = 0; i < kRecorded; ++i) {
      app.frame();
      Frame f{plat::View::of(app.game().scene()), {}};
      // The recorded sprites point into the bench's own catalogue, which outlives the run.
      for (eng::DrawCmd c : app.game().drawList().cmds()) {
        if (c.sprite) c.sprite = ours.spriteLibrary().find(c.sprite->name);
        f.list.add(std::move(c));
      }
      s.frames.push_back(std::move(f));
    }
  }
  fs::remove_all(data);
  return s;
}

double nowUs(Clock::time_point since) {
  return std::chrono::duration<double, std::micro>(Clock::now() - since).count();
}

void measure(SDL_Renderer* sdl, const std::string& rendererName, const std::vector<Screen>& screens,
             const assets::Catalogue& catalogue, const plat::FontBook& fonts) {
  // The floor, drawn in turn with each screen's frames: a machine whose
  // speed drifts during the run then weighs on both alike.
  SDL_Texture* full = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1280, 720);
  std::vector<Uint32> pixels(1280 * 720, 0xFF78B4E6);
  SDL_UpdateTexture(full, nullptr, pixels.data(), 1280 * 4);
  SDL_SetTextureBlendMode(full, SDL_BLENDMODE_NONE);
  auto floorFrame = [&] {
    const auto t0 = Clock::now();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_RenderCopy(sdl, full, nullptr, nullptr);
    SDL_RenderPresent(sdl);
    return nowUs(t0);
  };
  std::vector<double> allFloor;
  struct Result {
    std::string name;
    double us, floorUs;
  };
  std::vector<Result> results;
  for (const Screen& s : screens) {
    plat::Renderer renderer(sdl, catalogue, fonts);
    for (const Frame& f : s.frames) renderer.draw(f.view, f.list);  // paints and caches once
    std::vector<double> times, floorTimes;
    for (int r = 0; r < kRounds; ++r)
      for (const Frame& f : s.frames) {
        floorTimes.push_back(floorFrame());
        const auto t0 = Clock::now();
        renderer.draw(f.view, f.list);
        SDL_RenderPresent(sdl);
        times.push_back(nowUs(t0));
      }
    allFloor.insert(allFloor.end(), floorTimes.begin(), floorTimes.end());
    results.push_back({s.name, median(times), median(floorTimes)});
  }
  SDL_DestroyTexture(full);
  std::printf("render %s floor 1.00 (%.0f us)\n", rendererName.c_str(), median(allFloor));
  for (const Result& r : results)
    std::printf("render %s %s %.2f (%.0f us, floor beside it %.0f us)\n", rendererName.c_str(), r.name.c_str(),
                r.us / r.floorUs, r.us, r.floorUs);
  std::fflush(stdout);
}

}  // namespace

int main() {
  const assets::Catalogue catalogue = assets::makeCatalogue();
  std::vector<Screen> screens;
  screens.push_back(record("blitz_stage3", "rm_RevolutionMode_v2", catalogue,
                           [](plat::App& a) { return a.state().Stage >= 3; }));
  auto settled = [](plat::App& a) { return a.game().frame() >= 300; };
  screens.push_back(record("versus", "rm_HeadButt", catalogue, settled));
  screens.push_back(record("classic", "rm_GameSpace", catalogue, settled));
  screens.push_back(record("rm_Options", "rm_Options", catalogue, settled));
  screens.push_back(record("rm_Customize", "rm_Customize", catalogue, settled));

  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  {
    plat::FontBook fonts;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    measure(software, "software", screens, catalogue, fonts);
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
    // The window's renderer, as the game opens it but without waiting for vsync.
    if (std::string(SDL_GetCurrentVideoDriver()) != "dummy") {
      SDL_Window* window = SDL_CreateWindow("render_frames", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                            720, SDL_WINDOW_SHOWN);
      SDL_Renderer* windowed = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
      if (windowed) {
        SDL_RenderSetLogicalSize(windowed, 1280, 720);
        SDL_RendererInfo info;
        SDL_GetRendererInfo(windowed, &info);
        measure(windowed, std::string("window_") + info.name, screens, catalogue, fonts);
        SDL_DestroyRenderer(windowed);
      }
      if (window) SDL_DestroyWindow(window);
    }
  }
  TTF_Quit();
  SDL_Quit();
  return 0;
}
