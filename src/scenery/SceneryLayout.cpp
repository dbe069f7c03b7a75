#include "scenery/SceneryLayout.h"

#include <algorithm>

#include "core/GlobalState.h"
#include "engine/Game.h"
#include "scenery/BackGroundControlerRev.h"
#include "scenery/Environment.h"
#include "scenery/EnvironmentBackdrop.h"
#include "scenery/PixelCitySkyline.h"
#include "scenery/SketchyMargin.h"

namespace scenery {

namespace {

// How far the middle items' feet sink behind the track.
constexpr double kFeetSink = 24;
// Sketchy doodles float over the page well above the track.
constexpr double kSketchyFloat = 110;
constexpr double kFallbackItemHeight = 256;

// The Sketchy paper is ruled every 40 from 96 below its top.
constexpr double kRulingStart = 96;
constexpr double kRulingGap = 40;

// Skyline rows run in a ring about 1350 wide (from their way in at 1300 to
// just past -50); 26 blocks every 52 fill it, 64-wide blocks overlapping a little.
constexpr double kSkylineEntryX = 1300;
constexpr double kSkylineStep = 52;
constexpr int kSkylineBlocks = 26;
constexpr double kSkylineBackRowShift = 26;
constexpr double kSkylineBackRowRaise = 18;
constexpr int kSkylineVariants = 6;
constexpr double kSkylineAboveGround = 64;

constexpr double kGroundBandHeight = 120;
constexpr double kGroundBandSink = 16;

double spriteHeight(const eng::Scene& scene, const char* name) {
  const eng::SpriteDef* s = scene.game().sprites().find(name);
  return s ? s->height : kFallbackItemHeight;
}

void placeSkylines(eng::Scene& scene, double ground, double depth) {
  const double foot = ground - kSkylineAboveGround * depth;
  for (int i = 0; i < kSkylineBlocks; ++i) {
    const double x = kSkylineEntryX - kSkylineStep * i;
    // Neighbouring blocks show different buildings.
    const double look = (i * 5) % kSkylineVariants;
    scene.spawn<PixelCitySkylineA>(x - kSkylineBackRowShift, foot - kSkylineBackRowRaise, kLayerSkyline,
                                   [look](PixelCitySkylineA& s) { s.imageIndex = look; });
    scene.spawn<PixelCitySkylineB>(x, foot, kLayerSkyline, [look](PixelCitySkylineB& s) {
      s.imageIndex = (static_cast<int>(look) + 3) % kSkylineVariants;
    });
  }
}

}  // namespace

double spawnerHeight(const eng::Scene& scene, const SceneryBand& band) {
  const GlobalState& g = scene.game().service<GlobalState>();
  double y = band.ground - kSketchyFloat;
  switch (environmentOf(g)) {
    case Environment::Default:
      y = band.ground - spriteHeight(scene, "spr_DefaultBackgroundA") + kFeetSink;
      break;
    case Environment::PixelCity:
      y = band.ground - spriteHeight(scene, "spr_House") + kFeetSink;
      break;
    case Environment::Sketchy:
      break;
  }
  // Never above the band: what stands there belongs to the band above, and
  // the stage-3 band's far items would be cleared with it.
  return std::clamp(y, band.top, band.ground);
}

void placeSceneryBand(eng::Scene& scene, const SceneryBand& band) {
  scene.spawn<BackGroundControlerRev>(0, spawnerHeight(scene, band), kLayerControllers);
  placeMarginLines(scene, band.page, band.top, band.ground - groundBandRise(band.depth));
  placeSkylines(scene, band.ground, band.depth);
}

void placeMarginLines(eng::Scene& scene, double page, double top, double bottom) {
  for (double y = page + kRulingStart; y < bottom; y += kRulingGap)
    if (y > top) scene.spawn<SketchyMargin>(0, y, kLayerFar);
}

double groundBandRise(double depth) { return (kGroundBandHeight - kGroundBandSink) * depth; }

void placeGroundBands(eng::Scene& scene, double ground, bool hanging, double depth) {
  struct Band {
    const char* layer;
    const char* picture;
  };
  static constexpr Band kBands[] = {
      {kLayerDefault, "GroundBand_Default"},
      {kLayerSketchy, "GroundBand_Sketchy"},
      {kLayerPixelCity, "GroundBand_PixelCity"},
  };
  const double rise = groundBandRise(depth);
  for (const Band& b : kBands) {
    if (!hanging) {
      scene.spawn<EnvironmentBackdrop>(0, ground - rise, b.layer, [&](EnvironmentBackdrop& e) {
        e.setSprite(b.picture);
        e.scaleY = depth;
      });
    } else {
      // Turned half round about the screen's width: its foot under the underside.
      scene.spawn<EnvironmentBackdrop>(eng::kScreenWidth, ground + rise, b.layer,
                                       [&](EnvironmentBackdrop& e) {
                                         e.setSprite(b.picture);
                                         e.scaleX = -1;
                                         e.scaleY = -depth;
                                       });
    }
  }
}

}  // namespace scenery
