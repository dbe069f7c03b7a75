#include "platform/EventInput.h"

#include <algorithm>

#include "engine/Types.h"

namespace plat {

namespace {

// The few finger numbers the engine keeps for itself (its own taps use 90).
constexpr int kReservedFinger = 90;

}  // namespace

std::string keyName(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
  if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
  if (k >= SDLK_F1 && k <= SDLK_F12) {
    std::string name = "F";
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
    default: return "";
  }
}

void EventInput::pointer(eng::PointerEvent::Kind kind, int finger, double x, double y) {
  eng::PointerEvent ev;
  ev.kind = kind;
  ev.finger = finger;
  ev.x = std::clamp(x, 0.0, static_cast<double>(eng::kScreenWidth - 1));
  ev.y = std::clamp(y, 0.0, static_cast<double>(eng::kScreenHeight - 1));
  pending_.pointers.push_back(ev);
}

eng::FrameInput EventInput::take() {
  eng::FrameInput out;
  out.swap(pending_);
  return out;
}

bool EventInput::handle(const SDL_Event& e) {
  using Kind = eng::PointerEvent::Kind;
  const double W = eng::kScreenWidth, H = eng::kScreenHeight;
  switch (e.type) {
    case SDL_KEYDOWN: {
      if (e.key.repeat) return true;
      std::string name = keyName(e.key.keysym.sym);
      if (!name.empty()) key(name);
      return true;
    }
    // The mouse is finger 0; positions arrive in the logical screen already.
    case SDL_MOUSEBUTTONDOWN:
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
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return true;
      mouseDown_ = false;
      pointer(Kind::Up, 0, e.button.x, e.button.y);
      return true;
    // Fingers are normalised to the letterboxed picture; outside 0..1 is on the bars.
    case SDL_FINGERDOWN: {
      const auto& t = e.tfinger;
      if (t.x < 0 || t.y < 0 || t.x >= 1 || t.y >= 1 || fingers_.count(t.fingerId)) return true;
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
      if (it == fingers_.end()) return true;
      pointer(Kind::Up, it->second, e.tfinger.x * W, e.tfinger.y * H);
      fingers_.erase(it);
      return true;
    }
    default: return false;
  }
}

}  // namespace plat
