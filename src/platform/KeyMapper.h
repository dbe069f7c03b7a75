#pragma once
// Keys and gamepad buttons played the way fingers play: in a run, each of
// Q, O, A and L presses its point of the screen (press, hold, release, so a
// short press is also a tap gesture); on a screen with controls, arrows, Tab
// and the pad's d-pad or stick move a focus, Enter, Space or pad A tap the
// focused control, Escape or pad B tap the way back. The focus goes only
// where a tap would reach (nothing under a popup or the splash), starts on a
// screen's main action, and a run's end panel takes no key in its first half
// second. What each scene offers comes from the registry (eng::RunControls,
// the control types, the covers), so nothing here knows the modes. No SDL here: the window and the browser share it.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Game.h"
#include "engine/Input.h"
#include "play/FocusRing.h"

namespace plat {

class KeyMapper {
 public:
  // Fingers the keys press with, clear of touches, the mouse and the engine's own.
  static constexpr int kKeyFinger = 100;    // + the key's index in the run's points
  static constexpr int kFocusFinger = 110;  // taps on the focused control
  // A run's panel takes no key for its first half second.
  static constexpr long kSettleFrames = 30;

  // The input the game's next step gets for `raw`: keys and pad buttons turned
  // into the pointer events a finger would give; the keys themselves still reach
  // the scene, and in a run pad buttons reach it as the keys they stand for.
  // While the program's pause overlay is up (`overlayUp`) keys go to it as
  // they are and pad buttons as the menu keys; nothing is pressed in the run.
  eng::FrameInput translate(eng::Game& game, eng::FrameInput raw, bool overlayUp = false);
  // Whether an empty input translates to nothing: no finger lift is due.
  bool holdsNothing() const { return pendingUps_.empty(); }
  // The focus ring over the focused control, in screen space.
  void drawFocus(const eng::Game& game, eng::DrawList& out) const;
  // The focused control, or nullptr.
  const eng::Entity* focused(const eng::Game& game) const;

  // The keys a replay's start carries: run keys held as fingers, pad
  // buttons held as keys, and the lifts of focus taps still to come.
  struct Held {
    std::string key;
    int finger = 0;
    double x = 0, y = 0;
  };
  struct PendingUp {
    long frame;
    eng::PointerEvent ev;
  };
  const std::vector<Held>& held() const { return held_; }
  const std::map<std::string, std::string>& padHeld() const { return padHeld_; }
  const std::vector<PendingUp>& pendingUps() const { return pendingUps_; }
  void resume(std::vector<Held> held, std::map<std::string, std::string> padHeld, std::vector<PendingUp> ups) {
    held_ = std::move(held);
    padHeld_ = std::move(padHeld);
    pendingUps_ = std::move(ups);
  }

 private:
  // A run's key goes down at its point; let go, it lifts there, in whatever scene.
  void pressKey(const eng::RunControls& run, const std::string& key, eng::FrameInput& out);
  void liftKey(const std::string& key, eng::FrameInput& out);
  void padToKeys(const eng::RunControls& run, const std::string& pad, bool down, eng::FrameInput& out) const;
  void moveFocus(eng::Game& game, const std::string& dir);
  void tapFocused(eng::Game& game, eng::FrameInput& out);
  void tapBack(eng::Game& game, eng::FrameInput& out);
  void tapEntity(eng::Game& game, const eng::Entity& e, eng::FrameInput& out);
  // The controls a tap could reach now, in reading order.
  std::vector<eng::Entity*> controls(const eng::Game& game) const;
  bool isControl(const eng::Entity& e, const std::vector<std::string>& names) const;
  // The depth of the frontmost cover up (a popup, the splash); what lies behind it is out of reach.
  double coverDepth(const eng::Game& game) const;
  bool anyLive(const eng::Game& game, const std::vector<std::string>& types) const;
  // Whether any of `all` came up too lately to take a key.
  bool settling(const eng::Game& game, const std::vector<eng::Entity*>& all) const;

  std::vector<Held> held_;
  std::map<std::string, std::string> padHeld_;  // pad button down -> the key it went down as
  std::uint64_t focusId_ = 0;
  std::vector<PendingUp> pendingUps_;
  long sceneInstance_ = -1;
  play::FocusRing ring_;
  const eng::RunControls* run_ = nullptr;
  // Which entity types are of a list of type names, each type looked up by
  // name once (the lists are the registry's and only grow).
  struct TypesIn {
    size_t names = 0;
    std::unordered_map<const eng::TypeInfo*, bool> types;
    // The answers at hand, a slot for each type by its address (a type that
    // shares a slot with another is asked of the map again).
    struct Slot {
      const eng::TypeInfo* type = nullptr;
      bool answer = false;
    };
    std::array<Slot, 128> slots{};
    bool matches(const eng::Entity& e, const std::vector<std::string>& list) {
      const eng::TypeInfo* type = &e.type();
      const Slot& slot = slots[slotOf(type)];
      if (slot.type == type && list.size() == names) return slot.answer;
      return lookUp(e, list);
    }
    bool lookUp(const eng::Entity& e, const std::vector<std::string>& list);
    size_t slotOf(const eng::TypeInfo* type) const {
      return (reinterpret_cast<std::uintptr_t>(type) / sizeof(eng::TypeInfo)) % slots.size();
    }
  };
  mutable TypesIn controls_;
  mutable std::unordered_map<const std::vector<std::string>*, TypesIn> typesIn_;  // for anyLive
};

}  // namespace plat
