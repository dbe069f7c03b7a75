// Collision shapes of the Blitz run's entities that have no image of their
// own (the score posts and the tap zones) or that need a tighter box than
// their picture (runners, holes). None of them is ever drawn.
#include "assets/Catalogue.h"
#include "assets/Paint.h"

namespace assets {

void addBlitzEntitySprites(Catalogue& c) {
  // A runner's body, feet at the origin. The box reaches a little below the
  // feet so that a runner standing on its ground line touches a hole it
  // reaches, and a runner at the top of a jump still touches the fruit that
  // fly just under its jump.
  c.addSprite(shape("mask_RevRunner", 128, 136, 64, 128, 36, 24, 92, 136));
  // Holes: the pit between the banks, reaching up above the ground line so
  // that feet on the ground over it meet it while feet in the air do not.
  c.addSprite(shape("mask_RevHole", 128, 136, 0, 24, 24, 0, 104, 136));
  c.addSprite(shape("mask_RevHole_4s", 128, 68, 0, 12, 24, 0, 104, 68));
  // Score posts: a thin bar from the ground up past the top of the row's
  // jump, so a runner passing over the hole's far edge in the air meets it.
  c.addSprite(shape("mask_ScorePost", 8, 320, 0, 300, 0, 0, 8, 320));
  c.addSprite(shape("mask_ScorePost_4s", 8, 290, 0, 260, 0, 0, 8, 290));
  // Tap zones: the whole screen in stage 1, halves in stage 2, quarters in stage 3.
  c.addSprite(shape("1FrameTrigger", 1280, 720, 0, 0, 0, 0, 1280, 720));
  c.addSprite(shape("2FrameTrigger1", 640, 720, 0, 0, 0, 0, 640, 720));
  c.addSprite(shape("4FrameTrigger1", 640, 360, 0, 0, 0, 0, 640, 360));
}

}  // namespace assets
