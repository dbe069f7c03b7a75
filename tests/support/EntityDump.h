#pragma once
// What --dump-entities leaves out of each live entity, for tests that look
// deeper: its sprite, animation, depth, motion, look and timers.
#include <string>

#include "engine/Scene.h"
#include "platform/Options.h"

namespace testing_support {

inline std::string deepEntityDump(const eng::Scene& scene) {
  std::string d;
  for (const eng::Entity* e : scene.allEntities()) {
    d += e->typeName();
    d += e->sprite() ? " " + e->sprite()->name : " -";
    for (double v : {e->x, e->y, e->imageIndex, e->imageSpeed, e->depth(), e->hspeed, e->vspeed, e->scaleX,
                     e->scaleY, e->angle, e->alpha, e->visible ? 1.0 : 0.0})
      d += " " + plat::formatNumber(v);
    for (int t = 0; t < eng::kTimerCount; ++t) d += " " + std::to_string(e->timerFrames(t));
    d += "\n";
  }
  return d;
}

}  // namespace testing_support
