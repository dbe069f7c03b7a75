#pragma once
#include <cstdint>

namespace eng {

// The one generator behind every roll of the game, so a seed and an input
// script replay the same run frame by frame. Written out (splitmix64 +
// xoshiro256**) rather than taken from <random>, whose distributions differ
// between standard libraries.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);

  // A random whole number from 1 to n, each with equal chance (n >= 1).
  int wholeFrom1To(int n);
  // A random real in [0, r).
  double realBelow(double r);
  // A random whole number from lo to hi inclusive.
  int between(int lo, int hi);

  std::uint64_t next();

 private:
  std::uint64_t s_[4]{};
};

}  // namespace eng
