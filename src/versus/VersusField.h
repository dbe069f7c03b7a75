#pragma once
// The shape of the Versus screen: player 1 plays the top row upside down,
// player 2 the bottom row; the line y = 360 splits the screen between them.
namespace versus {

inline constexpr double kMiddleLine = 360;
inline bool inBottomHalf(double y) { return y > kMiddleLine; }
inline bool inTopHalf(double y) { return y < kMiddleLine; }

// Tracks: 56 units deep; the bottom one's surface at 624, the top one's
// underside at 104.
inline constexpr double kBottomTrackY = 624;
inline constexpr double kTopTrackY = 48;
inline constexpr double kTrackDepth = 56;
inline constexpr double kTopTrackUnderside = kTopTrackY + kTrackDepth;
inline constexpr double kTrackPieceWidth = 128;
// The top row is the bottom row turned round: a bottom piece enters at 1280
// and joins on 120 later, so its right end never shows a gap. The top pieces
// enter at -100, so their pictures hang this far left of their x to keep the
// left end closed the same way.
inline constexpr double kTopRowPictureShift = 28;

// Track pieces and the hazards lying on them move together, left below the
// middle line and right above it, and go once they have left the screen.
inline constexpr double kTrackLeavesLeftX = -128;
inline constexpr double kTrackLeavesRightX = 1408;
// Moves x one frame along with its track; false once it has left the screen.
inline bool moveWithTrack(double& x, bool rightwards, double speed) {
  if (rightwards) {
    x += speed;
    return x <= kTrackLeavesRightX;
  }
  x -= speed;
  return x >= kTrackLeavesLeftX;
}

// Goats stand with their feet on their track, one in each quarter.
inline constexpr double kLeftGoatX = 320;
inline constexpr double kRightGoatX = 960;

// Bee lanes, two in each half, within reach of a goat at the far point of its
// jump and clear of a goat on its track.
inline constexpr double kTopLanes[] = {250, 295};
inline constexpr double kBottomLanes[] = {425, 470};
// A lane moves to where its bee was knocked; it stays within reach.
inline constexpr double kTopLaneHighest = 235;
inline constexpr double kTopLaneLowest = 310;
inline constexpr double kBottomLaneHighest = 410;
inline constexpr double kBottomLaneLowest = 485;

// Layers of the Versus scene.
inline constexpr const char* kLayerGround = "GroundAndControlers";
inline constexpr const char* kLayerGoats = "Goat";
inline constexpr const char* kLayerInstances = "Instances";
inline constexpr const char* kLayerTempUI = "TempUI";
inline constexpr const char* kLayerUI = "UI";
inline constexpr double kHazardDepth = 380;

inline constexpr const char* kSceneName = "rm_HeadButt";

}  // namespace versus
