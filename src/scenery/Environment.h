#pragma once
// The three looks of a run and the scene layers that show them.
#include "core/GlobalState.h"
#include "engine/Scene.h"

namespace scenery {

enum class Environment { Default = 0, Sketchy = 1, PixelCity = 2 };

// Anything that is not Sketchy or PixelCity looks like Default.
inline Environment environmentOf(const GlobalState& g) {
  if (g.EnvironmentSet == 1) return Environment::Sketchy;
  if (g.EnvironmentSet == 2) return Environment::PixelCity;
  return Environment::Default;
}

// Layer names shared by every scene that shows an environment.
// The layer the scenery controllers stand on, in every scene that has scenery.
inline constexpr const char* kLayerControllers = "GroundAndControlers";
inline constexpr const char* kLayerDefault = "Background_Default";
inline constexpr const char* kLayerSketchy = "Background_Sketchy";
inline constexpr const char* kLayerSketchLines = "SketchLines";
inline constexpr const char* kLayerPixelCity = "Background_PixelCity";
inline constexpr const char* kLayerSkyline = "PixelCitySkyline";
inline constexpr const char* kLayerMiddle = "BackgroundA";  // middle items
inline constexpr const char* kLayerNear = "BackgroundB";    // near items
inline constexpr const char* kLayerFar = "BackgroundC";     // far items and margin lines

// One frame of the repeating lines of an environment (margin lines,
// skylines): they scroll left at `speed` while the run goes on and take
// themselves away in any other environment. False once it is gone.
inline bool scrollInOwnEnvironment(eng::Entity& e, const GlobalState& g, Environment own, double speed) {
  if (environmentOf(g) != own) {
    e.destroy();
    return false;
  }
  if (g.Pause == 0) e.x -= speed;
  return true;
}

// Shows the chosen environment's layers and hides the others. The skyline
// layer is switched too only where the scene asks for it (the Blitz scene);
// elsewhere the skylines take themselves away outside PixelCity.
void showEnvironmentLayers(eng::Scene& scene, double environmentSet, bool switchSkyline);

}  // namespace scenery
