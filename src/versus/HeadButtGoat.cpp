#include "versus/HeadButtGoat.h"

#include "core/Procedures.h"
#include "versus/BeeHazard.h"

namespace {

// The goat's states and measures are its own class constants.
enum Timer { kHoldTimer = 0, kHurtTimer = 1 };
constexpr double kBlinkStep = 0.3;
constexpr double kQuarterSplitX = 640;
constexpr double kQuarterSplitY = 1800;

struct Skin {
  double animation;
  const char* jump;
  const char* run;
  const char* jumpTinted;  // the pixel bike draws a tinted layer first
  const char* runTinted;
};
constexpr Skin kSkins[] = {
    {1, "spr_Goat1_Jump128x128", "spr_Goat1_Walk128x128", nullptr, nullptr},
    {0.5, "spr_Whiskey_Dog_Doodle_Jump128x128", "spr_Whiskey_Dog_Doodle_Walk128x128", nullptr, nullptr},
    {0.5, "spr_PixelBike_JumpA_128x128", "spr_PixelBike_RunningA_128x128", "spr_PixelBike_JumpB_128x128",
     "spr_PixelBike_RunningB_128x128"},
};
constexpr eng::Color kQuadTints[] = {eng::kYellow, eng::kRed, eng::kGreen, eng::kPurple};

}  // namespace

HeadButtGoat::HeadButtGoat() {
  // A tighter body than the runner image's, so a goat on its track clears
  // the bees of its half and a jump clears the hazards.
  setMask("HeadButtGoat");
  listenOverlap<BeeHazard>();
  changesGameWhenDrawn();
}

HeadButtGoatTopRow::HeadButtGoatTopRow() {
  JumpHeight = kReach;
  // Turned half round: seen upright from the far side of the device.
  scaleX = -1;
  scaleY = -1;
}

HeadButtGoatBotRow::HeadButtGoatBotRow() { JumpHeight = -kReach; }

double& HeadButtGoatTopRow::playerLives() const { return gs().P1Lives; }
double& HeadButtGoatBotRow::playerLives() const { return gs().P2Lives; }

double HeadButtGoatTopRow::quarter() const {
  if (xstart < kQuarterSplitX) return ystart < kQuarterSplitY ? 1 : 2;
  if (xstart > kQuarterSplitX) return ystart < kQuarterSplitY ? 3 : 4;
  return Quad;
}

double HeadButtGoatBotRow::quarter() const {
  if (xstart < kQuarterSplitX) return 2;
  if (xstart > kQuarterSplitX) return 4;
  return Quad;
}

void HeadButtGoat::onUpdate() {
  if (IsJumping == kOut) jumpOut();
  if (IsJumping == kBack) jumpBack();
  blink();
  Quad = quarter();
}

void HeadButtGoat::jumpOut() {
  y += kJumpStep * towardsMiddle();
  const double farPoint = ystart + JumpHeight;
  if ((y - farPoint) * towardsMiddle() >= 0) {
    y = farPoint;
    IsJumping = kHeld;
    setTimer(kHoldTimer, kHoldSeconds);
  }
}

void HeadButtGoat::jumpBack() {
  y -= kJumpStep * towardsMiddle();
  if ((ystart - y) * towardsMiddle() >= 0) {
    y = ystart;
    IsJumping = kOnTrack;
  }
}

void HeadButtGoat::blink() {
  // Brightening and darkening in one frame make a seven-frame cycle.
  if (CanScore == kBrightening) {
    fadein += kBlinkStep;
    if (fadein >= 1) {
      CanScore = kDarkening;
      fadein = 1;
    }
  }
  if (CanScore == kDarkening) {
    fadein -= kBlinkStep;
    if (fadein <= 0) {
      CanScore = kBrightening;
      fadein = 0;
    }
  }
}

void HeadButtGoat::onTimer(int index) {
  if (index == kHoldTimer) {
    IsJumping = kBack;
  } else if (index == kHurtTimer) {
    CanScore = kCanBeHurt;
    fadein = 1;
  }
}

// Once the match is over (paused), a hazard still on a goat hurts no more.
void HeadButtGoat::onOverlap(eng::Entity& other) {
  if (!other.is<BeeHazard>() || CanScore != kCanBeHurt || gs().Pause != 0) return;
  DeathSounds(game(), ScreenPan(*this));
  CanScore = kBrightening;
  playerLives() -= 1;
  setTimer(kHurtTimer, DeathTimer);
  fadein = 0;
}

// A lost life flashes its player's half; jumps squash and stretch, with dust
// where the goat leaves and meets its track.
void HeadButtGoat::onDraw() {
  onDrawEffects();
  double sx = scaleX, sy = scaleY;
  const double drift = towardsMiddle() > 0 ? 1 : -1;  // the top track runs right
  // A hit reddens only its own player's half.
  const bool top = towardsMiddle() > 0;
  const eng::Box half{0, top ? 0.0 : eng::kScreenHeight / 2.0, static_cast<double>(eng::kScreenWidth),
                      top ? eng::kScreenHeight / 2.0 : static_cast<double>(eng::kScreenHeight)};
  runnerJuice(IsJumping == kOnTrack, -playerLives(), sx, sy, -towardsMiddle(), drift, &half);
  drawParticles();
  drawSkin(sx, sy);
}

void HeadButtGoat::onDrawEffects() {
  const int skin = static_cast<int>(gs().GoatSkin);
  if (skin < 0 || skin > 2 || gs().GoatSkin != skin) return;
  const Skin& look = kSkins[skin];
  if (pictures_.skin != skin) {
    auto find = [this](const char* name) { return name ? game().sprites().find(name) : nullptr; };
    pictures_ = {skin, find(look.jump), find(look.run), find(look.jumpTinted), find(look.runTinted)};
  }
  const bool jumping = IsJumping > 0;
  // The image decides the animation frames; the mask keeps the body box.
  const eng::SpriteDef* picture = jumping ? pictures_.jump : pictures_.run;
  if (!picture || sprite() != picture) setSprite(jumping ? look.jump : look.run);
  imageSpeed = look.animation;
}

void HeadButtGoat::drawSkin(double sx, double sy) const {
  const int skin = static_cast<int>(gs().GoatSkin);
  if (skin < 0 || skin > 2 || gs().GoatSkin != skin) return;
  const Skin& look = kSkins[skin];
  const bool jumping = IsJumping > 0;
  const eng::SpriteDef* picture = jumping ? pictures_.jump : pictures_.run;
  const int f = frame();
  if (jumping ? look.jumpTinted : look.runTinted) {
    const int q = static_cast<int>(Quad);
    if (q < 1 || q > 4) return;
    drawSprite(jumping ? pictures_.jumpTinted : pictures_.runTinted, f, x, y, sx, sy, 0, kQuadTints[q - 1],
               fadein);
  }
  drawSprite(picture, f, x, y, sx, sy, 0, eng::kWhite, fadein);
}
