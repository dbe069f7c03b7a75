#pragma once
// What the game draws only for show: the score's pop, dust puffs and sparks,
// the shake and red flash of a lost goat. None of it is a rule of the game:
// nothing here is read by an update, saved or dumped, and its random numbers
// come from a generator of its own, never from the game's seeded one.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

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
  std::uint64_t owner = 0;  // the entity that draws it
};

// What a runner's picture remembers from the frame before.
struct BodyLook {
  std::uint64_t id = 0;
  double lastJump = 0;
  double lastDead = 0;
  double squashFrames = 0;  // > 0 landing squash, < 0 take-off stretch
};

// When a tap zone came into view, for its hint.
struct HintLook {
  std::uint64_t id = 0;
  double since = -1;  // frame it came into view; < 0 while out of view
};

struct Effects {
  static constexpr int kMaxParticles = 96;

  // The Blitz score: the value last drawn and the frames its pop has left.
  double shownScore = -1;
  double scorePopFrames = 0;

  // A lost goat: the frame its shake and red flash began, and whose they are.
  static constexpr double kShakeFrames = 20;
  double shakeStart = -1e9;
  std::uint64_t shakeOwner = 0;

  static constexpr int kMaxBodies = 16;
  static constexpr int kSeenIds = 32;

  std::array<Particle, kMaxParticles> particles{};
  // The slots in use, one bit each, so that a frame looks only at those.
  std::array<std::uint64_t, (kMaxParticles + 63) / 64> live{};
  std::array<BodyLook, kMaxBodies> bodies{};
  std::array<HintLook, kMaxBodies> hints{};
  // When a panel or popup was first drawn, for its entry (and a celebration's).
  static constexpr int kMaxEntries = 8;
  std::array<HintLook, kMaxEntries> entries{};
  static constexpr int kMaxFollows = 48;
  std::array<std::pair<std::uint64_t, std::uint64_t>, kMaxFollows> follows{};
  std::array<std::uint64_t, kSeenIds> seen{};
  int nextSeen = 0;
  eng::Random random{0x5EEDF00D};

  // Puffs spreading both ways along the ground from (x, y), drifting the way
  // the ground scrolls and rising off it (`up` -1: a ground overhead).
  void dust(std::uint64_t owner, double x, double y, int count, double spread, double drift = -1, double up = 1);
  // Sparks flying out of (x, y).
  void burst(std::uint64_t owner, double x, double y, int count, eng::Color tint);
  void shake(std::uint64_t owner, double frame) {
    shakeOwner = owner;
    shakeStart = frame;
  }
  // 1 as the shake begins, down to 0 as it ends.
  double shakeLeft(double frame) const {
    const double t = (frame - shakeStart) / kShakeFrames;
    return t >= 0 && t < 1 ? 1 - t : 0;
  }
  // Calls draw(p) on each of the owner's particles in slot order, then ages
  // it by a frame; gone ones free their slot.
  template <class Draw>
  void drawAndAge(std::uint64_t owner, Draw draw) {
    for (std::size_t w = 0; w < live.size(); ++w)
      for (std::uint64_t bits = live[w]; bits; bits &= bits - 1) {
        const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        Particle& p = particles[i];
        if (p.owner != owner) continue;
        draw(static_cast<const Particle&>(p));
        if (!age(p)) live[w] &= ~(std::uint64_t{1} << (i % 64));
      }
  }
  // The look remembered for an entity, made fresh for one not seen before.
  BodyLook& body(std::uint64_t id, double jump, double dead);
  HintLook& hint(std::uint64_t id);
  // Frames since the entity was first asked about here (0 on that frame).
  double shownFor(std::uint64_t id, double frame);
  // Which entity another follows on screen (0: none).
  void follow(std::uint64_t follower, std::uint64_t host);
  std::uint64_t hostOf(std::uint64_t follower) const;
  // True the first time an id is asked about (of the last few dozen).
  bool firstTime(std::uint64_t id);
  double real(double lo, double hi) { return lo + random.realBelow(hi - lo); }

 private:
  // A free slot, else the oldest particle's; marked in use.
  Particle* freeSlot();
  // Ages a particle by a frame; false once it is gone.
  static bool age(Particle& p);
};
