/*
 * Keeps the state of the visual effects in fixed arrays, each with its own way of making room when
 * full. dust and burst fill particle slots; drawAndAge in the header then draws them and calls age
 * until they run out. Looks and follows are found by entity id, where 0 marks a free slot, so a
 * real id must not be 0.
 */
#include "core/Effects.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

Particle* Effects::freeSlot() {
  Particle* slot = nullptr;
  for (Particle& p : particles)
    if (p.kind == Particle::Kind::None) {
      slot = &p;
      break;
    }
  if (!slot) {
    // Full: the oldest makes room.
    slot = &particles[0];
    // Oldest means the largest share of life spent, not the most frames: 15 of 20 goes before 18
    // of 28.
    for (Particle& p : particles)
      if (p.age / p.life > slot->age / slot->life) slot = &p;
  }
  const auto i = static_cast<size_t>(slot - particles.data());
  // Slot 70 is bit 6 of word 1. drawAndAge skips unmarked slots, so without the bit the particle
  // would never show.
  live[i / 64] |= std::uint64_t{1} << (i % 64);
  return slot;
}

void Effects::dust(std::uint64_t owner, double x, double y, int count, double spread, double drift, double up) {
  for (int i = 0; i < count; ++i) {
    Particle& p = *freeSlot();
    const double side = (i % 2 == 0) ? -1 : 1;
    // A reused slot still holds its last particle, whose age would end the new one early.
    p = Particle{};
    p.kind = Particle::Kind::Puff;
    p.owner = owner;
    p.x = x + side * real(0, spread);
    p.y = y - up * real(0, 6);
    p.vx = side * real(0.6, 1.8) + drift;
    p.vy = -up * real(0.2, 0.9);
    p.size = real(0.5, 0.9);
    p.life = real(18, 28);
  }
}

void Effects::burst(std::uint64_t owner, double x, double y, int count, eng::Color tint) {
  for (int i = 0; i < count; ++i) {
    Particle& p = *freeSlot();
    // Equal steps round the circle, each off by up to 0.6 of a step: of 12 sparks, number 3 leaves
    // between 90 and 108 degrees.
    const double a = 2 * kPi * (i + real(0, 0.6)) / count;
    const double speed = real(2.5, 5);
    p = Particle{};
    p.kind = Particle::Kind::Spark;
    p.owner = owner;
    p.x = x;
    p.y = y;
    p.vx = std::cos(a) * speed;
    p.vy = std::sin(a) * speed;
    p.size = real(1.1, 1.7);
    p.life = real(20, 30);
    p.tint = tint;
  }
}

bool Effects::age(Particle& p) {
  p.x += p.vx;
  p.y += p.vy;
  p.vx *= 0.9;
  p.vy = p.kind == Particle::Kind::Spark ? p.vy * 0.9 + 0.15 : p.vy * 0.92;
  if (++p.age >= p.life) p.kind = Particle::Kind::None;
  return p.kind != Particle::Kind::None;
}

namespace {
// The look remembered for an id: its own, else the first free one (or, all
// taken, one picked by the id) made fresh.
template <class Look, size_t N>
Look& lookFor(std::array<Look, N>& looks, std::uint64_t id, const Look& fresh) {
  Look* slot = nullptr;
  for (Look& l : looks) {
    if (l.id == id) return l;
    if (!slot && l.id == 0) slot = &l;
  }
  // With 8 entries all taken, id 21 takes over slot 5.
  if (!slot) slot = &looks[id % N];
  *slot = fresh;
  return *slot;
}
}  // namespace

BodyLook& Effects::body(std::uint64_t id, double jump, double dead) {
  return lookFor(bodies, id, BodyLook{id, jump, dead, 0});
}

HintLook& Effects::hint(std::uint64_t id) { return lookFor(hints, id, HintLook{id, -1}); }

double Effects::shownFor(std::uint64_t id, double frame) {
  HintLook& e = lookFor(entries, id, HintLook{id, -1});
  // A start later than the asked frame cannot belong to this count, so it begins again at 0.
  if (e.since < 0 || e.since > frame) e.since = frame;
  return frame - e.since;
}

bool Effects::firstTime(std::uint64_t id) {
  for (std::uint64_t s : seen)
    if (s == id) return false;
  // The ids form a ring: after 32 newer ones an id counts as new again.
  seen[static_cast<size_t>(nextSeen)] = id;
  nextSeen = (nextSeen + 1) % kSeenIds;
  return true;
}

void Effects::follow(std::uint64_t follower, std::uint64_t host) {
  std::pair<std::uint64_t, std::uint64_t>* slot = nullptr;
  for (auto& f : follows) {
    if (f.first == follower) {
      f.second = host;
      return;
    }
    if (!slot && f.first == 0) slot = &f;
  }
  if (!slot) slot = &follows[follower % kMaxFollows];
  *slot = {follower, host};
}

std::uint64_t Effects::hostOf(std::uint64_t follower) const {
  for (const auto& f : follows)
    if (f.first == follower) return f.second;
  return 0;
}
