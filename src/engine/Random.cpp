/*
 * Produces repeatable random numbers: reseed spreads one seed over four state words, and next
 * advances them for each draw the other methods make.
 */
#include "engine/Random.h"

#include <cmath>

namespace eng {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) {
  std::uint64_t x = seed;
  // Four different inputs through a one-to-one mix cannot all give zero, a state next could never
  // leave.
  for (auto& s : s_) s = splitmix(x);
}

std::uint64_t Random::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::realBelow(double r) {
  // 53 random bits give a uniform real in [0, 1).
  const double unit = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
  return unit * r;
}

int Random::wholeFrom1To(int n) {
  if (n <= 1) return 1;
  return between(1, n);
}

int Random::between(int lo, int hi) {
  // An empty or single-value range uses no draw, so the sequence does not advance.
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t v;
  // For 1 to 6, UINT64_MAX % 6 is 3, so the top four values are drawn again.
  do {
    v = next();
  } while (v >= limit);
  return lo + static_cast<int>(v % span);
}

}  // namespace eng
