#pragma once
// What the game draws only for show: the score's pop, dust puffs and sparks,
// the shake and red flash of a lost goat. None of it is a rule of the game:
// nothing here is read by an update, saved or dumped, and its random numbers
// come from a generator of its own, never from the game's seeded one.
#include <array>
#include <cstdint>

#include "engine/Random.h"
#include "engine/Types.h"

struct Particle {
  enum class Kind : std::uint8_t { None, Puff, Spark };
  Kind kind = Kind::None;
  double x = 0, y = 0;    // scene coordinates
  double vx = 0, vy = 0;  // per frame
  double size = 1;        // drawn scale at birth
  double age = 0, life = 1;  // frames
  eng::Color tint = eng::kWhite;
};

struct Effects {
  static constexpr int kMaxParticles = 96;

  // The Blitz score: the value last drawn and the frames its pop has left.
  double shownScore = -1;
  double scorePopFrames = 0;

  // A lost goat: frames of shake and of red flash left.
  double shakeFrames = 0;
  double flashFrames = 0;

  std::array<Particle, kMaxParticles> particles{};
  eng::Random random{0x5EEDF00D};

  // A ring of puffs along the ground under (x, y).
  void dust(double x, double y, int count, double spread);
  // A burst of sparks flying out of (x, y).
  void burst(double x, double y, int count, eng::Color tint);
  void shake(double frames) { shakeFrames = frames; flashFrames = frames; }
  // Ages every particle by a frame; gone ones free their slot.
  void age();
  double real(double lo, double hi) { return lo + random.realBelow(hi - lo); }

 private:
  Particle* freeSlot();
};
