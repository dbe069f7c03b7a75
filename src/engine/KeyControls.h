#pragma once
// What a scene tells the keyboard and gamepad side of the program, so that
// keys and pads can play it the way fingers do without the program knowing
// the modes.
#include <string>
#include <vector>

namespace eng {

// A run: where each of its keys presses the screen as a finger would.
struct RunControls {
  struct Point {
    std::string key;  // "Q", "O", "A", "L"
    double x = 0, y = 0;  // logical screen coordinates
  };
  std::string name;  // the run's name ("Blitz" ...), for the file of its last inputs
  // Empty: the run reads its keys itself, and pad buttons arrive as those keys.
  std::vector<Point> points;
  // A second pad plays the top side (Q and O); the first plays the bottom (A and L).
  bool twoSides = false;
};

// The four quarters of the screen, each pressed at its centre.
inline std::vector<RunControls::Point> quarterPoints() {
  return {{"Q", 320, 180}, {"O", 960, 180}, {"A", 320, 540}, {"L", 960, 540}};
}

}  // namespace eng
