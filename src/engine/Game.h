#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/KeyControls.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"

namespace eng {

// How a scene is made: its layouts place layers, cameras and entities; its
// creation steps run after every placed entity's create callback. Several
// modules may add to one scene.
struct SceneDef {
  std::string name;
  std::vector<std::function<void(Scene&)>> layouts;
  std::vector<std::function<void(Scene&)>> creationSteps;
};

// Injects input for the built-in player; called once a frame before input.
// `option` is what followed --autoplay= on the command line ("" for plain --autoplay).
class Game;
using Autoplayer = std::function<void(Game&, const std::string& option)>;

class Registry {
 public:
  SceneDef& scene(const std::string& name) {
    SceneDef& d = scenes_[name];
    d.name = name;
    return d;
  }
  const SceneDef* findScene(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second;
  }
  template <class T>
  void addType() {
    factories_[T::TypeName] = [] {
      std::unique_ptr<Entity> e(new T());
      e->own_ = callbacks::ownedBy<T>();
      return e;
    };
  }
  std::unique_ptr<Entity> make(const std::string& type) const {
    auto it = factories_.find(type);
    return it == factories_.end() ? nullptr : it->second();
  }
  void setAutoplayer(const std::string& scene, Autoplayer a) { autoplayers_[scene] = std::move(a); }
  const Autoplayer* autoplayer(const std::string& scene) const {
    auto it = autoplayers_.find(scene);
    return it == autoplayers_.end() ? nullptr : &it->second;
  }

  // Keys and pads: a run's key points; the entity types that are menu
  // controls (focus moves between them) and those that go back.
  void setRunControls(const std::string& scene, RunControls c) { runControls_[scene] = std::move(c); }
  const RunControls* runControls(const std::string& scene) const {
    auto it = runControls_.find(scene);
    return it == runControls_.end() ? nullptr : &it->second;
  }
  void addControl(const std::string& typeName) { addOnce(controls_, typeName); }
  // Escape taps the live one added last (see KeyMapper::tapBack).
  void addBackControl(const std::string& typeName) {
    addControl(typeName);
    addOnce(backControls_, typeName);
  }
  // Types that read the space key themselves by their rules; while one is
  // live, space is left to it and does not tap the focused control.
  void addSpaceKeyOwner(const std::string& typeName) { addOnce(spaceOwners_, typeName); }
  const std::vector<std::string>& spaceKeyOwners() const { return spaceOwners_; }
  // Types that answer Escape and Back themselves (a dialog that Back cancels):
  // while one is live, a back gesture reaches it as the BACK key and taps no way back.
  void addBackKeyOwner(const std::string& typeName) { addOnce(backOwners_, typeName); }
  const std::vector<std::string>& backKeyOwners() const { return backOwners_; }
  // The control a screen's focus starts on, where it has one (a panel's main action).
  void addMainControl(const std::string& typeName) { addOnce(mainControls_, typeName); }
  const std::vector<std::string>& mainControls() const { return mainControls_; }
  // A control that the first Enter taps at once instead of only showing the
  // focus: the only way on from its screen (the title sign).
  void addFirstPressControl(const std::string& typeName) { addOnce(firstPressControls_, typeName); }
  const std::vector<std::string>& firstPressControls() const { return firstPressControls_; }
  // Types that take every touch while they are up (a popup and its veil, the
  // title splash): the controls drawn behind one cannot be reached.
  template <class T>
  void addCover() {
    for (const TypeInfo* t : covers_)
      if (t == &T::staticType()) return;
    covers_.push_back(&T::staticType());
  }
  const std::vector<const TypeInfo*>& covers() const { return covers_; }
  const std::vector<std::string>& controls() const { return controls_; }
  const std::vector<std::string>& backControls() const { return backControls_; }

 private:
  static void addOnce(std::vector<std::string>& list, const std::string& name) {
    for (const auto& n : list)
      if (n == name) return;
    list.push_back(name);
  }
  std::map<std::string, SceneDef> scenes_;
  std::map<std::string, std::function<std::unique_ptr<Entity>()>> factories_;
  std::map<std::string, Autoplayer> autoplayers_;
  std::map<std::string, RunControls> runControls_;
  std::vector<std::string> controls_;
  std::vector<std::string> backControls_;
  std::vector<std::string> spaceOwners_;
  std::vector<std::string> backOwners_;
  std::vector<std::string> mainControls_;
  std::vector<std::string> firstPressControls_;
  std::vector<const TypeInfo*> covers_;
};

// The runtime: owns the current scene and runs the frame loop.
class Game {
 public:
  Game(const SpriteLibrary& sprites, const SoundLibrary& sounds, std::uint64_t seed = 1);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Registry& registry() { return registry_; }
  const Registry& registry() const { return registry_; }
  const SpriteLibrary& sprites() const { return sprites_; }
  SoundModel& sound() { return sound_; }
  const SoundModel& sound() const { return sound_; }
  Random& random() { return random_; }
  const Random& random() const { return random_; }
  DrawList& drawList() { return draw_; }
  // Off for a game nobody sees: the draw list keeps nothing and the draw
  // callbacks are skipped but for what they change in the game
  // (Entity::onDrawEffects), which runs as the draws would.
  void setDrawing(bool on) { draw_.discard(!on); }
  const DrawList& drawList() const { return draw_; }

  void setTextMetrics(const TextMetrics* m) { metrics_ = m ? m : &approx_; }
  const TextMetrics& textMetrics() const { return *metrics_; }

  // Shared objects that entities reach through their game (GlobalState, the
  // platform's services ...). Owned by the caller; one per type.
  template <class T>
  void provide(T& obj) {
    for (auto& [type, ptr] : services_)
      if (type == typeid(T)) {
        ptr = &obj;
        return;
      }
    services_.emplace_back(std::type_index(typeid(T)), &obj);
  }
  template <class T>
  T& service() const {
    if (T* s = tryService<T>()) return *s;
    throw std::out_of_range(std::string("no service ") + typeid(T).name());
  }
  // A handful of services: a short list is quicker to search than hashing the type's name.
  template <class T>
  T* tryService() const {
    for (const auto& [type, ptr] : services_)
      if (type == typeid(T)) return static_cast<T*>(ptr);
    return nullptr;
  }

  // Enter the first scene at once (no frame runs).
  void start(const std::string& scene);
  // Told of every scene entry (and restart) before the scene is built: what
  // a replay needs to build the same scene is all still there.
  using EnterHook = std::function<void(const std::string& scene)>;
  void setEnterHook(EnterHook hook) { enterHook_ = std::move(hook); }
  // Asked for during a frame; takes effect after that frame's draw.
  void gotoScene(const std::string& scene);
  void restartScene();
  bool sceneChangePending() const { return !pendingScene_.empty(); }

  Scene& scene() { return *scene_; }
  const Scene& scene() const { return *scene_; }
  const std::string& sceneName() const { return scene_->name(); }

  // Counts scene entries and restarts: a new number means a new scene instance.
  long sceneInstance() const { return sceneInstance_; }

  // Run one frame with this frame's raw input.
  void step(const FrameInput& input = {});
  // Frames run so far; the frame being run counts from 1.
  long frame() const { return frame_; }

  // Frames presented in the last real second (60 until measured; always 60 headless).
  double measuredFps() const { return measuredFps_; }
  void setMeasuredFps(double fps) { measuredFps_ = fps > 0 ? fps : kTargetFps; }
  double targetFps() const { return kTargetFps; }

  // Built-in player and scheduled input.
  void enableAutoplay(const std::string& option) {
    autoplay_ = true;
    autoplayOption_ = option;
  }
  bool autoplay() const { return autoplay_; }
  const std::string& autoplayOption() const { return autoplayOption_; }
  // Queue a pointer event for a later frame's input step (frame numbers as frame()).
  void schedule(long atFrame, PointerEvent ev);
  void scheduleKey(long atFrame, const std::string& key);
  // Where the built-in player's taps go: the game's own input unless other
  // hands are given (a test plays through keys or pads with them).
  using TapHands = std::function<void(double sx, double sy, int finger, int holdFrames)>;
  void setTapHands(TapHands hands) { tapHands_ = std::move(hands); }
  // Press now (in the coming frame) and release `holdFrames` later, in logical screen coordinates.
  void tapScreen(double sx, double sy, int finger = 90, int holdFrames = 2);
  // The same at a scene point seen through the shown camera.
  void tapScene(double x, double y, int finger = 90, int holdFrames = 2);

  std::uint64_t nextId() { return ++lastId_; }
  std::uint64_t nextOrder() { return ++lastOrder_; }

  // The counters a replay's start carries, as they stand between two frames.
  struct Counters {
    long frame = 0;
    long sceneInstance = 0;
    std::uint64_t lastId = 0;
    std::uint64_t lastOrder = 0;
  };
  Counters counters() const { return {frame_, sceneInstance_, lastId_, lastOrder_}; }
  void setCounters(const Counters& c) {
    frame_ = c.frame;
    sceneInstance_ = c.sceneInstance;
    lastId_ = c.lastId;
    lastOrder_ = c.lastOrder;
  }
  // Input queued for later frames (the built-in player's taps).
  const std::multimap<long, PointerEvent>& scheduledPointers() const { return scheduled_; }
  const std::multimap<long, std::string>& scheduledKeys() const { return scheduledKeys_; }
  void setScheduled(std::multimap<long, PointerEvent> pointers, std::multimap<long, std::string> keys) {
    scheduled_ = std::move(pointers);
    scheduledKeys_ = std::move(keys);
  }

  // Fingers down right now (screen coordinates), for hold events.
  struct Finger {
    double downX = 0, downY = 0;
    double x = 0, y = 0;
    long downFrame = 0;
    long downScene = 0;  // which scene instance the finger went down in
  };
  const std::map<int, Finger>& fingers() const { return fingers_; }
  void setFingers(std::map<int, Finger> fingers) { fingers_ = std::move(fingers); }

 private:
  void enterScene(const std::string& name);
  void dispatchInput(const FrameInput& input);
  void dispatchPointer(const PointerEvent& ev);
  Touch toTouch(int finger, double sx, double sy) const;

  const SpriteLibrary& sprites_;
  SoundModel sound_;
  Random random_;
  Registry registry_;
  DrawList draw_;
  ApproxTextMetrics approx_;
  const TextMetrics* metrics_;
  std::vector<std::pair<std::type_index, void*>> services_;
  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
  long frame_ = 0;
  long sceneInstance_ = 0;  // counts scene entries and restarts
  double measuredFps_ = kTargetFps;
  std::uint64_t lastId_ = 0;
  std::uint64_t lastOrder_ = 0;
  bool inStep_ = false;
  bool autoplay_ = false;
  std::string autoplayOption_;
  TapHands tapHands_;
  std::multimap<long, PointerEvent> scheduled_;
  std::multimap<long, std::string> scheduledKeys_;
  std::map<int, Finger> fingers_;
  EnterHook enterHook_;
};

template <class T>
T* Handle<T>::get() const {
  if (!game_ || id_ == 0) return nullptr;
  Entity* e = game_->scene().find(id_);
  if (!e || !e->alive()) return nullptr;
  return e->template as<T>();
}

}  // namespace eng
