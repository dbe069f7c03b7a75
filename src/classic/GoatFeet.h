#pragma once
// What is left of a goat that fell: its feet sticking out of the hole.
#include "core/GameEntity.h"
#include "engine/Scene.h"

namespace classic {

class GoatFeet : public eng::Kind<GoatFeet, GameEntity> {
 public:
  static constexpr const char* TypeName = "GoatFeet";
};

class Goat1Feet : public eng::Kind<Goat1Feet, GoatFeet> {
 public:
  static constexpr const char* TypeName = "Goat1Feet";
  Goat1Feet() { setSprite(TypeName); }
};

class Goat2Feet : public eng::Kind<Goat2Feet, GoatFeet> {
 public:
  static constexpr const char* TypeName = "Goat2Feet";
  Goat2Feet() { setSprite(TypeName); }
};

class Goat3Feet : public eng::Kind<Goat3Feet, GoatFeet> {
 public:
  static constexpr const char* TypeName = "Goat3Feet";
  Goat3Feet() { setSprite(TypeName); }
};

class Goat4Feet : public eng::Kind<Goat4Feet, GoatFeet> {
 public:
  static constexpr const char* TypeName = "Goat4Feet";
  Goat4Feet() { setSprite(TypeName); }
};

class GoatGoldFeet : public eng::Kind<GoatGoldFeet, GoatFeet> {
 public:
  static constexpr const char* TypeName = "GoatGoldFeet";
  GoatGoldFeet() { setSprite(TypeName); }
};

// The feet of goat 1 to 4, or the gold feet for 0.
void spawnGoatFeet(eng::Scene& scene, int goat, double x, double y);

}  // namespace classic
