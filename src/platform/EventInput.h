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
// The game's name of a pad button ("A", "B", "X", "Y", "LB", "RB", "UP" ...), or nullptr.
const char* padButtonName(Uint8 button);

class EventInput {
 public:
  EventInput() = default;
  ~EventInput();
  EventInput(const EventInput&) = delete;
  EventInput& operator=(const EventInput&) = delete;
  // Takes the event if it is a touch, a click or a key; false otherwise.
  bool handle(const SDL_Event& e);
  // A press at a logical screen point, clamped to the screen.
  void pointer(eng::PointerEvent::Kind kind, int finger, double x, double y);
  void key(const std::string& name) { pending_.keys.push_back(name); }
  void keyUp(const std::string& name) { pending_.keysUp.push_back(name); }
  // Lets go of every open pad (before SDL shuts down).
  void closePads();
  // What arrived since the last call.
  eng::FrameInput take();

 private:
  eng::FrameInput pending_;
  // Game controllers: SDL's instance id to the pad's number (0 the first),
  // numbers handed out in the order pads arrive and reused once free.
  int padNumber(SDL_JoystickID id);
  void padButton(SDL_JoystickID id, const char* button, bool down);
  void padAxis(const SDL_ControllerAxisEvent& a);

  std::map<SDL_FingerID, int> fingers_;
  bool mouseDown_ = false;
  std::map<SDL_JoystickID, int> pads_;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::map<std::pair<SDL_JoystickID, int>, int> stick_;  // (pad, axis) -> -1, 0, +1
};

}  // namespace plat
