#include "classic/ClassicGoat.h"

#include <cmath>

#include "classic/ClassicLayout.h"
#include "classic/GoatFeet.h"
#include "classic/JumpZone.h"

namespace classic {

namespace {

constexpr const char* kGoldWalk = "spr_GoldGoatWalk";
constexpr const char* kGoldJump = "spr_GoldGoat_Jump";
constexpr const char* kGoldFall = "spr_GoatGoldFall";
constexpr const char* kGoldStand = "spr_GoldGoat";

// The dead goat is drawn just right of the hole's middle.
constexpr double kSlideTarget = 3;
// Feet stick out this far above the hole's ground line.
constexpr double kFeetRise = 40;
// Bottom-row goats are gone once they have sunk this far.
constexpr double kBottomSinkLimit = 460;

constexpr GoatLooks kGoat1Looks{"spr_Goat1_Walk", "spr_Goat1_Jump", "spr_Goat1Fall", "spr_Goat1", 1, 100, 12, 0};
constexpr GoatLooks kGoat2Looks{"spr_Goat2_Walk", "spr_Goat2_Jump", "spr_Goat2Fall", "spr_Goat2", 2, 200, -1,
                                kBottomSinkLimit};
constexpr GoatLooks kGoat3Looks{"spr_Goat3_Walk", "spr_Goat3_Jump", "spr_Goat3Fall", "spr_Goat3", 3, 300, -1,
                                kBottomSinkLimit};
constexpr GoatLooks kGoat4Looks{"spr_Goat4_Walk", "spr_Goat4_Jump", "spr_Goat4Fall", "spr_Goat4", 4, 400, -1, 0};

}  // namespace

ClassicGoat::ClassicGoat() {
  setMask("ClassicGoatMask");
  changesGameWhenDrawn();
}

void ClassicGoat::onCreate() {
  StartY = y;
  StartX = x;
}

bool ClassicGoat::isGold() const { return gs().Score >= looks().goldAt; }

ClassicGoat::Look ClassicGoat::lookNow() const {
  if (gs().Pause == 0) return IsJumping == 0 ? Look::Walk : Look::Jump;
  return IsDead == 1 ? Look::Fall : Look::Stand;
}

void ClassicGoat::onDraw() {
  const Look look = lookNow();
  showLook(look);
  // A fallen goat is drawn where it slides to.
  drawLook(look, look == Look::Fall ? StartX : x, y);
  afterDrawn();
}

void ClassicGoat::onDrawEffects() {
  showLook(lookNow());
  afterDrawn();
}

void ClassicGoat::afterDrawn() {
  if (gs().Pause != 0 && IsDead == 1) slideAndSink();
  const double sinkLimit = looks().sinkLimit;
  if (sinkLimit > 0 && y > sinkLimit) endInHole();
}

const char* ClassicGoat::imageOf(Look look) const {
  const GoatLooks& l = looks();
  const bool gold = isGold();
  switch (look) {
    case Look::Jump: return gold ? kGoldJump : l.jump;
    case Look::Fall: return gold ? kGoldFall : l.fall;
    case Look::Stand: return gold ? kGoldStand : l.stand;
    default: return gold ? kGoldWalk : l.walk;
  }
}

void ClassicGoat::showLook(Look look) {
  // A goat that turns gold mid-stride or mid-jump goes on with the same frame.
  const double frameBefore = imageIndex;
  setSprite(imageOf(look));
  if (look == shown_) imageIndex = frameBefore;
  shown_ = look;
}

void ClassicGoat::drawLook(Look look, double px, double py) const {
  const char* image = imageOf(look);
  const int fixedFrame = looks().jumpFrame;
  const int f = look == Look::Jump && fixedFrame >= 0 ? fixedFrame : frame();
  // Drawing only: jumps squash and stretch with dust, a fall shakes the picture.
  double sx = scaleX, sy = scaleY;
  runnerJuice(IsJumping == 0 || IsDead == 1, IsDead, sx, sy);
  if (IsDead == 1) {
    sx = scaleX;
    sy = scaleY;
  }
  drawParticles();
  drawSprite(image, f, px, py, sx, sy, angle, tint, alpha);
}

// Only where the goat is drawn slides; its own x, which touches things,
// stays and it sinks straight down.
void ClassicGoat::slideAndSink() {
  const Hole* hole = HoleToFall.get();
  const double target = hole ? hole->x + kSlideTarget : StartX;
  if (std::fabs(target - StartX) <= 1)
    StartX = target;
  else
    StartX += target > StartX ? 1 : -1;
  if (StartX == target) MovedX = 1;
  if (MovedX == 1) y += 1;
}

void ClassicGoat::onOverlap(eng::Entity&) { endInHole(); }

void ClassicGoat::endInHole() {
  const Hole* hole = HoleToFall.get();
  const double feetX = hole ? hole->x : StartX;
  const double feetY = (hole ? hole->y : StartY) - kFeetRise;
  spawnGoatFeet(scene(), isGold() ? 0 : looks().feet, feetX, feetY);
  playEffect("snd_LandingWav");
  destroy();
}

Goat1::Goat1() { listenOverlap<WindowBotLeft>(); }

const GoatLooks& Goat1::looks() const { return kGoat1Looks; }

const GoatLooks& Goat2::looks() const { return kGoat2Looks; }

const GoatLooks& Goat3::looks() const { return kGoat3Looks; }

Goat4::Goat4() { listenOverlap<WindowBotRight>(); }

const GoatLooks& Goat4::looks() const { return kGoat4Looks; }

}  // namespace classic
