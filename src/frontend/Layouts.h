#pragma once
// Where everything stands on the front end's screens.
#include "engine/Scene.h"

namespace frontend {

void layoutBootUp(eng::Scene& scene);
void layoutMainMenu(eng::Scene& scene);
void layoutCustomize(eng::Scene& scene);
void layoutScores(eng::Scene& scene);
void layoutOptions(eng::Scene& scene);
void layoutLanguages(eng::Scene& scene);
void layoutThankYou(eng::Scene& scene);
// The options button and the small sound toggle of the legacy title screen.
void layoutLegacyTitleControls(eng::Scene& scene);

}  // namespace frontend
