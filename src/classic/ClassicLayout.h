#pragma once
// Where things stand in the two Classic scenes.

namespace classic {

// The play area: 800 x 480, two rows, each split into two windows.
inline constexpr double kAreaWidth = 800;
inline constexpr double kAreaHeight = 480;
inline constexpr double kColumnSplit = 400;
inline constexpr double kRowSplit = 240;

// Ground lines of the two rows; a goat's y is where its hooves are.
inline constexpr double kTopGround = 209;
inline constexpr double kBottomGround = 444;

// The goats never move sideways; one per window.
inline constexpr double kLeftGoatX = 120;
inline constexpr double kRightGoatX = 520;

// Ground pieces are 100 wide and, as the controller lays them, follow each
// other every 85 units; the pieces laid before the start keep that rhythm.
inline constexpr double kLandWidth = 100;
inline constexpr double kLandPitch = 85;
// Where the controller lays each new piece, just inside the right edge.
inline constexpr double kNewLandX = 785;

// The legacy title screen runs on the full 1280 x 720 screen.
inline constexpr double kMenuGround = 695;

// Layers, back to front. The goats stand behind the ground so that a goat
// sinking into a hole disappears in it.
namespace layer {
inline constexpr const char* Background = "Background";
inline constexpr const char* Clouds = "Clouds";
inline constexpr const char* FarScenery = "FarScenery";
inline constexpr const char* Scenery = "Scenery";
inline constexpr const char* Score = "Score";
inline constexpr const char* Goats = "Goats";
inline constexpr const char* Ground = "Ground";
inline constexpr const char* Holes = "Holes";
inline constexpr const char* Feet = "Feet";
inline constexpr const char* Bonus = "Bonus";
inline constexpr const char* Frame = "Frame";
inline constexpr const char* Zones = "Zones";
inline constexpr const char* Title = "Title";
inline constexpr const char* Walker = "Walker";
}  // namespace layer

inline constexpr double kBackgroundDepth = 100;
inline constexpr double kCloudsDepth = 80;
inline constexpr double kFarSceneryDepth = 65;  // mountains behind the pyramids
inline constexpr double kSceneryDepth = 60;
// The score is written on the sky of the top-right window; the goat there
// jumps in front of it rather than behind it.
inline constexpr double kScoreDepth = 55;
inline constexpr double kGoatsDepth = 50;
inline constexpr double kGroundDepth = 40;
inline constexpr double kHolesDepth = 35;
inline constexpr double kFeetDepth = 30;
inline constexpr double kBonusDepth = 20;
inline constexpr double kFrameDepth = 12;
inline constexpr double kZonesDepth = 10;
// The legacy screen's walking goat stands in front of its ground.
inline constexpr double kWalkerDepth = 30;
inline constexpr double kTitleDepth = 0;

}  // namespace classic
