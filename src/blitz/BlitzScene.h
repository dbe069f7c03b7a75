#pragma once
// The Blitz run's scene: where its rows, cameras and layers are, the layout
// that places everything the run needs from the first frame, and what the
// scene does each time it starts.
#include <array>
#include <string>

#include "core/GameEntity.h"
#include "play/Scenes.h"

namespace blitz {

inline constexpr const char* kSceneName = play::kBlitzScene;

// Layers, front to back.
inline constexpr const char* kLayerClip = "Clip";
inline constexpr const char* kLayerTransitions = "Transitions";
inline constexpr const char* kLayerBigBonuses = "BigBonuses";
inline constexpr const char* kLayerGoat = "Goat";
inline constexpr const char* kLayerGround = "GroundAndControlers";
inline constexpr const char* kLayerBackgroundB = "BackgroundB";
inline constexpr const char* kLayerBackgroundA = "BackgroundA";
inline constexpr const char* kLayerBackgroundC = "BackgroundC";
inline constexpr const char* kLayerSkyline = "PixelCitySkyline";
inline constexpr const char* kLayerSketchLines = "SketchLines";
inline constexpr const char* kLayerDefault = "Background_Default";
inline constexpr const char* kLayerSketchy = "Background_Sketchy";
inline constexpr const char* kLayerPixelCity = "Background_PixelCity";

// The ground rows, one per runner layout (rows 3 and 4 share stage 3).
inline constexpr double kRow1Y = 608;
inline constexpr double kRow2Y = 1328;
inline constexpr double kRow3Y = 1744;
inline constexpr double kRow4Y = 2064;
inline constexpr std::array<double, 4> kRows{kRow1Y, kRow2Y, kRow3Y, kRow4Y};
// Rows below this line belong to the four-goat layout and use the reduced images.
inline constexpr double kReducedBelowY = 1500;
inline bool isReducedRow(double y) { return y > kReducedBelowY; }

inline constexpr double kPieceWidth = 128;
inline constexpr double kPieceHeight = 112;
inline constexpr double kReducedPieceHeight = 56;

// One camera per stage, stacked: stage 1 on top, stage 3 at the bottom.
inline constexpr double kViewWidth = 1280;
inline constexpr double kViewHeight = 720;
inline constexpr std::array<double, 3> kCameraTop{0, 720, 1440};
inline constexpr int kStage1Camera = play::kBlitzStageCameras[0];
inline constexpr int kStage2Camera = play::kBlitzStageCameras[1];
inline constexpr int kStage3Camera = play::kBlitzStageCameras[2];

// The four-goat layout is split in quarters here.
inline constexpr double kQuarterSplitX = 640;
inline constexpr double kQuarterSplitY = 1800;

// Where the runners stand (their feet; the start y is the ground line).
inline constexpr double kOneLaneX = 320;
inline constexpr std::array<double, 2> kTwoLaneX{320, 960};
inline constexpr std::array<double, 2> kFourLaneX{240, 880};

// Places layers, cameras, the controllers, the runners, their tap zones and
// the ground that is in view from the first frame.
void layOutBlitzScene(eng::Scene& scene);
// Runs once the placed entities exist: music, track speed, first stage and
// the chosen environment's layers.
void startBlitzScene(eng::Scene& scene);

}  // namespace blitz
