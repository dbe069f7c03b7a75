// Classic mode's four goats (white, brown, grey and ginger) and the gold goat
// they turn into, in every look: walking, jumping, falling into a hole and
// standing while play is halted. They are the Blitz goat, smaller: the play
// area is 800 x 480 and a window 240 high, and a goat at the top of its jump
// keeps its horns inside its window.
#include <cmath>

#include "assets/Catalogue.h"
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace assets {

using namespace art;

namespace {

constexpr int kSize = 60;  // the 128 design at 0.47
constexpr double kScale = kSize / 128.0;
// The fallen goat, legs flung out, ends 16 rows above the bottom of its
// picture; the origin sits there, so drawn at a hole's ground line it lies on
// the hole and sinks into it.
constexpr double kFallBottom = kSize - 16;
// One pass of the jump pictures spans a jump: a fifth of a second waiting on
// the ground, then about sixty frames in the air.
constexpr int kJumpPictures = 16;
constexpr double kJumpSpeed = kJumpPictures / 72.0;

// The leap: crouch, spring, tuck, a long flying stretch (frame 12 is the pose
// the first goat keeps for its whole jump), then reaching for the ground.
GoatPose classicJumpPose(int f) {
  GoatPose p = goatJumpPose(f % 4, 4);
  if (f < 3) {
    p = goatStandPose(0);
    p.by = 80 + 4 * f;
    p.tilt = -4.0 * f;
    p.frontNear = {10.0 + 8 * f, -30.0 * f};
    p.frontFar = {4.0 + 8 * f, -26.0 * f};
    p.backNear = {-10.0 - 6 * f, 40.0 * f / 2};
    p.backFar = {-4.0 - 6 * f, 36.0 * f / 2};
    p.mouthOpen = true;
  } else if (f >= 10 && f <= 12) {
    p.tilt = -8;
    p.frontNear = {70, -110};
    p.frontFar = {60, -104};
    p.backNear = {-70, 30};
    p.backFar = {-60, 26};
    p.ear = -34;
  } else if (f > 12) {
    p.tilt = 6.0 * (f - 12);
    p.frontNear = {24.0 - 4 * (f - 12), -20};
    p.frontFar = {16.0 - 4 * (f - 12), -16};
    p.backNear = {-30, 20};
    p.backFar = {-24, 16};
  }
  p.groundShadow = f < 3;
  p.keepOnGround = f < 3;
  return p;
}

struct ClassicGoat {
  const char* stand;
  const char* walk;
  const char* jump;
  const char* fall;
  GoatLook look;
};

SpriteBuilder classic(const char* name, int frames, double speed, double originY = kSize) {
  return sprite(name, kSize, kSize).origin(kSize / 2.0, originY).frames(frames).speed(speed).box(13.5, 9, 46.5, 58.5);
}

void addGoat(Catalogue& c, const ClassicGoat& g) {
  const GoatLook look = g.look;
  c.addSprite(classic(g.stand, 4, 0.1).paint([look](Canvas& cv, int f) { drawGoat(cv, goatStandPose(f, 4), look, kScale); }));
  c.addSprite(classic(g.walk, 8, 0.25).paint([look](Canvas& cv, int f) { drawGoat(cv, goatWalkPose(f, 8), look, kScale); }));
  c.addSprite(classic(g.jump, kJumpPictures, kJumpSpeed).paint([look](Canvas& cv, int f) { drawGoat(cv, classicJumpPose(f), look, kScale); }));
  c.addSprite(classic(g.fall, 4, 0.25, kFallBottom).paint([look](Canvas& cv, int f) { drawGoat(cv, goatFallPose(f, 4), look, kScale); }));
}

}  // namespace

void addClassicSprites(Catalogue& c) {
  addGoat(c, {"spr_Goat1", "spr_Goat1_Walk", "spr_Goat1_Jump", "spr_Goat1Fall", GoatLook::white()});
  addGoat(c, {"spr_Goat2", "spr_Goat2_Walk", "spr_Goat2_Jump", "spr_Goat2Fall", GoatLook::brown()});
  addGoat(c, {"spr_Goat3", "spr_Goat3_Walk", "spr_Goat3_Jump", "spr_Goat3Fall", GoatLook::grey()});
  addGoat(c, {"spr_Goat4", "spr_Goat4_Walk", "spr_Goat4_Jump", "spr_Goat4Fall", GoatLook::ginger()});
  addGoat(c, {"spr_GoldGoat", "spr_GoldGoatWalk", "spr_GoldGoat_Jump", "spr_GoatGoldFall", GoatLook::gold()});
}

}  // namespace assets
