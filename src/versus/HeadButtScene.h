#pragma once
// The Versus match's scene: its layers, its one camera, everything placed in
// it from the first frame, and what it does each time it starts.
#include "engine/Scene.h"

namespace versus {

void layOutHeadButtScene(eng::Scene& scene);
void startHeadButtScene(eng::Scene& scene);

}  // namespace versus
