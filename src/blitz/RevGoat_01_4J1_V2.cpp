#include "blitz/RevGoat_01_4J1_V2.h"

#include "core/Procedures.h"

namespace {
// The lower runners jump from further down their camera.
constexpr double kUpperJumpHeight = 90;
constexpr double kLowerJumpHeight = 430;
constexpr double kHoverBase = 65;
}  // namespace

void RevGoat_01_4J1_V2::onCreate() {
  RevReturningRunner::onCreate();
  scaleX = scaleY = kScale;
  JumpHeight = ystart > blitz::kQuarterSplitY ? kLowerJumpHeight : kUpperJumpHeight;
}

void RevGoat_01_4J1_V2::resetForEntry() {
  RevReturningRunner::resetForEntry();
  JetPackTimer = 0;  // the jet pack itself stays on
}

// As every returning runner, and at full opacity at once.
void RevGoat_01_4J1_V2::reenter() {
  RevReturningRunner::reenter();
  fade = 1;
}

void RevGoat_01_4J1_V2::stepExtras() {
  if (JetPack != 1) return;
  if (JetPackTimer == 0) {
    CanScore = 1;
    JetPackTimer = 1;
    setTimer(1, kJetPackSeconds, eng::TimerRate::Measured);
  }
  // Hovering at a new height every frame, over any jump or death motion.
  FlyBob = rng().wholeFrom1To(10);
  y = ystart - (kHoverBase + FlyBob);
}

void RevGoat_01_4J1_V2::onTimer(int index) {
  RevReturningRunner::onTimer(index);
  if (index == 1) {
    // The flight is over: back to the start, as after a death but without losing a life.
    IsFocused = kEntering;
    InitialSet = 0;
    JetPack = 0;
  } else if (index == 2) {
    CanScore = 1;
  }
}

void RevGoat_01_4J1_V2::onHoleOverlap(RevolutionHole&) {
  if (IsFocused != kInPlay || IsDead != 0) return;
  DeathSounds(game(), ScreenPan(*this));
  if (gs().Achievement_10Deaths_Earned == 0) gs().Achievement_10Deaths += 1;
  IsDead = 1;
}

void RevGoat_01_4J1_V2::onPostOverlap() {
  if (IsDead != 0 || CanScore != 1 || IsFocused != kInPlay) return;
  CanScore = 0;
  if (gs().Pause == 0) gs().Score += 1;
  // A flying runner scores the next post too.
  if (JetPack == 1) setTimer(2, kRearmSeconds, eng::TimerRate::Measured);
}

RevRunner::Pose RevGoat_01_4J1_V2::livingPose() const {
  if (JetPack == 1) return Pose::Flying;
  return RevReturningRunner::livingPose();
}
