#pragma once
#include "core/GameEntity.h"

class RevGoat_01_4J1_V2;

// A jet pack strapped to a runner's back. A free one is taken by the first
// four-lane runner that touches it; it goes when the runner's flight ends.
class JetPack : public eng::Kind<JetPack, GameEntity> {
 public:
  static constexpr const char* TypeName = "JetPack";

  eng::Handle<RevGoat_01_4J1_V2> Master;  // the runner wearing it

  JetPack();
  void onUpdate() override;
  void onOverlap(eng::Entity& other) override;
};
