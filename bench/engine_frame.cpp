// One engine frame with N moving entities that listen for overlaps among
// themselves. The field grows with N so that each one touches about one
// other: the cost per entity should stay flat as N grows.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Game.h"

namespace {

// With 16-pixel boxes, two entities overlap when their positions are less than about 16 apart on
// both axes. That is a 32 by 32 area of 1024, so 900 per entity gives each about 1.1 neighbours.
constexpr double kAreaPerEntity = 30 * 30;
constexpr int kSize = 16;

struct Field {
  double width = 0, height = 0;
};

class Drifter : public eng::Kind<Drifter, eng::Entity> {
 public:
  static constexpr const char* TypeName = "Drifter";
  Drifter() { listenOverlap<Drifter>(); }
  void onCreate() override { setSprite("spr_Dot"); }
  // Wrapping at the edges keeps the density the same however long the run. One addition or
  // subtraction is enough, as the starting speeds stay within 2 on each axis and the field is far
  // larger.
  void onUpdate() override {
    const Field& f = game().service<Field>();
    if (x < 0) x += f.width;
    if (x >= f.width) x -= f.width;
    if (y < 0) y += f.height;
    if (y >= f.height) y -= f.height;
  }
  void onOverlap(eng::Entity&) override { ++touches; }
  void onDraw() override {}
  double touches = 0;
};

void BM_EngineFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  eng::SpriteLibrary sprites;
  eng::SpriteDef dot;
  dot.name = "spr_Dot";
  dot.width = dot.height = kSize;
  dot.bbox = {0, 0, kSize, kSize};
  sprites.add(dot);
  eng::SoundLibrary sounds;
  eng::Game game(sprites, sounds, 1);
  Field field;
  // Solves width * height = n * 900 at 16:9: for n = 100 the width is sqrt(160000) = 400 and the
  // height 225.
  field.width = std::sqrt(n * kAreaPerEntity * 16.0 / 9.0);
  field.height = field.width * 9.0 / 16.0;
  game.provide(field);
  game.registry().addType<Drifter>();
  game.registry().scene("bench").layouts.push_back([n, &field](eng::Scene& s) {
    s.addLayer("Main", 0);
    eng::Random& rng = s.game().random();
    for (int i = 0; i < n; ++i) {
      s.spawn<Drifter>(rng.realBelow(field.width), rng.realBelow(field.height), "Main", [&rng](Drifter& d) {
        d.hspeed = rng.realBelow(4) - 2;
        d.vspeed = rng.realBelow(4) - 2;
      });
    }
  });
  game.start("bench");
  // Ten steps run untimed first. Their touches are still counted by the entities, so the rate
  // below divides by the iterations plus 10.
  for (int i = 0; i < 10; ++i) game.step();

  for (auto _ : state) game.step();

  double touches = 0;
  for (Drifter* d : game.scene().all<Drifter>()) touches += d->touches;
  state.counters["overlaps/frame"] = touches / static_cast<double>(state.iterations() + 10);
  state.counters["entities"] = n;
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
