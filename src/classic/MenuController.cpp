/*
 * Lays a new ground piece whenever no Land is found near the right edge, and rolls for scenery
 * once per piece, so scenery comes at the pace of the ground.
 */
#include "classic/MenuController.h"

#include "classic/ClassicLayout.h"
#include "classic/ScrollingEntity.h"

namespace classic {

namespace {
constexpr double kLandGap = 10;
constexpr double kEdgeX = 1285;
constexpr double kCloudTop = 200;
constexpr double kCloudSpan = 280;
constexpr double kSceneryY = 700;
}  // namespace

void MenuController::onDrawEffects() {
  const GlobalState& g = gs();
  if (g.Pause != 0) return;
  eng::Scene& s = scene();
  if (s.at<Land>(eng::kScreenWidth + g.CurrentSpeed + kLandGap, kMenuGround)) return;
  s.spawn<Land>(kEdgeX + g.CurrentSpeed - kLandGap, kMenuGround, layer::Ground);
  Spawner = rng().wholeFrom1To(10);
  // The rolls overlap: 2 brings a cloud and a Pyramid1, 9 mountains alone, 7 nothing.
  if (Spawner <= 5) s.spawn<Cloud>(kEdgeX, kCloudTop + rng().realBelow(kCloudSpan), layer::Clouds);
  if (Spawner == 2) s.spawn<Pyramid1>(1295, kSceneryY, layer::Scenery);
  if (Spawner == 5) s.spawn<Pyramid2>(1287, kSceneryY, layer::Scenery);
  if (Spawner == 9) s.spawn<Mountains>(kEdgeX, kSceneryY, layer::FarScenery);
}

}  // namespace classic
