#pragma once
#include <string>
#include <vector>

namespace eng {

// Raw input of one frame, in logical screen coordinates (1280 x 720).
struct PointerEvent {
  enum class Kind { Down, Up, Move };
  Kind kind = Kind::Down;
  int finger = 0;  // the mouse is finger 0; touch fingers get their own ids
  double x = 0, y = 0;
};

struct FrameInput {
  std::vector<PointerEvent> pointers;
  std::vector<std::string> keys;  // keys pressed this frame: "Q", "SPACE", "ESCAPE", "F11" ...
  // Keys let go this frame. Pad buttons are keys too ("PAD1_A", "PAD2_UP" ...).
  std::vector<std::string> keysUp;
  void swap(FrameInput& o) {
    pointers.swap(o.pointers);
    keys.swap(o.keys);
    keysUp.swap(o.keysUp);
  }
};

// What an input callback receives: the touch in scene coordinates (through
// the shown camera) and where it is on the logical screen.
struct Touch {
  int finger = 0;
  double x = 0, y = 0;
  double screenX = 0, screenY = 0;
};

// A tap gesture: released within this time and distance of where it went down.
inline constexpr double kTapMaxSeconds = 0.25;
inline constexpr double kTapMaxDistance = 20;

}  // namespace eng
