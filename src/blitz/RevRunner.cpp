#include "blitz/RevRunner.h"

#include <algorithm>
#include <cmath>

#include "blitz/BlitzScene.h"
#include "blitz/RevObstacle.h"
#include "blitz/RevolutionHole.h"
#include "blitz/ScorePost.h"

namespace {

// Skins 0 (goat) and 1 (dog doodle): one image per stance.
struct FlatSkin {
  const char* walk;
  const char* jump;
  const char* fly;
};
constexpr FlatSkin kFlatSkins[2] = {
    {"spr_Goat1_Walk128x128", "spr_Goat1_Jump128x128", "spr_FlyingGoat"},
    {"spr_Whiskey_Dog_Doodle_Walk128x128", "spr_Whiskey_Dog_Doodle_Jump128x128",
     "spr_Whiskey_Dog_Doodle_Flying128x128"},
};
constexpr double kPixelBikeSkin = 2;

// The pixel bike's tinted under-layer follows the quadrant.
eng::Color quadrantTint(double quad) {
  if (quad == 1) return eng::kYellow;
  if (quad == 2) return eng::kRed;
  if (quad == 3) return eng::kGreen;
  return eng::kPurple;
}

}  // namespace

RevRunner::RevRunner() {
  setMask("mask_RevRunner");
  listenOverlap<RevolutionHole>();
  listenOverlap<ScorePost>();
  listenOverlap<RevObstacle>();
  changesGameWhenDrawn();
}

void RevRunner::onCreate() { setSprite(kFlatSkins[0].walk); }

void RevRunner::stepJump(double topY) {
  if (IsJumping == kRising) {
    y -= kJumpStep;
    if (y < topY) {
      y = topY;
      IsJumping = kHanging;
      setTimer(0, kHangSeconds, eng::TimerRate::Measured);
    }
  }
  if (IsJumping == kFalling) {
    y += kJumpStep;
    if (y > ystart) {
      y = ystart;
      IsJumping = kOnGround;
    }
  }
}

void RevRunner::sinkTowardsGround(double step) {
  if (y < ystart) y = std::min(y + step, ystart);
}

void RevRunner::stepQuadrant() {
  const double stage = gs().Stage;
  if (stage == 1) {
    Quad = 1;
  } else if (stage == 2) {
    Quad = ystart > 600 ? 2 : 1;
  } else if (stage == 3) {
    // Exactly on a split line the quadrant is left as it was.
    const bool left = xstart<blitz::kQuarterSplitX, right = xstart> blitz::kQuarterSplitX;
    const bool upper = ystart<blitz::kQuarterSplitY, lower = ystart> blitz::kQuarterSplitY;
    if (left && upper) Quad = 1;
    if (left && lower) Quad = 2;
    if (right && upper) Quad = 3;
    if (right && lower) Quad = 4;
  }
}

void RevRunner::onTimer(int index) {
  if (index == 0) IsJumping = kFalling;  // the hang at the top is over
}

void RevRunner::onOverlap(eng::Entity& other) {
  if (auto* hole = other.as<RevolutionHole>())
    onHoleOverlap(*hole);
  else if (other.is<ScorePost>())
    onPostOverlap();
  else if (other.is<RevObstacle>())
    onObstacleOverlap();
}

void RevRunner::onPostOverlap() {
  if (IsDead == 0 && CanScore == 1 && IsFocused == kInPlay) {
    CanScore = 0;
    gs().Score += 1;
  }
}

void RevRunner::onObstacleOverlap() {
  if (IsFocused != kInPlay) return;
  // Knocked aside rather than into the hole.
  IsDead = 1;
  CanColide = 1;
  GoalX = 0;
}

double RevRunner::animationSpeed(int skin) const { return skin == 1 ? 0.5 : 1; }

// The shown image carries the animation: its frames, at the skin's speed.
void RevRunner::onDrawEffects() {
  const double skin = gs().GoatSkin;
  if (skin != 0 && skin != 1 && skin != kPixelBikeSkin) return;
  imageSpeed = animationSpeed(static_cast<int>(skin));
  if (skin == kPixelBikeSkin && Quad == 0) return;
  const char* image = shownImage(skin);
  if (image == shownImage_ && sprite() == shownSprite_) return;
  if (!sprite() || sprite()->name != image) setSprite(image);
  shownImage_ = image;
  shownSprite_ = sprite();
}

const char* RevRunner::shownImage(double skin) const {
  const Pose pose = livingPose();
  const bool running = IsDead == 1 || pose == Pose::Ground;
  if (skin != kPixelBikeSkin) {
    const FlatSkin& look = kFlatSkins[static_cast<int>(skin)];
    return running ? look.walk : pose == Pose::Air ? look.jump : look.fly;
  }
  return running             ? "spr_PixelBike_RunningA_128x128"
         : pose == Pose::Air ? "spr_PixelBike_JumpA_128x128"
                             : "spr_PixelBike_FlyingA_128x128";
}

void RevRunner::onDraw() {
  const double skin = gs().GoatSkin;
  if (skin != 0 && skin != 1 && skin != kPixelBikeSkin) return;
  onDrawEffects();
  const bool dying = IsDead == 1;
  const double turn = dying ? spin : 0;
  const Pose pose = livingPose();
  // A dying runner tumbles at its own scale; the others squash and stretch.
  double sx = scaleX, sy = scaleY;
  runnerJuice(IsJumping == kOnGround || dying, IsDead, sx, sy);
  if (dying) {
    sx = scaleX;
    sy = scaleY;
  }
  sx *= drawnGrowth();
  sy *= drawnGrowth();
  drawParticles();

  if (skin != kPixelBikeSkin) {
    drawSprite(shownImage(skin), frame(), x, y, sx, sy, turn, eng::kWhite, dying ? fade : livingOpacity());
    return;
  }

  // The pixel bike: a tinted under-layer, then the bike itself, always at fadein.
  if (Quad == 0) return;
  const bool running = dying || pose == Pose::Ground;
  const char* under = running ? "spr_PixelBike_RunningB_128x128" : "spr_PixelBike_JumpB_128x128";
  const char* over = shownImage(skin);
  drawSprite(under, frame(), x, y, sx, sy, turn, quadrantTint(Quad), fadein);
  drawSprite(over, frame(), x, y, sx, sy, turn, eng::kWhite, fadein);
}

// --- Runners that come back ---------------------------------------------------

RevReturningRunner::RevReturningRunner() { fadein = 0; }

void RevReturningRunner::onUpdate() {
  if (gs().Pause == 0) {
    const eng::Camera& cam = scene().camera(stageCamera());
    WorkingX = cam.x;
    WorkingY = cam.y;
    stepJump(WorkingY + JumpHeight);
    if (IsFocused == kEntering) stepEntering();
  }
  if (IsDead == 1) stepDeath();
  // A runner caught in a jump when the run stops settles on its ground line.
  if (gs().Pause == 1 && IsDead == 0) sinkTowardsGround(5);
  stepExtras();
  stepQuadrant();
}

void RevReturningRunner::resetForEntry() {
  x = xstart;
  y = ystart;
  spin = 1;
  IsJumping = kOnGround;
  CanScore = 0;
  fadein = 0;
  CanColide = 0;
  fade = 1;
  IsDead = 0;
}

void RevReturningRunner::stepEntering() {
  if (InitialSet == 0) {
    resetForEntry();
    InitialSet = 1;
  }
  if (fadein < 1)
    fadein += kFadeInStep;
  else
    IsFocused = kInPlay;
}

void RevReturningRunner::stepDeath() {
  GlobalState& g = gs();
  // The life goes in the first frame of the death (the image has not turned yet).
  if (spin == 1 && g.Pause == 0 && g.Stage == lifeStage() && g.Lives >= 1) g.Lives -= 1;
  spin -= 5;
  fade -= 0.01;
  x += 5;
  if (fade < 0) endDeath();
  // Tumbling away to the right, and down to the ground line.
  x += 7;
  sinkTowardsGround(2);
}

// With no life left the runner stays in its death: the run is over, and its
// pause (and with it the summary) is not the runner's to lift.
void RevReturningRunner::endDeath() {
  if (gs().Lives < 1) return;
  reenter();
}

void RevReturningRunner::reenter() {
  IsFocused = kEntering;
  InitialSet = 0;
  IsDead = 0;
  gs().Pause = 0;
}

void RevReturningRunner::onHoleOverlap(RevolutionHole&) {
  if (IsFocused == kInPlay) IsDead = 1;
}
