#pragma once
// A short fade over each new screen: when a scene starts (or restarts) the
// picture comes up out of a dusk veil over a fifth of a second. Drawn only:
// the scene is already there and takes input from its first frame.
#include "engine/DrawList.h"
#include "engine/Game.h"

namespace play {

class SceneFade {
 public:
  static constexpr double kFrames = 12;  // 0.2 s at 60 frames a second
  static constexpr double kVeil = 0.7;   // the veil's opacity on a screen's first frame

  explicit SceneFade(const eng::Game& game) : game_(game) {}
  // Told after every step, drawn or not, so it sees each screen begin.
  void stepped();
  // The veil of this frame, if the screen is still coming in.
  void draw(eng::DrawList& out) const;

 private:
  const eng::Game& game_;
  long seenInstance_ = -1;
  long since_ = 0;
};

}  // namespace play
