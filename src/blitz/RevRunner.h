#pragma once
// The Blitz runner: the jump, the focus states, the death animation, the
// quadrant tint and the skin images, shared by the one-, two- and four-lane
// runners. Each runner type states only what it does differently.
#include <string>

#include "core/GameEntity.h"

class RevolutionHole;

class RevRunner : public eng::Kind<RevRunner, GameEntity> {
 public:
  static constexpr const char* TypeName = "RevRunner";

  // Jump states.
  static constexpr double kOnGround = 0;
  static constexpr double kRising = 1;
  static constexpr double kFalling = 2;
  static constexpr double kHanging = 3;
  // Focus states.
  static constexpr double kIdle = 0;
  static constexpr double kInPlay = 1;
  static constexpr double kEntering = 3;
  static constexpr double kLeaving = 4;

  static constexpr double kJumpStep = 9;  // units per frame, up and down
  static constexpr double kHangSeconds = 0.2;

  double IsJumping = kOnGround;
  double JumpHeight = 400;  // scene y where a rise ends (subclasses measure it from their camera)
  double CanScore = 0;      // a post scores only while 1; set by a tap-started jump
  double IsFocused = kIdle;
  double IsDead = 0;
  double spin = 1;       // turn of the dying image, degrees
  double fade = 1;       // opacity of the dying image
  double GoalX = 0;      // hole centre a dying runner slides to; 0 = none
  double CanColide = 0;  // 1 once an obstacle struck: holes no longer set GoalX
  double Quad = 0;       // quadrant 1 to 4, for the pixel-bike tint
  double fadein = 1;     // opacity of the living image

  RevRunner();
  void onCreate() override;
  void onTimer(int index) override;
  void onOverlap(eng::Entity& other) override;
  void onDraw() override;
  void onDrawEffects() override;

  // Which stance the living runner is drawn in.
  enum class Pose { Ground, Air, Flying };

 protected:
  // Rising to topY and falling back to the start y; the hang at the top ends on timer 0.
  void stepJump(double topY);
  void stepQuadrant();
  // Move down by `step` while above the ground line, never past it.
  void sinkTowardsGround(double step);

  virtual void onHoleOverlap(RevolutionHole& hole) = 0;
  virtual void onPostOverlap();
  void onObstacleOverlap();

  // Drawing differences.
  virtual Pose livingPose() const { return IsJumping > 0 ? Pose::Air : Pose::Ground; }
  virtual double livingOpacity() const { return 1; }
  virtual double animationSpeed(int skin) const;
  // How much larger than its scale the runner is drawn, around its feet
  // (its box stays as it is).
  virtual double drawnGrowth() const { return 1; }

 private:
  // The image of the skin (the pixel bike's upper one) in the runner's stance.
  const char* shownImage(double skin) const;
  // The image last shown and the sprite it gave, so that a frame compares no names.
  const char* shownImage_ = nullptr;
  const eng::SpriteDef* shownSprite_ = nullptr;
};

// The two- and four-lane runners: a death costs a life at once, and the runner
// then comes back at its start position, fading in.
class RevReturningRunner : public eng::Kind<RevReturningRunner, RevRunner> {
 public:
  static constexpr const char* TypeName = "RevReturningRunner";

  static constexpr double kFadeInStep = 0.01;

  double InitialSet = 1;  // 0 = a reset to the start position is due
  double WorkingX = 0;    // the stage camera's top-left corner
  double WorkingY = 0;

  RevReturningRunner();
  void onUpdate() override;

 protected:
  virtual int stageCamera() const = 0;
  // The stage in which a death costs a life.
  virtual double lifeStage() const = 0;
  // Back to the start position for a fresh entry.
  virtual void resetForEntry();
  // The death animation has run out.
  void endDeath();
  // Back into play after a death that left a life.
  virtual void reenter();
  // Steps of this type that run after the death and pause steps.
  virtual void stepExtras() {}

  void onHoleOverlap(RevolutionHole& hole) override;
  double livingOpacity() const override { return fadein; }

 private:
  void stepEntering();
  void stepDeath();
};
