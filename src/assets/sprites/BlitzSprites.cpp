// Blitz mode: the runners of the three skins, the track, the pickups' named
// images, the lives heart and the run summary board.
#include "assets/Catalogue.h"
#include "assets/Paint.h"
#include "assets/sprites/Art.h"

namespace assets {

using namespace art;

namespace {

constexpr int kRunner = 128;

constexpr int kPieceW = 128, kPieceH = 112, kReducedH = 56;
// A hole's box: its middle, from 40 rows above its top edge (where a runner
// standing on the ground line has its body) down to its bottom, so a runner on
// the ground over the hole overlaps it and one in the air does not.
constexpr double kHoleLeft = 24, kHoleRight = 104, kHoleReach = -40;

struct TrackPiece {
  const char* full;
  const char* reduced;
  Env env;
  int variant;  // land look A = 0, B = 1; -1 for a hole
};

void addTrackPiece(Catalogue& c, const TrackPiece& t) {
  const bool hole = t.variant < 0;
  const Env env = t.env;
  const int variant = t.variant;
  auto full = sprite(t.full, kPieceW, kPieceH);
  auto reduced = sprite(t.reduced, kPieceW, kReducedH);
  if (hole) {
    full.box(kHoleLeft, kHoleReach, kHoleRight, kPieceH);
    reduced.box(kHoleLeft, kHoleReach, kHoleRight, kReducedH);
    c.addSprite(full.paintImage([env](Image& img, int) { paintHole(img, env); }));
    c.addSprite(reduced.paintImage([env](Image& img, int) { paintHole(img, env); }));
  } else {
    full.frames(4).speed(0.1);
    c.addSprite(full.paintImage([env, variant](Image& img, int f) { paintLand(img, env, variant, f); }));
    c.addSprite(reduced.paintImage([env, variant](Image& img, int) { paintLand(img, env, variant, 0); }));
  }
}

SpriteBuilder runner(const char* name, int frames) {
  return sprite(name, kRunner, kRunner).origin(64, 128).frames(frames).speed(0.25).box(28, 20, 100, 124);
}

}  // namespace

void addBlitzSprites(Catalogue& c) {
  for (const TrackPiece& t : {TrackPiece{"spr_Rev_Land01_A", "spr_Rev_Land01_A_4s", Env::Default, 0},
                              TrackPiece{"spr_Rev_Land01_B", "spr_Rev_Land01_B_4s", Env::Default, 1},
                              TrackPiece{"spr_Rev_HoleC", "spr_Rev_HoleC_4s", Env::Default, -1},
                              TrackPiece{"spr_Sketchy_Land01_A", "spr_Sketchy_Land01_A_4s", Env::Sketchy, 0},
                              TrackPiece{"spr_Sketchy_Land01_B", "spr_Sketchy_Land01_B_4s", Env::Sketchy, 1},
                              TrackPiece{"spr_Sketchy_Hole1", "spr_Sketchy_Hole1_4s", Env::Sketchy, -1},
                              TrackPiece{"spr_PixelCity_RoadA", "spr_PixelCity_RoadA_4s", Env::PixelCity, 0},
                              TrackPiece{"spr_PixelCity_RoadB", "spr_PixelCity_RoadB_4s", Env::PixelCity, 1},
                              TrackPiece{"spr_PixleCity_Hole", "spr_PixleCity_Hole_4s", Env::PixelCity, -1}})
    addTrackPiece(c, t);

  c.addSprite(runner("spr_Goat1_Walk128x128", 8).paint([](Canvas& cv, int f) {
    drawGoat(cv, goatWalkPose(f, 8), GoatLook::white());
  }));
  c.addSprite(runner("spr_Goat1_Jump128x128", 4).paint([](Canvas& cv, int f) {
    drawGoat(cv, goatJumpPose(f, 4), GoatLook::white());
  }));
  c.addSprite(runner("spr_FlyingGoat", 4).paint([](Canvas& cv, int f) {
    drawGoat(cv, goatFlyPose(f, 4), GoatLook::white());
  }));
  c.addSprite(runner("spr_Whiskey_Dog_Doodle_Walk128x128", 8).paint([](Canvas& cv, int f) {
    drawDog(cv, dogWalkPose(f, 8));
  }));
  c.addSprite(runner("spr_Whiskey_Dog_Doodle_Jump128x128", 4).paint([](Canvas& cv, int f) {
    drawDog(cv, dogJumpPose(f, 4));
  }));
  c.addSprite(runner("spr_Whiskey_Dog_Doodle_Flying128x128", 4).paint([](Canvas& cv, int f) {
    drawDog(cv, dogFlyPose(f, 4));
  }));
  // the pixel bike: B layers are tinted by quadrant, A layers drawn untinted on top
  struct BikeImage {
    const char* name;
    BikeMove move;
    int frames;
    bool tint;
  };
  for (const BikeImage& b : {BikeImage{"spr_PixelBike_RunningA_128x128", BikeMove::Running, 8, false},
                             BikeImage{"spr_PixelBike_RunningB_128x128", BikeMove::Running, 8, true},
                             BikeImage{"spr_PixelBike_JumpA_128x128", BikeMove::Jumping, 4, false},
                             BikeImage{"spr_PixelBike_JumpB_128x128", BikeMove::Jumping, 4, true},
                             BikeImage{"spr_PixelBike_FlyingA_128x128", BikeMove::Flying, 4, false}}) {
    c.addSprite(runner(b.name, b.frames).paintImage([b](Image& img, int f) { paintBiker(img, b.move, f, b.tint); }));
  }
}

}  // namespace assets
