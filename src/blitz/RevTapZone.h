#pragma once
// What the Blitz tap zones share: a tap accepted by a zone starts a jump of
// its runner if that runner is on the ground. A zone shows itself only for a
// moment when its stage comes into view, as a hint of where to tap.
#include "blitz/RevRunner.h"
#include "core/GameEntity.h"

class RevTapZone : public eng::Kind<RevTapZone, GameEntity> {
 public:
  static constexpr const char* TypeName = "RevTapZone";

  void onDraw() override;

 protected:
  // No double jump and no queued jump: a runner already in the air ignores the tap.
  void startJump(RevRunner& runner);
  // Sets a runner off: rising, and a post ahead scores.
  static void launch(RevRunner& runner);
};
