#pragma once
// Turns the system's input events into the game's touches and keys: the
// mouse is finger 0, each real finger gets a small number of its own, and
// nothing that lands on the letterbox bars reaches the game.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace plat {

// The game's name of a key ("A", "F11", "SPACE" ...), or "" for keys it ignores.
std::string keyName(SDL_Keycode key);

class EventInput {
 public:
  // Takes the event if it is a touch, a click or a key; false otherwise.
  bool handle(const SDL_Event& e);
  // A press at a logical screen point, clamped to the screen.
  void pointer(eng::PointerEvent::Kind kind, int finger, double x, double y);
  void key(const std::string& name) { pending_.keys.push_back(name); }
  // What arrived since the last call.
  eng::FrameInput take();

 private:
  eng::FrameInput pending_;
  std::map<SDL_FingerID, int> fingers_;
  bool mouseDown_ = false;
};

}  // namespace plat
