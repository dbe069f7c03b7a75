#include "platform/KeyMapper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Types.h"

namespace plat {

namespace {

constexpr long kTapReleaseFrames = 2;  // as a scripted tap

bool isA(const eng::Entity& e, const std::vector<std::string>& names) {
  for (const eng::TypeInfo* t = &e.type(); t; t = t->parent)
    for (const auto& n : names)
      if (n == t->name) return true;
  return false;
}

// "PAD2_A" -> pad 1, button "A"; false for keys of the keyboard.
bool splitPad(const std::string& key, int& pad, std::string& button) {
  if (key.size() < 6 || key.compare(0, 3, "PAD") != 0 || key[4] != '_') return false;
  if (key[3] < '1' || key[3] > '9') return false;
  pad = key[3] - '1';
  button = key.substr(5);
  return true;
}

eng::PointerEvent pointerAt(eng::PointerEvent::Kind kind, int finger, double x, double y) {
  eng::PointerEvent ev;
  ev.kind = kind;
  ev.finger = finger;
  ev.x = x;
  ev.y = y;
  return ev;
}

const char* menuMeaning(const std::string& button) {
  if (button == "UP" || button == "DOWN" || button == "LEFT" || button == "RIGHT") return button.c_str();
  if (button == "A") return "ENTER";
  if (button == "B") return "ESCAPE";
  return nullptr;
}

// On the program's pause overlay a pad is its menu keys, and Start (or B)
// closes it as Escape does.
const char* overlayMeaning(const std::string& button) {
  if (button == "START") return "ESCAPE";
  return menuMeaning(button);
}

}  // namespace

double KeyMapper::coverDepth(const eng::Game& game) const {
  double front = std::numeric_limits<double>::infinity();
  for (const eng::TypeInfo* t : game.registry().covers())
    game.scene().eachOfType(*t, [&front](const eng::Entity& e) {
      if (e.visible) front = std::min(front, e.depth());
    });
  return front;
}

bool KeyMapper::TypesIn::lookUp(const eng::Entity& e, const std::vector<std::string>& list) {
  if (list.size() != names) {
    types.clear();
    slots.fill({});
    names = list.size();
  }
  const eng::TypeInfo* type = &e.type();
  Slot& slot = slots[slotOf(type)];
  if (slot.type == type) return slot.answer;
  auto [it, added] = types.try_emplace(type, false);
  if (added) it->second = isA(e, list);
  slot = {type, it->second};
  return slot.answer;
}

bool KeyMapper::isControl(const eng::Entity& e, const std::vector<std::string>& names) const {
  // Types are few and scenes are walked on every key: each type is looked up by name once.
  return controls_.matches(e, names);
}

std::vector<eng::Entity*> KeyMapper::controls(const eng::Game& game) const {
  std::vector<eng::Entity*> out;
  const auto& names = game.registry().controls();
  if (names.empty()) return out;
  // A finger cannot reach what lies under a popup's veil or the splash.
  const double cover = coverDepth(game);
  game.scene().walk([&](eng::Entity& e) {
    if (!e.visible || e.depth() >= cover || !isControl(e, names)) return true;
    const auto box = e.box();
    if (!box) return true;
    // Only what can be seen: a control scrolled off the screen takes no focus.
    double sx = 0, sy = 0;
    game.scene().sceneToScreen((box->left + box->right) / 2, (box->top + box->bottom) / 2, sx, sy);
    if (sx < 0 || sy < 0 || sx >= eng::kScreenWidth || sy >= eng::kScreenHeight) return true;
    out.push_back(&e);
    return true;
  });
  // Reading order: rows top to bottom, left to right within a row.
  std::stable_sort(out.begin(), out.end(), [](const eng::Entity* a, const eng::Entity* b) {
    const eng::Box ba = *a->box(), bb = *b->box();
    const double ya = (ba.top + ba.bottom) / 2, yb = (bb.top + bb.bottom) / 2;
    if (std::abs(ya - yb) > 40) return ya < yb;
    return (ba.left + ba.right) / 2 < (bb.left + bb.right) / 2;
  });
  return out;
}

const eng::Entity* KeyMapper::focused(const eng::Game& game) const {
  if (focusId_ == 0) return nullptr;
  const eng::Entity* e = game.scene().find(focusId_);
  // Covered by a popup, it is not focused while the popup is up.
  return e && e->alive() && e->visible && e->box() && e->depth() < coverDepth(game) ? e : nullptr;
}

bool KeyMapper::anyLive(const eng::Game& game, const std::vector<std::string>& types) const {
  if (types.empty()) return false;
  // As with the controls: each entity type is looked up by name once for each list of types.
  TypesIn& known = typesIn_[&types];
  bool found = false;
  game.scene().walk([&](const eng::Entity& e) { return !(found = known.matches(e, types)); });
  return found;
}

bool KeyMapper::settling(const eng::Game& game, const std::vector<eng::Entity*>& all) const {
  const long next = game.frame() + 1;
  for (const eng::Entity* e : all)
    if (next - e->bornFrame() <= kSettleFrames) return true;
  return false;
}

void KeyMapper::moveFocus(eng::Game& game, const std::string& dir) {
  const auto all = controls(game);
  if (all.empty()) return;
  const eng::Entity* now = focused(game);
  if (!now) {
    // The first press shows the focus, on the screen's main action if it has one.
    const auto& mains = game.registry().mainControls();
    auto start = std::find_if(all.begin(), all.end(), [&](const eng::Entity* e) { return isA(*e, mains); });
    focusId_ = (start == all.end() ? all.front() : *start)->id();
    return;
  }
  if (dir == "TAB") {
    auto it = std::find(all.begin(), all.end(), now);
    focusId_ = (++it == all.end() ? all.front() : *it)->id();
    return;
  }
  // The nearest control whose centre lies that way, straight lines first.
  const eng::Box from = *now->box();
  const double fx = (from.left + from.right) / 2, fy = (from.top + from.bottom) / 2;
  const double ux = dir == "LEFT" ? -1 : dir == "RIGHT" ? 1 : 0;
  const double uy = dir == "UP" ? -1 : dir == "DOWN" ? 1 : 0;
  const eng::Entity* best = nullptr;
  double bestScore = std::numeric_limits<double>::max();
  for (const eng::Entity* e : all) {
    if (e == now) continue;
    const eng::Box b = *e->box();
    const double dx = (b.left + b.right) / 2 - fx, dy = (b.top + b.bottom) / 2 - fy;
    const double along = dx * ux + dy * uy;
    if (along <= 1) continue;
    const double across = std::abs(dx * uy - dy * ux);
    const double score = along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = e;
    }
  }
  if (best) focusId_ = best->id();
}

void KeyMapper::tapEntity(eng::Game& game, const eng::Entity& e, eng::FrameInput& out) {
  const eng::Box b = *e.box();
  double sx = 0, sy = 0;
  game.scene().sceneToScreen((b.left + b.right) / 2, (b.top + b.bottom) / 2, sx, sy);
  out.pointers.push_back(pointerAt(eng::PointerEvent::Kind::Down, kFocusFinger, sx, sy));
  pendingUps_.push_back({game.frame() + 1 + kTapReleaseFrames, pointerAt(eng::PointerEvent::Kind::Up, kFocusFinger, sx, sy)});
}

void KeyMapper::tapFocused(eng::Game& game, eng::FrameInput& out) {
  const eng::Entity* now = focused(game);
  if (!now) {
    // The only way on from a screen is taken at once; elsewhere the first
    // press shows where the focus is.
    const auto& atOnce = game.registry().firstPressControls();
    for (const eng::Entity* e : controls(game))
      if (isA(*e, atOnce)) {
        focusId_ = e->id();
        return tapEntity(game, *e, out);
      }
    moveFocus(game, "TAB");
    return;
  }
  tapEntity(game, *now, out);
}

void KeyMapper::tapBack(eng::Game& game, eng::FrameInput& out) {
  const auto all = controls(game);
  // The latest registered first: a popup's "no" comes before the way back beneath it.
  const auto& names = game.registry().backControls();
  for (auto name = names.rbegin(); name != names.rend(); ++name)
    for (const eng::Entity* e : all)
      if (isA(*e, {*name})) return tapEntity(game, *e, out);
}

void KeyMapper::pressKey(const eng::RunControls& run, const std::string& key, eng::FrameInput& out) {
  for (size_t i = 0; i < run.points.size(); ++i) {
    const auto& p = run.points[i];
    if (p.key != key) continue;
    const bool alreadyDown =
        std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.key == key; });
    if (alreadyDown) return;
    const int finger = kKeyFinger + static_cast<int>(i);
    held_.push_back({key, finger, p.x, p.y});
    out.pointers.push_back(pointerAt(eng::PointerEvent::Kind::Down, finger, p.x, p.y));
    return;
  }
}

void KeyMapper::liftKey(const std::string& key, eng::FrameInput& out) {
  auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.key == key; });
  if (it == held_.end()) return;
  out.pointers.push_back(pointerAt(eng::PointerEvent::Kind::Up, it->finger, it->x, it->y));
  held_.erase(it);
}

// The face buttons (and shoulders) of a pad are the quarters; in a two-sided
// run the first pad plays the bottom (A, L) and the second the top (Q, O).
void KeyMapper::padToKeys(const eng::RunControls& run, const std::string& pad, bool down,
                          eng::FrameInput& out) const {
  int index = 0;
  std::string button;
  if (!splitPad(pad, index, button)) return;
  const bool left = button == "X" || button == "LB" || button == "LEFT";
  const bool right = button == "B" || button == "RB" || button == "RIGHT";
  // Start pauses every run, from any pad.
  if (button == "START") {
    (down ? out.keys : out.keysUp).push_back("ESCAPE");
    return;
  }
  std::string key;
  if (run.twoSides) {
    if (index > 1 || (!left && !right && button != "A" && button != "Y")) return;
    const bool leftSide = left || button == "A";
    key = index == 0 ? (leftSide ? "A" : "L") : (leftSide ? "Q" : "O");
  } else if (index == 0) {
    if (button == "X" || button == "LB") key = "Q";
    else if (button == "Y" || button == "RB") key = "O";
    else if (button == "A") key = "A";
    else if (button == "B") key = "L";
  }
  if (key.empty()) return;
  (down ? out.keys : out.keysUp).push_back(key);
}

eng::FrameInput KeyMapper::translate(eng::Game& game, eng::FrameInput raw, bool overlayUp) {
  eng::FrameInput out;
  out.pointers = std::move(raw.pointers);
  // A new scene (or a restart) has its run's points looked up once. Keys held
  // meanwhile stay down, as fingers would, until they are let go.
  if (game.sceneInstance() != sceneInstance_) {
    sceneInstance_ = game.sceneInstance();
    run_ = game.registry().runControls(game.sceneName());
  }
  if (raw.keys.empty() && raw.keysUp.empty() && pendingUps_.empty()) return out;
  const long next = game.frame() + 1;
  for (auto it = pendingUps_.begin(); it != pendingUps_.end();) {
    if (it->frame <= next) {
      out.pointers.push_back(it->ev);
      it = pendingUps_.erase(it);
    } else {
      ++it;
    }
  }

  const eng::RunControls* run = run_;
  // Over a run, controls are an end-of-run panel's; pads play the quarters
  // unless one is up. The pause's overlay takes its keys itself.
  const std::vector<eng::Entity*> panel =
      run && !overlayUp && !raw.keys.empty() ? controls(game) : std::vector<eng::Entity*>{};
  const bool panelUp = !panel.empty();
  const bool menuUp = !run || panelUp;
  // A panel takes no key in its first moments: the presses meant for the
  // run's last goats must not leave its summary.
  const bool ignoreDowns = panelUp && settling(game, panel);

  // Pad buttons first become the keys they stand for.
  std::vector<std::string> downs, ups;
  auto sortPad = [&](const std::string& k, bool down) {
    int pad = 0;
    std::string button;
    if (!splitPad(k, pad, button)) {
      if (!down || !ignoreDowns) (down ? downs : ups).push_back(k);
      return;
    }
    if (!down) {
      // Let go as the key it went down as, whatever the scene is now.
      if (auto it = padHeld_.find(k); it != padHeld_.end()) {
        ups.push_back(it->second);
        padHeld_.erase(it);
      }
      return;
    }
    if (ignoreDowns) return;
    if (overlayUp) {
      if (const char* meaning = overlayMeaning(button)) downs.push_back(meaning);
      return;
    }
    if (run && !menuUp) {
      eng::FrameInput keys;
      padToKeys(*run, k, true, keys);
      for (auto& key : keys.keys) {
        downs.push_back(key);
        padHeld_[k] = key;
      }
      return;
    }
    if (const char* meaning = menuMeaning(button)) downs.push_back(std::string("PAD:") + meaning);
  };
  for (const auto& k : raw.keys) sortPad(k, true);
  for (const auto& k : raw.keysUp) sortPad(k, false);

  // Most frames press nothing: the scene is only walked when a key went down.
  const bool spaceIsTheRules = !downs.empty() && anyLive(game, game.registry().spaceKeyOwners());
  for (const auto& k : downs) {
    const bool fromPad = k.rfind("PAD:", 0) == 0;
    const std::string key = fromPad ? k.substr(4) : k;
    if (!fromPad) out.keys.push_back(key);
    // The overlay's keys are its own: nothing is pressed under it.
    if (overlayUp) continue;
    if (run && !run->points.empty()) pressKey(*run, key, out);
    if (run && run->points.empty() && !fromPad && (key == "Q" || key == "O" || key == "A" || key == "L")) continue;
    if (key == "UP" || key == "DOWN" || key == "LEFT" || key == "RIGHT" || key == "TAB") {
      moveFocus(game, key);
    } else if (key == "ENTER" || (key == "SPACE" && !spaceIsTheRules)) {
      tapFocused(game, out);
    } else if (key == "ESCAPE" || key == "BACK") {
      // A phone's or browser's Back is Escape. A dialog that answers them
      // itself gets them as Back; in a run both are the run's own pause
      // (which the run's key sends on), but on its end panel they go back.
      if (anyLive(game, game.registry().backKeyOwners())) {
        if (fromPad) out.keys.push_back("BACK");
      } else if (!run || fromPad || panelUp) {
        tapBack(game, out);
      }
    }
  }
  for (const auto& k : ups) {
    out.keysUp.push_back(k);
    liftKey(k, out);
  }
  return out;
}

void KeyMapper::drawFocus(const eng::Game& game, eng::DrawList& out) const {
  const eng::Entity* e = focused(game);
  if (!e) return;
  const eng::Box b = *e->box();
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  game.scene().sceneToScreen(b.left, b.top, x1, y1);
  game.scene().sceneToScreen(b.right, b.bottom, x2, y2);
  ring_.draw(game, x1, y1, x2, y2, out);
}

}  // namespace plat
