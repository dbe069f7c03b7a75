#pragma once
// Script lines that tap the quarter keys at random from frame 20 up to
// `frames`, each held for a few frames: a run played by a restless player,
// the same for the same seed.
#include <ostream>
#include <random>

namespace testing_support {

inline void writeRandomKeys(std::ostream& out, unsigned seed, long frames) {
  std::mt19937 rng(seed);
  const char* keys[] = {"Q", "O", "A", "L"};
  for (long f = 20; f < frames; f += 3 + static_cast<long>(rng() % 9)) {
    const char* k = keys[rng() % 4];
    out << "at " << f << " key " << k << "\nat " << f + 1 + static_cast<long>(rng() % 6) << " keyup " << k << "\n";
  }
}

}  // namespace testing_support
