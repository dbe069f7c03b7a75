// A busy frame through the platform renderer (150 sprites, 20 of them turned,
// 20 texts) against the least a frame can cost: clear, copy one full-screen
// texture, present. Both on the headless software renderer; the ratio is
// printed at the end.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "platform/Fonts.h"
#include "platform/Renderer.h"

namespace {

constexpr int kSprites = 150;
constexpr int kTurned = 20;
constexpr int kTexts = 20;

struct Screen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  assets::Catalogue catalogue = assets::makeCatalogue();
  std::unique_ptr<plat::FontBook> fonts;
};
Screen* screen = nullptr;

eng::DrawList busyFrame(const assets::Catalogue& catalogue) {
  // Sprites of ordinary size from the game's own catalogue.
  std::vector<const eng::SpriteDef*> pool;
  for (const auto& [name, def] : catalogue.spriteLibrary().all())
    if (def.width > 0 && def.width <= 256 && def.height > 0 && def.height <= 256) pool.push_back(&def);
  eng::DrawList list;
  if (pool.empty()) return list;
  for (int i = 0; i < kSprites; ++i) {
    eng::DrawCmd c;
    c.sprite = pool[static_cast<size_t>(i * 7) % pool.size()];
    c.frame = i % std::max(1, c.sprite->frames);
    c.x = 40 + (i * 97) % 1200;
    c.y = 40 + (i * 53) % 640;
    c.alpha = 0.5 + (i % 2) * 0.5;
    if (i < kTurned) c.angle = i * 17.0;
    if (i % 5 == 0) c.tint = eng::makeColor(255, 200, 120);
    list.add(c);
  }
  const char* fonts[] = {"fnt_SignUI_A", "font_Oswald_Germ", "font_ComixSans", "fnt_Google"};
  for (int i = 0; i < kTexts; ++i) {
    eng::DrawCmd t;
    t.kind = eng::DrawCmd::Kind::Text;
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

void BM_BusyFrame(benchmark::State& state) {
  plat::Renderer renderer(screen->sdl, screen->catalogue, *screen->fonts);
  const eng::DrawList list = busyFrame(screen->catalogue);
  plat::View view;
  view.background = eng::makeColor(120, 180, 230);
  renderer.draw(view, list);  // paints the sprites and texts once
  for (auto _ : state) {
    renderer.draw(view, list);
    SDL_RenderPresent(screen->sdl);
  }
  state.counters["drawn"] = static_cast<double>(renderer.drawnLastFrame());
}

void BM_BareFrame(benchmark::State& state) {
  SDL_Texture* full = SDL_CreateTexture(screen->sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1280, 720);
  std::vector<Uint32> pixels(1280 * 720, 0xFF78B4E6);
  SDL_UpdateTexture(full, nullptr, pixels.data(), 1280 * 4);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(screen->sdl, 0, 0, 0, 255);
    SDL_RenderClear(screen->sdl);
    SDL_RenderCopy(screen->sdl, full, nullptr, nullptr);
    SDL_RenderPresent(screen->sdl);
  }
  SDL_DestroyTexture(full);
}

BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond);

// Keeps the time of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      const std::string name = r.benchmark_name();
      if (name.rfind("BM_BusyFrame", 0) == 0) busy = r.GetAdjustedRealTime();
      if (name.rfind("BM_BareFrame", 0) == 0) bare = r.GetAdjustedRealTime();
    }
  }
  double busy = 0, bare = 0;
};

}  // namespace

int main(int argc, char** argv) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::cerr << "cannot start SDL: " << SDL_GetError() << "\n";
    return 1;
  }
  Screen s;
  s.surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  s.sdl = SDL_CreateSoftwareRenderer(s.surface);
  s.fonts = std::make_unique<plat::FontBook>();
  screen = &s;

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (reporter.busy > 0 && reporter.bare > 0)
    std::printf("busy frame %.1f us, bare frame %.1f us, ratio %.2f\n", reporter.busy, reporter.bare,
                reporter.busy / reporter.bare);

  s.fonts.reset();
  SDL_DestroyRenderer(s.sdl);
  SDL_FreeSurface(s.surface);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
