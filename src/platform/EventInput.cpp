/*
 * Turns SDL events into the named key presses and pointer events that the engine reads once per
 * frame. handle() sorts an event by type and, directly or through the pad helpers, appends to one
 * shared pending record, which take() hands over and empties. Between events the object remembers
 * what is held or connected: the mouse button, finger and pad numbers, open controllers and the
 * last state of each stick axis. Moves and releases are therefore passed on only for a press that
 * was accepted earlier.
 */
#include "platform/EventInput.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Types.h"

namespace plat {

namespace {

// The few finger numbers the engine keeps for itself (its own taps use 90).
constexpr int kReservedFinger = 90;

}  // namespace

std::string keyName(SDL_Keycode k) {
  // SDL names letter keys by their lower-case code, so the offset from SDLK_a gives the capital:
  // SDLK_c is 2 past it and becomes "C".
  if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
  if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
  if (k >= SDLK_F1 && k <= SDLK_F12) {
    std::string name = "F";
    // SDLK_F5 is 4 past SDLK_F1, so 1 + 4 gives "F5".
    name += std::to_string(1 + (k - SDLK_F1));
    return name;
  }
  switch (k) {
    case SDLK_SPACE: return "SPACE";
    case SDLK_ESCAPE: return "ESCAPE";
    case SDLK_RETURN: return "ENTER";
    case SDLK_BACKSPACE: return "BACKSPACE";
    case SDLK_TAB: return "TAB";
    case SDLK_LEFT: return "LEFT";
    case SDLK_RIGHT: return "RIGHT";
    case SDLK_UP: return "UP";
    case SDLK_DOWN: return "DOWN";
    case SDLK_AC_BACK: return "BACK";
    // The empty name makes handle() drop the key while still counting the event as taken.
    default: return "";
  }
}

const char* padButtonName(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return "A";
    case SDL_CONTROLLER_BUTTON_B: return "B";
    case SDL_CONTROLLER_BUTTON_X: return "X";
    case SDL_CONTROLLER_BUTTON_Y: return "Y";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LB";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RB";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "UP";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "DOWN";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "LEFT";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "RIGHT";
    case SDL_CONTROLLER_BUTTON_START: return "START";
    case SDL_CONTROLLER_BUTTON_BACK: return "BACK";
    default: return nullptr;
  }
}

EventInput::~EventInput() { closePads(); }

void EventInput::closePads() {
  for (auto& [id, pad] : open_)
    if (pad) SDL_GameControllerClose(pad);
  // Emptying the map lets the destructor call this again after an explicit call without closing a
  // pad twice.
  open_.clear();
}

// Gives a known pad its old number and a new one the lowest number not in use. With pads 0 and 1
// connected, removing pad 0 means the next arrival becomes 0 again.
int EventInput::padNumber(SDL_JoystickID id) {
  if (auto it = pads_.find(id); it != pads_.end()) return it->second;
  int n = 0;
  for (bool taken = true; taken;) {
    taken = false;
    for (const auto& [other, number] : pads_) taken = taken || number == n;
    if (taken) ++n;
  }
  pads_[id] = n;
  return n;
}

void EventInput::padButton(SDL_JoystickID id, const char* button, bool down) {
  // Names count from 1 while numbers count from 0, so button A on pad number 0 is "PAD1_A".
  std::string name = "PAD" + std::to_string(padNumber(id) + 1) + "_" + button;
  if (down) {
    key(name);
  } else {
    keyUp(name);
  }
}

// The stick acts as the d-pad: a push past half way presses, back under a
// quarter lets go, so a resting stick never chatters.
void EventInput::padAxis(const SDL_ControllerAxisEvent& a) {
  if (a.axis != SDL_CONTROLLER_AXIS_LEFTX && a.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  const bool horizontal = a.axis == SDL_CONTROLLER_AXIS_LEFTX;
  // A first motion on an axis creates its entry as 0, the resting state. The reference lets the
  // last line of the method store the new state.
  int& was = stick_[{a.which, a.axis}];
  // Starting from the old state is what makes the band between the two thresholds hold: 12000
  // stays pressed after a full push, but stays at rest when coming from the centre.
  int now = was;
  if (a.value > 16384) now = 1;
  else if (a.value < -16384) now = -1;
  else if (std::abs(static_cast<int>(a.value)) < 8192) now = 0;
  if (now == was) return;
  const char* minus = horizontal ? "LEFT" : "UP";
  const char* plus = horizontal ? "RIGHT" : "DOWN";
  // The old direction is released before the new one is pressed, so a stick thrown from left to
  // right in one event sends LEFT up and then RIGHT down.
  if (was != 0) padButton(a.which, was < 0 ? minus : plus, false);
  if (now != 0) padButton(a.which, now < 0 ? minus : plus, true);
  was = now;
}

void EventInput::pointer(eng::PointerEvent::Kind kind, int finger, double x, double y) {
  eng::PointerEvent ev;
  ev.kind = kind;
  ev.finger = finger;
  // The largest position is one less than the screen size, so a drag that leaves the picture is
  // reported at its edge pixel.
  ev.x = std::clamp(x, 0.0, static_cast<double>(eng::kScreenWidth - 1));
  ev.y = std::clamp(y, 0.0, static_cast<double>(eng::kScreenHeight - 1));
  pending_.pointers.push_back(ev);
}

eng::FrameInput EventInput::take() {
  eng::FrameInput out;
  // Swapping with a fresh record leaves the pending one empty, so an event is delivered in one
  // frame only.
  out.swap(pending_);
  return out;
}

bool EventInput::handle(const SDL_Event& e) {
  using Kind = eng::PointerEvent::Kind;
  const double W = eng::kScreenWidth, H = eng::kScreenHeight;
  switch (e.type) {
    case SDL_KEYDOWN: {
      // Auto-repeat of a held key is swallowed, so a hold gives one press until the key is let go.
      if (e.key.repeat) return true;
      std::string name = keyName(e.key.keysym.sym);
      if (!name.empty()) key(name);
      return true;
    }
    case SDL_KEYUP: {
      std::string name = keyName(e.key.keysym.sym);
      if (!name.empty()) keyUp(name);
      return true;
    }
    // Pads plugged in while the game runs are opened at once.
    case SDL_CONTROLLERDEVICEADDED:
      // For an added pad, SDL's `which` is a device index; for removal, buttons and axes it is the
      // instance id. The id is therefore asked from the opened pad before it is used as a key.
      if (SDL_IsGameController(e.cdevice.which)) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
          const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
          // SDL counts opens of the same controller, so a second arrival event for an open pad
          // must give back its extra open.
          if (open_.count(id)) {
            SDL_GameControllerClose(pad);
          } else {
            open_[id] = pad;
            // Called for its side effect: the number is taken on arrival, not at the first button
            // press.
            padNumber(id);
          }
        }
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      const SDL_JoystickID id = e.cdevice.which;
      if (auto it = open_.find(id); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      // Frees the number for the next pad that arrives.
      pads_.erase(id);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* b = padButtonName(e.cbutton.button))
        padButton(e.cbutton.which, b, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION: padAxis(e.caxis); return true;
    // The mouse is finger 0; positions arrive in the logical screen already.
    case SDL_MOUSEBUTTONDOWN:
      // SDL also sends mouse events made from touches. They are ignored here because the finger
      // events below already report the same touch.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      if (e.button.x < 0 || e.button.y < 0 || e.button.x >= W || e.button.y >= H) return true;  // on the bars
      mouseDown_ = true;
      pointer(Kind::Down, 0, e.button.x, e.button.y);
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
      pointer(Kind::Move, 0, e.motion.x, e.motion.y);
      return true;
    case SDL_MOUSEBUTTONUP:
      // A release is accepted even off the picture, or the game would believe the button is still
      // held; pointer() clamps its position.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return true;
      mouseDown_ = false;
      pointer(Kind::Up, 0, e.button.x, e.button.y);
      return true;
    // Fingers are normalised to the letterboxed picture; outside 0..1 is on the bars.
    case SDL_FINGERDOWN: {
      const auto& t = e.tfinger;
      if (t.x < 0 || t.y < 0 || t.x >= 1 || t.y >= 1 || fingers_.count(t.fingerId)) return true;
      // Numbers start at 1 because 0 is the mouse. The loop takes the lowest one that is neither
      // held by another finger nor reserved, so after 89 it would go on to 91.
      int id = 1;
      for (bool taken = true; taken;) {
        taken = id == kReservedFinger;
        for (const auto& [sdlId, ours] : fingers_) taken = taken || ours == id;
        if (taken) ++id;
      }
      fingers_[t.fingerId] = id;
      pointer(Kind::Down, id, t.x * W, t.y * H);
      return true;
    }
    case SDL_FINGERMOTION: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it != fingers_.end()) pointer(Kind::Move, it->second, e.tfinger.x * W, e.tfinger.y * H);
      return true;
    }
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      // A finger that went down on the bars was never given a number, so its release is dropped
      // too.
      if (it == fingers_.end()) return true;
      pointer(Kind::Up, it->second, e.tfinger.x * W, e.tfinger.y * H);
      // Erased only after the Up event has used the number, which the next finger may then
      // receive.
      fingers_.erase(it);
      return true;
    }
    default: return false;
  }
}

}  // namespace plat
