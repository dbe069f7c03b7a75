#pragma once
// Where the scenery of a band of a scene goes: the spawner at the height
// the chosen environment's pictures need, the Sketchy ruled lines, the
// PixelCity skylines and the ground band the scenery stands on.
#include "engine/Scene.h"

namespace scenery {

struct SceneryBand {
  double top;        // the highest line of the band that its camera shows
  double ground;     // the surface of the band's track
  double page;       // top of its camera, where the Sketchy paper's ruling starts
  double depth = 1;  // 0.5 for the reduced rows, whose ground lies closer
};

// The spawner, the margin lines and the skylines of one band.
void placeSceneryBand(eng::Scene& scene, const SceneryBand& band);
// Scrolling ink along the Sketchy paper's ruled lines between two heights,
// for a page whose top is at `page`.
void placeMarginLines(eng::Scene& scene, double page, double top, double bottom);
// How far above the track's surface a ground band of this depth reaches.
double groundBandRise(double depth);
// The ground strip of every environment, on its environment layer, with its
// foot just under the track's surface; `hanging` turns it over for a track
// seen from the far side, whose underside is at `ground`.
void placeGroundBands(eng::Scene& scene, double ground, bool hanging = false, double depth = 1);
// The height at which a band's spawner stands for the chosen environment.
double spawnerHeight(const eng::Scene& scene, const SceneryBand& band);

}  // namespace scenery
