// The master limiter on one device buffer of loud stereo sound, the work the
// audio thread does every 23 ms: it should take a small part of that.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Audio.h"
#include "platform/Limiter.h"

namespace {

void LimiterOneBuffer(benchmark::State& state) {
  plat::Limiter::Settings s;
  s.makeupGain = plat::Mixer::kMakeupGain;
  s.ceiling = plat::Mixer::kCeiling;
  plat::Limiter limiter(44100, 2, s);
  const size_t frames = plat::Mixer::kBufferFrames;
  std::vector<std::int16_t> source(2 * frames), buffer(2 * frames);
  // Over the ceiling once gained up, so the gain keeps moving.
  for (size_t i = 0; i < source.size(); ++i)
    source[i] = static_cast<std::int16_t>(24000 * std::sin(static_cast<double>(i) * 0.013));
  for (auto _ : state) {
    buffer = source;
    limiter.process(buffer.data(), frames);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(frames));
}
BENCHMARK(LimiterOneBuffer);

}  // namespace

BENCHMARK_MAIN();
