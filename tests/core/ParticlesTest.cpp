// Drawing particles looks only at the slots in use: every particle of its
// owner is drawn once a frame, in slot order, until it is gone, also when
// the slots run out and the oldest make room.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/Effects.h"

namespace {

// The slots holding the owner's particles, read from the particles themselves.
std::vector<size_t> slotsOf(const Effects& fx, std::uint64_t owner) {
  std::vector<size_t> out;
  for (size_t i = 0; i < fx.particles.size(); ++i)
    if (fx.particles[i].kind != Particle::Kind::None && fx.particles[i].owner == owner) out.push_back(i);
  return out;
}

// Draws and ages the owner's particles, returning the slots drawn.
std::vector<size_t> drawn(Effects& fx, std::uint64_t owner) {
  std::vector<size_t> out;
  fx.drawAndAge(owner, [&](const Particle& p) { out.push_back(static_cast<size_t>(&p - fx.particles.data())); });
  return out;
}

TEST(Particles, EveryParticleIsDrawnOnceAFrameUntilItIsGone) {
  Effects fx;
  constexpr std::uint64_t kOwners[] = {7, 8, 9};
  int made = 0;
  for (int frame = 0; frame < 400; ++frame) {
    // Bursts of puffs and sparks that now and then fill every slot.
    if (frame < 250 && frame % 3 == 0) {
      const std::uint64_t owner = kOwners[(frame / 3) % 3];
      if (frame % 2 == 0)
        fx.dust(owner, 100, 200, 9 + frame % 13, 20);
      else
        fx.burst(owner, 100, 200, 7 + frame % 5, eng::kRed);
      made += 1;
    }
    for (std::uint64_t owner : kOwners) {
      const std::vector<size_t> expected = slotsOf(fx, owner);
      EXPECT_EQ(drawn(fx, owner), expected) << "frame " << frame << ", owner " << owner;
    }
  }
  EXPECT_GT(made, 0);
  // Long after the last one was made, nothing is left to draw.
  for (std::uint64_t owner : kOwners) EXPECT_TRUE(slotsOf(fx, owner).empty());
  for (std::uint64_t owner : kOwners) EXPECT_TRUE(drawn(fx, owner).empty());
}

TEST(Particles, AFullSetMakesRoomWithTheOldestAndStillDrawsThemAll) {
  Effects fx;
  fx.dust(1, 0, 0, Effects::kMaxParticles, 10);
  drawn(fx, 1);  // one frame older than what comes next
  fx.dust(2, 0, 0, 10, 10);
  EXPECT_EQ(slotsOf(fx, 1).size() + slotsOf(fx, 2).size(), static_cast<size_t>(Effects::kMaxParticles));
  const std::vector<size_t> second = slotsOf(fx, 2);
  EXPECT_EQ(second.size(), 10u);
  EXPECT_EQ(drawn(fx, 2), second);
  const std::vector<size_t> first = slotsOf(fx, 1);
  EXPECT_EQ(drawn(fx, 1), first);
}

}  // namespace
