#pragma once
#include <array>
#include <cstddef>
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

  // The generator's whole state, so that a replay can go on from a given roll.
  using State = std::array<std::uint64_t, 4>;
  State state() const { return {s_[0], s_[1], s_[2], s_[3]}; }
  void setState(const State& s) {
    for (int i = 0; i < 4; ++i) s_[i] = s[static_cast<std::size_t>(i)];
  }

 private:
  std::uint64_t s_[4]{};
};

}  // namespace eng
