#include "engine/Game.h"

#include <cmath>

namespace eng {

Game::Game(const SpriteLibrary& sprites, const SoundLibrary& sounds, std::uint64_t seed)
    : sprites_(sprites), sound_(&sounds), random_(seed), metrics_(&approx_) {
  scene_ = std::make_unique<Scene>(*this, "");
}

Game::~Game() = default;

void Game::start(const std::string& scene) {
  pendingScene_.clear();
  enterScene(scene);
}

void Game::gotoScene(const std::string& scene) { pendingScene_ = scene; }

void Game::restartScene() { pendingScene_ = scene_->name(); }

void Game::enterScene(const std::string& name) {
  if (enterHook_) enterHook_(name);
  std::vector<std::unique_ptr<Entity>> keep;
  if (scene_) keep = scene_->releasePersistent();
  // The old scene's entities go first, so nothing of it is seen by the new one.
  scene_.reset();
  scene_ = std::make_unique<Scene>(*this, name);
  ++sceneInstance_;
  Scene& s = *scene_;
  const SceneDef* def = registry_.findScene(name);
  s.building_ = true;
  if (def)
    for (const auto& layout : def->layouts) layout(s);
  for (auto it = keep.rbegin(); it != keep.rend(); ++it) s.takePersistent(std::move(*it));
  s.finishBuilding();
  if (def)
    for (const auto& stepFn : def->creationSteps) stepFn(s);
}

void Game::schedule(long atFrame, PointerEvent ev) { scheduled_.emplace(atFrame, ev); }

void Game::scheduleKey(long atFrame, const std::string& key) { scheduledKeys_.emplace(atFrame, key); }

void Game::tapScreen(double sx, double sy, int finger, int holdFrames) {
  if (tapHands_) return tapHands_(sx, sy, finger, holdFrames);
  // Inside a frame (a built-in player) the press belongs to this frame's input step.
  const long at = inStep_ ? frame_ : frame_ + 1;
  schedule(at, {PointerEvent::Kind::Down, finger, sx, sy});
  schedule(at + std::max(holdFrames, 0), {PointerEvent::Kind::Up, finger, sx, sy});
}

void Game::tapScene(double x, double y, int finger, int holdFrames) {
  double sx = 0, sy = 0;
  scene_->sceneToScreen(x, y, sx, sy);
  tapScreen(sx, sy, finger, holdFrames);
}

Touch Game::toTouch(int finger, double sx, double sy) const {
  Touch t;
  t.finger = finger;
  t.screenX = sx;
  t.screenY = sy;
  scene_->screenToScene(sx, sy, t.x, t.y);
  return t;
}

void Game::dispatchPointer(const PointerEvent& ev) {
  Scene& s = *scene_;
  if (ev.kind == PointerEvent::Kind::Move) {
    auto it = fingers_.find(ev.finger);
    if (it != fingers_.end()) {
      it->second.x = ev.x;
      it->second.y = ev.y;
    }
    return;
  }
  const Touch t = toTouch(ev.finger, ev.x, ev.y);
  // Every round reaches the entities there as the event arrives, in
  // creation order: ones made meanwhile join the list's end and are left out.
  auto& list = s.entities_;
  const size_t n = list.size();
  auto everyone = [&](auto f) {
    for (size_t i = 0; i < n; ++i)
      if (Entity* e = list[i].get(); e && e->alive()) f(*e);
  };
  if (ev.kind == PointerEvent::Kind::Down) {
    fingers_[ev.finger] = Finger{ev.x, ev.y, ev.x, ev.y, frame_, sceneInstance_};
    everyone([&](Entity& e) {
      if (e.has(callbacks::Press) && e.containsPoint(t.x, t.y)) e.onPress(t);
    });
    everyone([&](Entity& e) {
      if (e.has(callbacks::GlobalPress)) e.onGlobalPress(t);
    });
    return;
  }
  // Up
  auto it = fingers_.find(ev.finger);
  bool isTap = false;
  if (it != fingers_.end()) {
    const double dx = ev.x - it->second.downX;
    const double dy = ev.y - it->second.downY;
    const long frames = frame_ - it->second.downFrame;
    // A touch that went down in a scene now gone is no gesture in this one:
    // its release still arrives, but it taps nothing.
    isTap = it->second.downScene == sceneInstance_ && frames <= std::lround(kTapMaxSeconds * kTargetFps) &&
            std::sqrt(dx * dx + dy * dy) <= kTapMaxDistance;
    fingers_.erase(it);
  }
  everyone([&](Entity& e) {
    if (e.has(callbacks::Release) && e.containsPoint(t.x, t.y)) e.onRelease(t);
  });
  everyone([&](Entity& e) {
    if (e.has(callbacks::GlobalRelease)) e.onGlobalRelease(t);
  });
  if (isTap)
    everyone([&](Entity& e) {
      if (e.has(callbacks::Tap) && e.containsPoint(t.x, t.y)) e.onTap(t);
    });
}

void Game::dispatchInput(const FrameInput& input) {
  for (const auto& ev : input.pointers) dispatchPointer(ev);
  // A finger resting on the screen (also the one that went down this frame).
  // Each round reaches the entities there as it begins, in creation order:
  // ones made meanwhile join the list's end and are left out.
  auto& list = scene_->entities_;
  for (const auto& [finger, f] : fingers_) {
    const Touch t = toTouch(finger, f.x, f.y);
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
      if (Entity* e = list[i].get(); e && e->alive() && e->has(callbacks::Hold) && e->containsPoint(t.x, t.y))
        e->onHold(t);
    for (size_t i = 0; i < n; ++i)
      if (Entity* e = list[i].get(); e && e->alive() && e->has(callbacks::GlobalHold)) e->onGlobalHold(t);
  }
  for (const auto& key : input.keys) {
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
      if (Entity* e = list[i].get(); e && e->alive() && e->has(callbacks::Key)) e->onKey(key);
  }
}

void Game::step(const FrameInput& input) {
  ++frame_;
  inStep_ = true;
  if (autoplay_)
    if (const Autoplayer* a = registry_.autoplayer(scene_->name())) (*a)(*this, autoplayOption_);

  FrameInput in = input;
  for (auto range = scheduled_.equal_range(frame_); range.first != range.second; ++range.first)
    in.pointers.push_back(range.first->second);
  scheduled_.erase(frame_);
  for (auto range = scheduledKeys_.equal_range(frame_); range.first != range.second; ++range.first)
    in.keys.push_back(range.first->second);
  scheduledKeys_.erase(frame_);
  // Anything scheduled for a frame already gone (never happens in normal use) is dropped.
  scheduled_.erase(scheduled_.begin(), scheduled_.lower_bound(frame_));
  scheduledKeys_.erase(scheduledKeys_.begin(), scheduledKeys_.lower_bound(frame_));

  Scene& s = *scene_;
  s.runTimers();
  dispatchInput(in);
  s.runUpdates();
  s.runMotion();
  s.runOverlaps();
  draw_.clear();
  s.runDraws(draw_);
  s.advanceAnimation();
  sound_.advance();
  s.collectRemoved();
  inStep_ = false;

  if (!pendingScene_.empty()) {
    std::string next;
    next.swap(pendingScene_);
    enterScene(next);
  }
}

}  // namespace eng
