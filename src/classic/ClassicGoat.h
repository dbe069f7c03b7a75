#pragma once
// The four goats, one per window. They never move sideways; a jump is run
// by the goat's zone. A goat that touched a hole slides onto it, sinks in
// and leaves its feet sticking out.
#include "classic/Hole.h"
#include "core/GameEntity.h"

namespace classic {

// What a goat looks like and where its fall ends.
struct GoatLooks {
  const char* walk;
  const char* jump;
  const char* fall;
  const char* stand;
  int feet;          // which of the feet types it leaves (1 to 4)
  double goldAt;     // from this score on it is a gold goat
  int jumpFrame;     // a fixed frame of the jump image, or -1 to animate it
  double sinkLimit;  // bottom row: gone once its y passes this; 0 = none
};

class ClassicGoat : public eng::Kind<ClassicGoat, GameEntity> {
 public:
  static constexpr const char* TypeName = "ClassicGoat";

  double IsJumping = 0;
  double StartY = 0;
  double IsDead = 0;
  eng::Handle<Hole> HoleToFall;
  double StartX = 0;
  double MovedX = 0;

  ClassicGoat();
  void onCreate() override;
  void onDraw() override;
  // Its look (the sprite and animation); a fallen goat slides onto its hole and sinks.
  void onDrawEffects() override;
  // Only the bottom zone below a top-row goat reaches here: its fall is over.
  void onOverlap(eng::Entity& other) override;

  // 1 to 4, as in the goat's name.
  virtual int number() const = 0;
  virtual const GoatLooks& looks() const = 0;
  bool isGold() const;

 private:
  enum class Look { None, Walk, Jump, Fall, Stand };
  Look lookNow() const;
  void showLook(Look look);
  void drawLook(Look look, double px, double py) const;
  void afterDrawn();
  const char* imageOf(Look look) const;
  void slideAndSink();
  void endInHole();

  Look shown_ = Look::None;
};

class Goat1 : public eng::Kind<Goat1, ClassicGoat> {
 public:
  static constexpr const char* TypeName = "Goat1";
  Goat1();
  int number() const override { return 1; }
  const GoatLooks& looks() const override;
};

class Goat2 : public eng::Kind<Goat2, ClassicGoat> {
 public:
  static constexpr const char* TypeName = "Goat2";
  int number() const override { return 2; }
  const GoatLooks& looks() const override;
};

class Goat3 : public eng::Kind<Goat3, ClassicGoat> {
 public:
  static constexpr const char* TypeName = "Goat3";
  int number() const override { return 3; }
  const GoatLooks& looks() const override;
};

class Goat4 : public eng::Kind<Goat4, ClassicGoat> {
 public:
  static constexpr const char* TypeName = "Goat4";
  Goat4();
  int number() const override { return 4; }
  const GoatLooks& looks() const override;
};

}  // namespace classic
