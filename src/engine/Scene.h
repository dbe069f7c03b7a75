#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Entity.h"

namespace eng {

struct Camera {
  double x = 0, y = 0;
  double width = kScreenWidth, height = kScreenHeight;
  bool defined = false;
};
inline constexpr int kMaxCameras = 3;

// Where the shown camera lands on the 1280 x 720 logical screen (letterboxed).
struct Viewport {
  double x = 0, y = 0, width = kScreenWidth, height = kScreenHeight;
  double scale = 1;
};

struct Layer {
  std::string name;
  double depth = 0;
  bool visible = true;
  // A static picture behind the layer's entities: a sprite drawn at (bgX, bgY),
  // optionally repeated across the scene, and/or a plain colour fill.
  std::string background;
  double bgX = 0, bgY = 0;
  bool tileX = false;
  bool hasColor = false;
  Color color = kBlack;
};

class Scene {
 public:
  Scene(Game& game, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Game& game() const { return game_; }

  // --- Layout ------------------------------------------------------------
  Layer& addLayer(const std::string& name, double depth);
  Layer* layer(const std::string& name);
  void setLayerVisible(const std::string& name, bool visible);
  bool layerVisible(const std::string& name) const;
  const std::vector<Layer>& layers() const { return layers_; }

  void setCamera(int index, double x, double y, double w = kScreenWidth, double h = kScreenHeight);
  Camera& camera(int index) { return cameras_.at(static_cast<size_t>(index)); }
  const Camera& camera(int index) const { return cameras_.at(static_cast<size_t>(index)); }
  // Show exactly this camera.
  void showCamera(int index) { shown_ = index; }
  int shownCameraIndex() const { return shown_; }
  const Camera& shownCamera() const { return cameras_.at(static_cast<size_t>(shown_)); }
  Viewport viewport() const;
  // Logical screen <-> scene coordinates through the shown camera.
  void screenToScene(double sx, double sy, double& x, double& y) const;
  void sceneToScreen(double x, double y, double& sx, double& sy) const;

  Color backgroundColor = kBlack;

  // --- Spawning ----------------------------------------------------------
  // Create T at (x, y) on a layer (its depth) and run its create callback at
  // once. While the scene is being built, creates wait until every placed
  // entity exists. `init` runs before create, for per-instance settings.
  template <class T>
  T& spawn(double x, double y, const std::string& layerName) {
    return spawn<T>(x, y, layerName, [](T&) {});
  }
  template <class T, class Init>
  T& spawn(double x, double y, const std::string& layerName, Init init) {
    auto e = std::make_unique<T>();
    T& ref = *e;
    ref.own_ = callbacks::ownedBy<T>();
    prepare(ref, x, y);
    ref.layer_ = layerName;
    if (const Layer* l = layer(layerName)) ref.depth_ = l->depth;
    init(ref);
    adopt(std::move(e));
    return ref;
  }
  template <class T>
  T& spawnAtDepth(double x, double y, double depth) {
    return spawnAtDepth<T>(x, y, depth, [](T&) {});
  }
  template <class T, class Init>
  T& spawnAtDepth(double x, double y, double depth, Init init) {
    auto e = std::make_unique<T>();
    T& ref = *e;
    ref.own_ = callbacks::ownedBy<T>();
    prepare(ref, x, y);
    ref.depth_ = depth;
    init(ref);
    adopt(std::move(e));
    return ref;
  }
  // Spawn a type registered by name; nullptr if the name is unknown.
  Entity* spawnByName(const std::string& type, double x, double y, const std::string& layerName);
  Entity* spawnByNameAtDepth(const std::string& type, double x, double y, double depth);

  // --- Queries (live entities only, in creation order) ---------------------
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    auto it = byType_.find(&T::staticType());
    if (it == byType_.end()) return out;
    out.reserve(it->second.size());
    for (Entity* e : it->second)
      if (e->alive()) out.push_back(static_cast<T*>(e));
    return out;
  }
  template <class T>
  T* first() const {
    auto it = byType_.find(&T::staticType());
    if (it == byType_.end()) return nullptr;
    for (Entity* e : it->second)
      if (e->alive()) return static_cast<T*>(e);
    return nullptr;
  }
  template <class T>
  bool exists() const {
    return first<T>() != nullptr;
  }
  // The first live T, in creation order, for which `pred` holds.
  template <class T, class Pred>
  T* firstWhere(Pred pred) const {
    T* found = nullptr;
    visit<T>([&](T& e) {
      if (!pred(e)) return true;
      found = &e;
      return false;
    });
    return found;
  }
  // Whether some live T satisfies `pred`, which changes nothing; the newest
  // are asked first, for questions about what was made last.
  template <class T, class Pred>
  bool anyNewestFirst(Pred pred) const {
    auto it = byType_.find(&T::staticType());
    if (it == byType_.end()) return false;
    const std::vector<Entity*>& list = it->second;
    for (size_t i = list.size(); i-- > 0;)
      if (list[i]->alive() && pred(*static_cast<T*>(list[i]))) return true;
    return false;
  }
  template <class T>
  int count() const {
    int n = 0;
    visit<T>([&n](T&) { return ++n, true; });
    return n;
  }
  template <class T, class F>
  void forEach(F f) const {
    visit<T>([&f](T& e) { return f(e), true; });
  }
  // First live T whose collision box holds the point.
  template <class T>
  T* at(double px, double py) const {
    return firstWhere<T>([&](T& e) { return e.containsPoint(px, py); });
  }
  std::vector<Entity*> allEntities() const;
  // Calls `f` on each live entity in creation order until it returns false;
  // nothing is allocated. `f` makes no entity.
  template <class F>
  void walk(F f) const {
    for (const auto& up : entities_)
      if (Entity* e = up.get(); e && !e->removed_ && !f(*e)) return;
  }
  Entity* find(std::uint64_t id) const;
  std::vector<Entity*> byTypeName(const std::string& name) const;
  // Every live entity of type `t` (its subtypes included), in creation order.
  template <class F>
  void eachOfType(const TypeInfo& t, F f) const {
    auto it = byType_.find(&t);
    if (it == byType_.end()) return;
    for (Entity* e : it->second)
      if (e->alive()) f(*e);
  }

  // --- Frame steps (called by Game) -----------------------------------------
  void runTimers();
  void runUpdates();
  void runMotion();
  void runOverlaps();
  // A list that keeps nothing gets only what drawing changes in the game
  // (Entity::onDrawEffects), in the same order; the drawing itself is skipped.
  void runDraws(DrawList& out);
  void advanceAnimation();
  void collectRemoved();

  // Entities in creation order (snapshot, may include entities removed this frame).
  std::vector<Entity*> snapshot() const;

 private:
  friend class Game;
  friend class Entity;
  void prepare(Entity& e, double x, double y);
  void adopt(std::unique_ptr<Entity> e);
  void runCreate(Entity& e);
  void finishBuilding();
  void takePersistent(std::unique_ptr<Entity> e);
  std::vector<std::unique_ptr<Entity>> releasePersistent();
  void drawLayerBackground(const Layer& l, DrawList& out) const;
  void runDrawEffects();
  // Found once: layers are only ever added, so a found place stays right.
  const Layer* layerOf(Entity& e) const {
    if (e.layerIndex_ >= 0) return &layers_[static_cast<size_t>(e.layerIndex_)];
    return e.layersSearched_ == layers_.size() ? nullptr : findLayerOf(e);
  }
  const Layer* findLayerOf(Entity& e) const;
  int overlapTypeIndex(const TypeInfo* t);
  // The numbered types `self` listens for, brought up to date with the types numbered so far.
  const std::vector<int>& typesWantedBy(Entity& self) const {
    if (self.wantsFor_ == self.interests_.size() && self.typesChecked_ == overlapTypes_.size())
      return self.wantedTypes_;
    return answerTypesWantedBy(self);
  }
  const std::vector<int>& answerTypesWantedBy(Entity& self) const;
  // Which entities the overlap pass takes as items: those that listen and
  // those of a type listened for, the types kept as listeners come.
  void keepForOverlaps(Entity& e);
  void noteInterests(Entity& e);
  // The kept lists of the frame steps (see below) take an entity joining
  // the scene, one carried into it, one whose timer starts running and one
  // that takes an animated sprite.
  void keepInSteps(Entity& e, bool atFront);
  void noteTimer(Entity& e);
  void noteAnimated(Entity& e);
  // Puts the entities listed since `sorted` into their places among the
  // first `sorted`; returns where the walk at `at` goes on.
  size_t placeNewTimed(size_t sorted, size_t at);
  static bool inCreationOrder(const Entity* a, const Entity* b);
  // The boxes as the overlap pass begins, taken as the motion step leaves
  // each entity (nothing moves between the two), or without moving it.
  template <bool kMove>
  void takeBoxes();
  void markWantedItems();
  // Calls `f` on the live Ts there as it begins, in creation order, until it
  // returns false. Ts made meanwhile are left out and ones removed meanwhile
  // are skipped, as with a list taken first; nothing is allocated.
  template <class T, class F>
  void visit(F f) const {
    auto it = byType_.find(&T::staticType());
    if (it == byType_.end()) return;
    const std::vector<Entity*>& list = it->second;  // map nodes stay put
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i)
      if (list[i]->alive() && !f(*static_cast<T*>(list[i]))) return;
  }

  // Storage of the frame steps, kept from frame to frame.
  struct DrawItem {
    double depth;
    int kind;  // 0 layer background, 1 entity: a layer's picture lies behind its entities
    std::uint64_t order;
    Entity* e;
    const Layer* l;
  };
  std::vector<DrawItem> drawItems_, drawScratch_;
  struct DrawKey {
    double depth;
    std::uint32_t place;  // in the list as built
  };
  std::vector<DrawKey> drawKeys_;
  // The few depths a frame draws at, and each item's among them, for a counting sort.
  std::vector<double> drawDepths_;
  std::vector<std::uint32_t> drawBucket_, drawRank_, drawFill_;
  // The items in drawing order.
  const std::vector<DrawItem>& sortForDrawing(std::vector<DrawItem>& items);
  void sortAfresh(std::vector<DrawItem>& items);
  // The last frame's list as built and as sorted.
  std::vector<DrawItem> drawLastIn_, drawLastOut_;
  // What each step has to do, kept from frame to frame: the entities with
  // an update of their own and those whose drawing changes the game, in
  // creation order; those with a timer running, in creation order once
  // sorted; those with an animated sprite, in any order (each animation
  // is its own). Removed ones leave them as they are freed.
  std::vector<Entity*> updaters_;
  std::vector<Entity*> effectsOnDraw_;
  std::vector<Entity*> timed_;
  bool timedSorted_ = true;
  std::vector<Entity*> animated_;
  // Places in creation order: spawns count up, carried entities down ahead of them.
  std::int64_t lastPlace_ = 0, firstPlace_ = 0;
  std::vector<std::vector<Entity*>*> removedFrom_;
  struct OverlapItem {
    Entity* e;
    int type;             // as numbered in overlapTypes_
    long asOf;            // the callbacks heard when the box and the entity were last looked at
    Box b;                // as it is now
    Box b0;               // as the pass began
    double x, y, sx, sy;  // what the box was computed from
    bool gone = false;
  };
  struct OverlapScratch {
    std::vector<OverlapItem> items;  // the first `count` are this frame's
    size_t count = 0;
    // Every live box as the pass begins (the cells are sized to them all),
    // the first `boxCount`; whether the motion step took them this frame.
    std::vector<Box> boxes;
    size_t boxCount = 0;
    bool taken = false;
    // The wanted items below were worked out by the last pass, for these
    // items (their count, the interests noted and the removals then); this
    // pass has the same.
    bool wantedKnown = false, sameWanted = false;
    std::array<std::uint64_t, 3> wantedAsOf{};
    std::vector<int> listeners, candidates, start, fill, cells, big;
    // The wanted items by type, each type's in creation order: byType[typeStart[t] ..].
    std::vector<int> typeStart, typeFill, byType;
    std::vector<char> isBig;
    std::vector<double> sizes;
    struct Cells {
      long c0, c1, r0, r1;
    };
    std::vector<Cells> spanned;  // each wanted item's cells, worked out once
    // Items of a type some listener listens for; the rest are left out of the grid.
    struct Wanted {
      int item, type;
    };
    std::vector<Wanted> wantedList;  // in creation order
    // By type number: the last frame some listener listened for it.
    std::vector<unsigned> typeMark;
    unsigned markStamp = 0;
    // Each listener's turn is numbered, from frame to frame: by type number,
    // the last turn that looked for it, and by item, the last that took it.
    long pass = 0;
    std::vector<long> typeLook, stamp;
  } overlap_;
  std::vector<const TypeInfo*> overlapTypes_;
  // Every type some entity of the scene has listened for.
  std::vector<const TypeInfo*> interestTypes_;
  std::uint64_t interestsNoted_ = 0, removals_ = 0;
  std::unordered_map<const TypeInfo*, int> overlapTypeIndex_;

  Game& game_;
  std::string name_;
  std::vector<Layer> layers_;
  std::array<Camera, kMaxCameras> cameras_{};
  int shown_ = 0;
  bool building_ = false;
  std::vector<Entity*> pendingCreates_;
  std::vector<std::unique_ptr<Entity>> entities_;  // creation order
  std::unordered_map<std::uint64_t, Entity*> byId_;
  std::unordered_map<const TypeInfo*, std::vector<Entity*>> byType_;
  bool anyRemoved_ = false;
};

}  // namespace eng
