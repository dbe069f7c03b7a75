/*
 * Notices a new scene instance after a step, remembers its frame and covers the screen with a
 * thinning veil until kFrames have passed.
 */
#include "play/SceneFade.h"

namespace play {

namespace {
constexpr eng::Color kDusk = 0x1A2638;
}

void SceneFade::stepped() {
  if (game_.sceneInstance() == seenInstance_) return;
  seenInstance_ = game_.sceneInstance();
  since_ = game_.frame();
}

void SceneFade::draw(eng::DrawList& out) const {
  if (game_.sceneInstance() != seenInstance_) return;  // not stepped yet
  const double t = static_cast<double>(game_.frame() - since_) / kFrames;
  if (t >= 1 || t < 0) return;
  const double left = 1 - t;
  // Squared, so it clears fast at first: 0.7 at frame 0, 0.175 at frame 6.
  out.add(eng::screenRect(0, 0, eng::kScreenWidth, eng::kScreenHeight, kDusk, kVeil * left * left));
}

}  // namespace play
