#pragma once
// The run scenes the shared pieces tell apart: the summary panel, the way
// back and the rematch button behave by the scene they stand in.
namespace play {

inline constexpr const char* kBlitzScene = "rm_RevolutionMode_v2";
inline constexpr const char* kVersusScene = "rm_HeadButt";

// The Blitz scene has one camera per stage, stage 1 first.
inline constexpr int kBlitzStageCameras[] = {0, 1, 2};
inline constexpr int blitzStageCamera(double stage) {
  return stage >= 3 ? kBlitzStageCameras[2] : stage == 2 ? kBlitzStageCameras[1] : kBlitzStageCameras[0];
}

}  // namespace play
