#pragma once
#include "core/GameEntity.h"

// A Versus goat. It stays where it was placed while the track scrolls under
// it, jumps away from its track towards the middle of the screen when its
// zone is tapped, and blinks for a while after touching a hazard, unhurt.
// The two rows differ only in their direction and their player.
class HeadButtGoat : public eng::Kind<HeadButtGoat, GameEntity> {
 public:
  static constexpr const char* TypeName = "HeadButtGoat";

  // IsJumping
  static constexpr double kOnTrack = 0, kOut = 1, kBack = 2, kHeld = 3;
  // CanScore
  static constexpr double kCanBeHurt = 1, kBrightening = 2, kDarkening = 3;
  // A jump: 7 units a frame out to 110 from the track, held 0.75 s, and back.
  static constexpr double kJumpStep = 7;
  static constexpr double kReach = 110;
  static constexpr double kHoldSeconds = 0.75;

  double IsJumping = 0;   // 0 on the track, 1 out, 3 held at the far point, 2 back
  double JumpHeight = 0;  // signed distance from the track to the far point
  double CanScore = 1;    // 1 can be hurt and can knock bees; 2 and 3 blinking
  double fadein = 1;      // opacity
  double DeathTimer = 2;  // seconds of blinking after a hit
  double Quad = 0;        // screen quarter, 1 to 4: the bike's tint

  HeadButtGoat();
  void onUpdate() override;
  void onTimer(int index) override;
  void onOverlap(eng::Entity& other) override;
  void onDraw() override;
  // The skin's image carries the animation: its frames and its speed.
  void onDrawEffects() override;

 protected:
  // +1 when the middle of the screen lies below the track (top row), -1 above.
  virtual double towardsMiddle() const = 0;
  virtual double& playerLives() const = 0;
  virtual double quarter() const = 0;

 private:
  void jumpOut();
  void jumpBack();
  void blink();
  void drawSkin(double sx, double sy) const;

  // The pictures of the skin drawn last, found when the skin changes.
  struct SkinPictures {
    int skin = -1;
    const eng::SpriteDef* jump = nullptr;
    const eng::SpriteDef* run = nullptr;
    const eng::SpriteDef* jumpTinted = nullptr;
    const eng::SpriteDef* runTinted = nullptr;
  };
  SkinPictures pictures_;
};

// Player 1's goats, upside down under the top track.
class HeadButtGoatTopRow : public eng::Kind<HeadButtGoatTopRow, HeadButtGoat> {
 public:
  static constexpr const char* TypeName = "HeadButtGoatTopRow";
  HeadButtGoatTopRow();

 protected:
  double towardsMiddle() const override { return 1; }
  double& playerLives() const override;
  double quarter() const override;
};

// Player 2's goats, on the bottom track.
class HeadButtGoatBotRow : public eng::Kind<HeadButtGoatBotRow, HeadButtGoat> {
 public:
  static constexpr const char* TypeName = "HeadButtGoatBotRow";
  HeadButtGoatBotRow();

 protected:
  double towardsMiddle() const override { return -1; }
  double& playerLives() const override;
  double quarter() const override;
};
