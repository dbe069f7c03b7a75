// A busy frame through the platform renderer (150 sprites, 20 of them turned,
// 20 texts) against the least a frame can cost: clear, copy one full-screen
// texture, present. Both run on the headless software renderer and, when a
// display is there (a desktop, or xvfb-run), on the window's renderer too;
// the ratios are printed at the end.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "platform/Fonts.h"
#include "platform/Renderer.h"

namespace {

constexpr int kSprites = 150;
constexpr int kTurned = 20;
constexpr int kTexts = 20;

struct Target {
  SDL_Renderer* sdl = nullptr;
  std::string name;
};
struct Screens {
  assets::Catalogue catalogue = assets::makeCatalogue();
  std::unique_ptr<plat::FontBook> fonts;
  std::vector<Target> targets;  // software first, then the window's if any
};
// The benchmark functions receive only an index into targets, so they reach the shared state
// through this pointer. It points at a local of main and must be set before the benchmarks run.
Screens* screens = nullptr;

// Builds the same list on each call, since everything follows from the loop index and the
// catalogue. The commands point at the catalogue's sprite definitions, so the catalogue must
// outlive the list. With no sprite of fitting size the list comes back empty, without texts too.
eng::DrawList busyFrame(const assets::Catalogue& catalogue) {
  // Sprites of ordinary size from the game's own catalogue.
  std::vector<const eng::SpriteDef*> pool;
  for (const auto& [name, def] : catalogue.spriteLibrary().all())
    if (def.width > 0 && def.width <= 256 && def.height > 0 && def.height <= 256) pool.push_back(&def);
  eng::DrawList list;
  if (pool.empty()) return list;
  for (int i = 0; i < kSprites; ++i) {
    eng::DrawCmd c;
    // Steps of 7 spread the picks over the pool and wrap at its end: with 100 sprites, i = 15
    // takes 105 % 100 = 5.
    c.sprite = pool[static_cast<size_t>(i * 7) % pool.size()];
    c.frame = i % std::max(1, c.sprite->frames);
    // Positions stay within 40 to 1239 across and 40 to 679 down: i = 13 gives x = 40 + 1261 %
    // 1200 = 101.
    c.x = 40 + (i * 97) % 1200;
    c.y = 40 + (i * 53) % 640;
    if (i % 15 == 7) c.alpha = 0.6;  // a few fading
    if (i < kTurned) c.angle = i * 17.0;
    if (i % 5 == 0) c.tint = eng::makeColor(255, 200, 120);
    list.add(c);
  }
  const char* fonts[] = {"fnt_SignUI_A", "font_Oswald_Germ", "font_ComixSans", "fnt_Google"};
  for (int i = 0; i < kTexts; ++i) {
    eng::DrawCmd t;
    t.kind = eng::DrawCmd::Kind::Text;
    // The font and the column both follow i % 4, so each font fills a column of its own. The
    // number i * 37 makes the 20 strings all different, and every third one adds characters
    // outside ASCII.
    t.font = fonts[i % 4];
    t.text = "Goat Bucks " + std::to_string(i * 37) + (i % 3 == 0 ? " — très bien, Ziegen!" : "");
    t.x = 60 + (i % 4) * 300;
    t.y = 30 + i * 34;
    t.wrapWidth = i % 2 ? 300 : -1;
    t.color = i % 2 ? eng::kYellow : eng::kWhite;
    list.add(t);
  }
  return list;
}

// The library may call this several times while it settles on an iteration count. Each call makes
// a new renderer, so the draw before the loop is needed each time to keep first-time work out of
// the measure.
void BM_BusyFrame(benchmark::State& state, size_t target) {
  SDL_Renderer* sdl = screens->targets.at(target).sdl;
  plat::Renderer renderer(sdl, screens->catalogue, *screens->fonts);
  const eng::DrawList list = busyFrame(screens->catalogue);
  plat::View view;
  view.background = eng::makeColor(120, 180, 230);
  renderer.draw(view, list);  // paints the sprites and texts once
  for (auto _ : state) {
    renderer.draw(view, list);
    SDL_RenderPresent(sdl);
  }
  state.counters["drawn"] = static_cast<double>(renderer.drawnLastFrame());
}

void BM_BareFrame(benchmark::State& state, size_t target) {
  SDL_Renderer* sdl = screens->targets.at(target).sdl;
  SDL_Texture* full = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1280, 720);
  // Opaque pixels in the busy frame's background colour: 0x78, 0xB4, 0xE6 are 120, 180, 230. The
  // pitch passed below is in bytes, four to a pixel.
  std::vector<Uint32> pixels(1280 * 720, 0xFF78B4E6);
  SDL_UpdateTexture(full, nullptr, pixels.data(), 1280 * 4);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_RenderCopy(sdl, full, nullptr, nullptr);
    SDL_RenderPresent(sdl);
  }
  SDL_DestroyTexture(full);
}

// Keeps the time of each benchmark for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Prints as usual, then stores the time under the full benchmark name, in the unit the benchmark
  // was registered with. Aggregates such as means are skipped, and a repeated run replaces the
  // earlier time of the same name.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::cerr << "cannot start SDL: " << SDL_GetError() << "\n";
    return 1;
  }
  Screens s;
  s.fonts = std::make_unique<plat::FontBook>();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  // The software renderer draws into this surface, so the surface is freed only after the renderer
  // is destroyed.
  s.targets.push_back({SDL_CreateSoftwareRenderer(surface), "software"});
  // The window's renderer, as the game opens it but without waiting for vsync.
  SDL_Window* window = nullptr;
  SDL_Renderer* windowed = nullptr;
  if (std::string(SDL_GetCurrentVideoDriver()) != "dummy") {
    window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    if (window) windowed = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (windowed) {
      SDL_RenderSetLogicalSize(windowed, 1280, 720);
      SDL_RendererInfo info;
      SDL_GetRendererInfo(windowed, &info);
      s.targets.push_back({windowed, std::string("window_") + info.name});
    }
  }
  // Set once the target list is complete; the indices registered below stay valid because the list
  // no longer changes.
  screens = &s;
  for (size_t i = 0; i < s.targets.size(); ++i) {
    benchmark::RegisterBenchmark(("BM_BusyFrame/" + s.targets[i].name).c_str(), BM_BusyFrame, i)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_BareFrame/" + s.targets[i].name).c_str(), BM_BareFrame, i)
        ->Unit(benchmark::kMicrosecond);
  }

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const auto& t : s.targets) {
    // A benchmark left out by a command-line filter has no entry, so the lookup yields 0 and no
    // ratio is printed for that target.
    const double busy = reporter.times["BM_BusyFrame/" + t.name];
    const double bare = reporter.times["BM_BareFrame/" + t.name];
    if (busy > 0 && bare > 0)
      std::printf("%s: busy frame %.1f us, bare frame %.1f us, ratio %.2f\n", t.name.c_str(), busy, bare,
                  busy / bare);
  }

  // The fonts are released by hand because s lives until main returns, which is after TTF_Quit.
  // The renderers go before the window and the surface they draw to.
  s.fonts.reset();
  for (const auto& t : s.targets) SDL_DestroyRenderer(t.sdl);
  if (window) SDL_DestroyWindow(window);
  SDL_FreeSurface(surface);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
