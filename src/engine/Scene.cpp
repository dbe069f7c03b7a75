#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Game.h"

namespace eng {

Scene::Scene(Game& game, std::string name) : game_(game), name_(std::move(name)) {
  cameras_[0].defined = true;
}

Scene::~Scene() = default;

// --- Layout ---------------------------------------------------------------

Layer& Scene::addLayer(const std::string& name, double depth) {
  if (Layer* l = layer(name)) {
    l->depth = depth;
    return *l;
  }
  layers_.push_back(Layer{});
  layers_.back().name = name;
  layers_.back().depth = depth;
  return layers_.back();
}

Layer* Scene::layer(const std::string& name) {
  for (auto& l : layers_)
    if (l.name == name) return &l;
  return nullptr;
}

void Scene::setLayerVisible(const std::string& name, bool visible) {
  if (Layer* l = layer(name)) l->visible = visible;
}

bool Scene::layerVisible(const std::string& name) const {
  for (const auto& l : layers_)
    if (l.name == name) return l.visible;
  return true;
}

void Scene::setCamera(int index, double x, double y, double w, double h) {
  Camera& c = cameras_.at(static_cast<size_t>(index));
  c.x = x;
  c.y = y;
  c.width = w;
  c.height = h;
  c.defined = true;
}

Viewport Scene::viewport() const {
  const Camera& c = shownCamera();
  Viewport v;
  v.scale = std::min(kScreenWidth / c.width, kScreenHeight / c.height);
  v.width = c.width * v.scale;
  v.height = c.height * v.scale;
  v.x = (kScreenWidth - v.width) / 2;
  v.y = (kScreenHeight - v.height) / 2;
  return v;
}

void Scene::screenToScene(double sx, double sy, double& x, double& y) const {
  const Camera& c = shownCamera();
  const Viewport v = viewport();
  x = c.x + (sx - v.x) / v.scale;
  y = c.y + (sy - v.y) / v.scale;
}

void Scene::sceneToScreen(double x, double y, double& sx, double& sy) const {
  const Camera& c = shownCamera();
  const Viewport v = viewport();
  sx = v.x + (x - c.x) * v.scale;
  sy = v.y + (y - c.y) * v.scale;
}

// --- Spawning -------------------------------------------------------------

void Scene::prepare(Entity& e, double x, double y) {
  e.game_ = &game_;
  e.id_ = game_.nextId();
  e.order_ = game_.nextOrder();
  e.bornFrame_ = game_.frame();
  e.place_ = ++lastPlace_;
  e.x = e.xstart = x;
  e.y = e.ystart = y;
  if (!e.spriteName_.empty()) e.sprite_ = game_.sprites().find(e.spriteName_);
  if (!e.maskName_.empty()) e.mask_ = game_.sprites().find(e.maskName_);
}

void Scene::adopt(std::unique_ptr<Entity> owned) {
  Entity* e = owned.get();
  entities_.push_back(std::move(owned));
  byId_[e->id_] = e;
  for (const TypeInfo* t = &e->type(); t; t = t->parent) byType_[t].push_back(e);
  keepForOverlaps(*e);
  keepInSteps(*e, false);
  if (building_)
    pendingCreates_.push_back(e);
  else
    runCreate(*e);
}

void Scene::runCreate(Entity& e) {
  if (e.created_ || e.removed_) return;
  e.created_ = true;
  e.onCreate();
}

void Scene::finishBuilding() {
  building_ = false;
  // Placed entities are all there before the first create runs.
  std::vector<Entity*> creates;
  creates.swap(pendingCreates_);
  for (Entity* e : creates) runCreate(*e);
}

Entity* Scene::spawnByName(const std::string& type, double x, double y, const std::string& layerName) {
  auto e = game_.registry().make(type);
  if (!e) return nullptr;
  Entity* ref = e.get();
  prepare(*ref, x, y);
  if (const Layer* l = layer(layerName)) {
    ref->layer_ = layerName;
    ref->depth_ = l->depth;
  }
  adopt(std::move(e));
  return ref;
}

Entity* Scene::spawnByNameAtDepth(const std::string& type, double x, double y, double depth) {
  auto e = game_.registry().make(type);
  if (!e) return nullptr;
  Entity* ref = e.get();
  prepare(*ref, x, y);
  ref->depth_ = depth;
  adopt(std::move(e));
  return ref;
}

void Scene::takePersistent(std::unique_ptr<Entity> owned) {
  Entity* e = owned.get();
  // It keeps its place as the oldest entity, ahead of the new scene's own.
  entities_.insert(entities_.begin(), std::move(owned));
  byId_[e->id_] = e;
  for (const TypeInfo* t = &e->type(); t; t = t->parent) {
    auto& v = byType_[t];
    v.insert(v.begin(), e);
  }
  if (!e->layer_.empty() && layer(e->layer_)) e->depth_ = layer(e->layer_)->depth;
  // What it knew of its old scene's layers and types means nothing here.
  e->layerIndex_ = -1;
  e->layersSearched_ = static_cast<size_t>(-1);
  e->overlapType_ = -1;
  e->wantedTypes_.clear();
  e->typesChecked_ = 0;
  keepForOverlaps(*e);
  e->place_ = --firstPlace_;
  e->timerListed_ = e->animListed_ = false;
  keepInSteps(*e, true);
}

void Scene::keepInSteps(Entity& e, bool atFront) {
  auto keep = [&](std::vector<Entity*>& list) {
    if (atFront)
      list.insert(list.begin(), &e);
    else
      list.push_back(&e);
  };
  if (e.has(callbacks::Update)) keep(updaters_);
  if (e.has(callbacks::DrawEffects)) keep(effectsOnDraw_);
  if (!e.timerListed_ && e.anyTimerRunning()) noteTimer(e);
  if (!e.animListed_ && e.animates()) noteAnimated(e);
}

void Scene::noteTimer(Entity& e) {
  e.timerListed_ = true;
  if (!timed_.empty() && timed_.back()->place_ > e.place_) timedSorted_ = false;
  timed_.push_back(&e);
}

void Scene::noteAnimated(Entity& e) {
  e.animListed_ = true;
  animated_.push_back(&e);
}

std::vector<std::unique_ptr<Entity>> Scene::releasePersistent() {
  std::vector<std::unique_ptr<Entity>> out;
  for (auto& e : entities_)
    if (e && e->persistent && !e->removed_) out.push_back(std::move(e));
  return out;
}

// --- Queries --------------------------------------------------------------

std::vector<Entity*> Scene::allEntities() const {
  std::vector<Entity*> out;
  for (const auto& e : entities_)
    if (e && !e->removed_) out.push_back(e.get());
  return out;
}

std::vector<Entity*> Scene::snapshot() const {
  std::vector<Entity*> out;
  out.reserve(entities_.size());
  for (const auto& e : entities_)
    if (e) out.push_back(e.get());
  return out;
}

Entity* Scene::find(std::uint64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() || it->second->removed_ ? nullptr : it->second;
}

std::vector<Entity*> Scene::byTypeName(const std::string& name) const {
  std::vector<Entity*> out;
  for (const auto& e : entities_) {
    if (!e || e->removed_) continue;
    for (const TypeInfo* t = &e->type(); t; t = t->parent)
      if (name == t->name) {
        out.push_back(e.get());
        break;
      }
  }
  return out;
}

// --- Frame steps ----------------------------------------------------------

bool Scene::inCreationOrder(const Entity* a, const Entity* b) { return a->place_ < b->place_; }

void Scene::runTimers() {
  // Only the entities there when the step began; later ones start next frame.
  if (timed_.empty()) return;
  if (!timedSorted_) std::sort(timed_.begin(), timed_.end(), inCreationOrder);
  timedSorted_ = true;
  const std::int64_t last = lastPlace_;
  size_t sorted = timed_.size();
  for (size_t k = 0; k < timed_.size(); ++k) {
    Entity* e = timed_[k];
    if (e->place_ > last) break;  // made in this step, and so are all after it
    for (int i = 0; i < kTimerCount; ++i) {
      if (e->removed_) break;
      int& t = e->timers_[static_cast<size_t>(i)];
      if (t > 0 && --t == 0) {
        t = -1;
        e->onTimer(i);
        // A timer the callback set running is run in this step where its
        // entity comes later in creation order.
        if (timed_.size() != sorted) {
          k = placeNewTimed(sorted, k);
          sorted = timed_.size();
        }
      }
    }
  }
  // Every one listed meanwhile has been put in its place.
  timedSorted_ = true;
  // Those with no timer running leave the list until one is set again.
  std::erase_if(timed_, [](Entity* e) {
    if (!e->removed_ && e->anyTimerRunning()) return false;
    e->timerListed_ = false;
    return true;
  });
}

size_t Scene::placeNewTimed(size_t sorted, size_t at) {
  for (size_t j = sorted; j < timed_.size(); ++j) {
    Entity* e = timed_[j];
    auto end = timed_.begin() + static_cast<long>(j);
    auto to = std::lower_bound(timed_.begin(), end, e, inCreationOrder);
    if (static_cast<size_t>(to - timed_.begin()) <= at) ++at;
    std::rotate(to, end, end + 1);
  }
  return at;
}

void Scene::runUpdates() {
  // Walk the list as it grows: an entity spawned by an earlier update gets
  // its own update in the same frame.
  for (size_t i = 0; i < updaters_.size(); ++i) {
    Entity* e = updaters_[i];
    if (!e->removed_) e->onUpdate();
  }
}

template <bool kMove>
void Scene::takeBoxes() {
  OverlapScratch& w = overlap_;
  w.listeners.clear();
  if (w.items.size() < entities_.size()) w.items.resize(entities_.size());
  if (w.boxes.size() < entities_.size()) w.boxes.resize(entities_.size());
  Box* boxes = w.boxes.data();
  OverlapItem* items = w.items.data();
  size_t all = 0, count = 0;
  bool same = true;  // the same entities as the items of the last pass
  for (const auto& up : entities_) {
    Entity* e = up.get();
    if (!e || e->removed_) continue;
    if constexpr (kMove) {
      e->x += e->hspeed;
      e->y += e->vspeed;
    }
    Box& b = boxes[all];
    if (!e->boxInto(b)) continue;
    ++all;
    if (!e->overlapKept_) continue;
    if (!e->interests_.empty()) w.listeners.push_back(static_cast<int>(count));
    if (e->overlapType_ < 0) e->overlapType_ = overlapTypeIndex(&e->type());
    // Field by field: a whole item built aside and copied in is read back
    // in pieces other than those it was written in, which stalls.
    OverlapItem& it = items[count++];
    same &= it.e == e;
    it.e = e;
    it.type = e->overlapType_;
    it.asOf = 0;
    it.b = it.b0 = b;
    it.x = e->x;
    it.y = e->y;
    it.sx = e->scaleX;
    it.sy = e->scaleY;
    it.gone = false;
  }
  w.boxCount = all;
  // No entity has been freed since (none new stands where an old one stood)
  // and none has listened for more: the same listeners want the same items.
  const std::array<std::uint64_t, 3> asOf{count, interestsNoted_, removals_};
  w.sameWanted = w.wantedKnown && same && asOf == w.wantedAsOf;
  w.wantedAsOf = asOf;
  w.count = count;
  w.taken = kMove;
}

void Scene::runMotion() {
  // Nothing runs between this step and the overlap pass: each box is taken
  // for it as the entity is left where it moved to.
  takeBoxes<true>();
}

namespace {
constexpr double kMinCell = 16;
constexpr double kMaxTypicalSize = 512;
constexpr long kMaxCellsPerItem = 64;
}  // namespace

int Scene::overlapTypeIndex(const TypeInfo* t) {
  auto [it, fresh] = overlapTypeIndex_.try_emplace(t, static_cast<int>(overlapTypes_.size()));
  if (fresh) overlapTypes_.push_back(t);
  return it->second;
}

void Scene::keepForOverlaps(Entity& e) {
  e.overlapKept_ = false;
  for (const TypeInfo* t : interestTypes_)
    if (e.type().isA(*t)) {
      e.overlapKept_ = true;
      break;
    }
  if (!e.interests_.empty()) noteInterests(e);
}

void Scene::noteInterests(Entity& e) {
  e.overlapKept_ = true;
  ++interestsNoted_;
  for (const TypeInfo* t : e.interests_) {
    if (std::find(interestTypes_.begin(), interestTypes_.end(), t) != interestTypes_.end()) continue;
    // A type first listened for: the entities of it already here are items from now on.
    interestTypes_.push_back(t);
    for (const auto& up : entities_)
      if (up && up->type().isA(*t)) up->overlapKept_ = true;
  }
}

const std::vector<int>& Scene::answerTypesWantedBy(Entity& self) const {
  // Interests are set up in the constructor; should one come later, the answers are redone.
  if (self.wantsFor_ != self.interests_.size()) {
    self.wantedTypes_.clear();
    self.typesChecked_ = 0;
    self.wantsFor_ = self.interests_.size();
  }
  for (; self.typesChecked_ < overlapTypes_.size(); ++self.typesChecked_)
    for (const TypeInfo* t : self.interests_)
      if (overlapTypes_[self.typesChecked_]->isA(*t)) {
        self.wantedTypes_.push_back(static_cast<int>(self.typesChecked_));
        break;
      }
  return self.wantedTypes_;
}

void Scene::markWantedItems() {
  // A type is wanted this frame when some listener listens for it. The
  // wanted items are counted into their types' places: a listener then
  // looks only at the types it listens for.
  OverlapScratch& w = overlap_;
  ++w.markStamp;
  w.typeMark.resize(overlapTypes_.size(), 0);
  for (int li : w.listeners)
    for (int t : typesWantedBy(*w.items[static_cast<size_t>(li)].e))
      w.typeMark[static_cast<size_t>(t)] = w.markStamp;
  auto& typeStart = w.typeStart;
  typeStart.assign(overlapTypes_.size() + 1, 0);
  w.wantedList.clear();
  for (size_t i = 0; i < w.count; ++i) {
    const int type = w.items[i].type;
    if (w.typeMark[static_cast<size_t>(type)] != w.markStamp) continue;
    w.wantedList.push_back({static_cast<int>(i), type});
    ++typeStart[static_cast<size_t>(type) + 1];
  }
  for (size_t t = 1; t < typeStart.size(); ++t) typeStart[t] += typeStart[t - 1];
  w.typeFill.assign(typeStart.begin(), typeStart.end() - 1);
  w.byType.resize(static_cast<size_t>(typeStart.back()));
  for (const auto& [i, type] : w.wantedList)
    w.byType[static_cast<size_t>(w.typeFill[static_cast<size_t>(type)]++)] = i;
}

void Scene::runOverlaps() {
  // The live boxes are mapped onto cells. A listener looks at the items of
  // the types it listens for whose cells meet its own: few of them are
  // looked at one by one, many through a grid of the cells. Boxes spanning
  // many cells are looked at wherever they lie. The storage is the
  // scene's, kept from frame to frame.
  OverlapScratch& w = overlap_;
  if (!w.taken) takeBoxes<false>();
  w.taken = false;
  auto& items = w.items;
  const auto& listeners = w.listeners;
  // Boxes of ordinary size: the cells then never part two boxes that overlap
  // (asked only where a box has moved too).
  int ordinary = -1;
  auto allOrdinary = [&] {
    if (ordinary < 0) {
      constexpr double kOrdinary = 1e15;
      bool all = true;
      for (size_t i = 0; i < w.boxCount; ++i) {
        const Box& b = w.boxes[i];
        all &= std::fabs(b.left) + std::fabs(b.right) + std::fabs(b.top) + std::fabs(b.bottom) < kOrdinary;
      }
      ordinary = all;
    }
    return ordinary == 1;
  };
  const size_t n = w.count;
  w.wantedKnown = false;
  if (listeners.empty() || n == 0) return;
  if (!w.sameWanted) markWantedItems();
  w.wantedKnown = true;
  auto& typeStart = w.typeStart;
  auto& byType = w.byType;

  // The cells, from the boxes as the pass began; worked out only when some
  // listener needs them (see below).
  using Cells = OverlapScratch::Cells;
  double minX = 0, minY = 0, perCell = 1;
  long cols = 1, rows = 1;
  bool cellsMade = false;
  auto& isBig = w.isBig;
  auto& spanned = w.spanned;
  auto colOf = [&](double v) { return std::clamp(static_cast<long>((v - minX) * perCell), 0L, cols - 1); };
  auto rowOf = [&](double v) { return std::clamp(static_cast<long>((v - minY) * perCell), 0L, rows - 1); };
  auto cellsOf = [&](const Box& b) {
    return Cells{colOf(b.left), colOf(b.right), rowOf(b.top), rowOf(b.bottom)};
  };
  auto spans = [](const Cells& s) { return (s.c1 - s.c0 + 1) * (s.r1 - s.r0 + 1); };
  auto meet = [](const Cells& a, const Cells& b) {
    return a.c0 <= b.c1 && b.c0 <= a.c1 && a.r0 <= b.r1 && b.r0 <= a.r1;
  };
  auto makeCells = [&] {
    cellsMade = true;
    // Sized to every box there as the pass began, listened for or not.
    const Box* boxes = w.boxes.data();
    const size_t all = w.boxCount;
    double x0 = boxes[0].left, y0 = boxes[0].top, x1 = boxes[0].right, y1 = boxes[0].bottom;
    for (size_t i = 0; i < all; ++i) {
      const Box& b = boxes[i];
      x0 = std::min(x0, b.left);
      y0 = std::min(y0, b.top);
      x1 = std::max(x1, b.right);
      y1 = std::max(y1, b.bottom);
    }
    // Cells about twice the typical box (the median: a few screen-wide boxes
    // would make an average far too big), and never many more cells than entities.
    auto& sizes = w.sizes;
    sizes.clear();
    for (size_t i = 0; i < all; ++i) {
      const Box& b = boxes[i];
      sizes.push_back(std::min(kMaxTypicalSize, std::max(b.right - b.left, b.bottom - b.top)));
    }
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<long>(sizes.size() / 2), sizes.end());
    const double typical = sizes[sizes.size() / 2];
    const double area = std::max(1.0, (x1 - x0) * (y1 - y0));
    const double cell =
        std::max({kMinCell, 2 * typical, std::sqrt(area / (4.0 * static_cast<double>(all) + 64))});
    minX = x0;
    minY = y0;
    cols = static_cast<long>((x1 - x0) / cell) + 1;
    rows = static_cast<long>((y1 - y0) / cell) + 1;
    // Any mapping that never decreases does, the same one for filling and looking up.
    perCell = 1 / cell;
    // Each wanted item keeps the cells its box spans as the pass began; one
    // spanning many is looked at wherever it lies.
    spanned.resize(n);
    isBig.assign(n, 0);
    for (const auto& [i, type] : w.wantedList) {
      spanned[static_cast<size_t>(i)] = cellsOf(items[static_cast<size_t>(i)].b0);
      isBig[static_cast<size_t>(i)] = spans(spanned[static_cast<size_t>(i)]) > kMaxCellsPerItem;
    }
  };

  // Only the callbacks move or remove anything: an item's box and whether it
  // is gone are looked at again only once some callback has run since.
  long heard = 0;  // callbacks so far
  auto refresh = [&heard](OverlapItem& it) {
    it.asOf = heard;
    Entity* e = it.e;
    if (e->removed_) {
      it.gone = true;
      return;
    }
    // Moved: boxes are cheap to redo then.
    if (e->x != it.x || e->y != it.y || e->scaleX != it.sx || e->scaleY != it.sy) {
      if (auto b = e->box()) it.b = *b;
      it.x = e->x;
      it.y = e->y;
      it.sx = e->scaleX;
      it.sy = e->scaleY;
    }
  };
  auto same = [](const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  };

  // A listener of few items looks at them all; one of many finds those
  // near it in a grid of the cells, made once a frame when first needed
  // (two counting passes). Either way it gets the same candidates.
  auto& start = w.start;
  auto& cells = w.cells;
  auto& stamp = w.stamp;
  auto& big = w.big;
  auto forCells = [&](const Cells& c, auto fn) {
    for (long r = c.r0; r <= c.r1; ++r)
      for (long k = c.c0; k <= c.c1; ++k) fn(static_cast<size_t>(r * cols + k));
  };
  bool gridMade = false;
  auto makeGrid = [&] {
    gridMade = true;
    big.clear();
    start.assign(static_cast<size_t>(cols * rows + 1), 0);
    for (const auto& [item, type] : w.wantedList) {
      const size_t i = static_cast<size_t>(item);
      if (isBig[i])
        big.push_back(item);
      else
        forCells(spanned[i], [&](size_t c) { ++start[c + 1]; });
    }
    for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
    auto& fill = w.fill;
    fill.assign(start.begin(), start.end() - 1);
    cells.resize(static_cast<size_t>(start.back()));
    for (const auto& wanted : w.wantedList) {
      // Not a structured binding: the browser build's clang 14 captures none in a lambda.
      const int item = wanted.item;
      if (!isBig[static_cast<size_t>(item)])
        forCells(spanned[static_cast<size_t>(item)],
                 [&](size_t c) { cells[static_cast<size_t>(fill[c]++)] = item; });
    }
    stamp.assign(n, 0);
  };
  constexpr int kFewItems = 24;

  auto& candidates = w.candidates;
  auto& typeLook = w.typeLook;
  typeLook.resize(overlapTypes_.size(), 0);
  long& pass = w.pass;
  for (int li : listeners) {
    OverlapItem& me = items[static_cast<size_t>(li)];
    Entity* self = me.e;
    if (me.asOf != heard) refresh(me);
    if (me.gone) continue;
    // Candidates: items of the types it listens for whose cells, as the pass
    // began, meet the cells of its box now; in creation order, so the result
    // never depends on the cells.
    const Box mine = me.b;
    Cells sc{};
    bool everywhere = false, placed = false;
    auto place = [&] {
      if (placed) return;
      placed = true;
      if (!cellsMade) makeCells();
      sc = cellsOf(mine);
      everywhere = spans(sc) > kMaxCellsPerItem;
    };
    const std::vector<int>& types = typesWantedBy(*self);
    int looks = 0;
    for (int t : types) looks += typeStart[static_cast<size_t>(t) + 1] - typeStart[static_cast<size_t>(t)];
    if (looks > kFewItems) place();
    ++pass;
    if (everywhere || looks <= kFewItems) {
      // Every item of its types, the cells asked only where they could part
      // two boxes that overlap: where one has moved since its cells were
      // taken, or a box is out of the ordinary.
      const int* from = nullptr;
      const int* to = nullptr;
      if (types.size() == 1) {
        const size_t t = static_cast<size_t>(types[0]);
        from = byType.data() + typeStart[t];
        to = byType.data() + typeStart[t + 1];
      } else {
        candidates.clear();
        if (w.wantedList.size() <= 4 * static_cast<size_t>(looks) + 16) {
          // Most of the wanted items are its own: they are walked in order.
          for (int t : types) typeLook[static_cast<size_t>(t)] = pass;
          for (const auto& [idx, type] : w.wantedList)
            if (typeLook[static_cast<size_t>(type)] == pass) candidates.push_back(idx);
        } else {
          for (int t : types)
            for (int k = typeStart[static_cast<size_t>(t)]; k < typeStart[static_cast<size_t>(t) + 1]; ++k)
              candidates.push_back(byType[static_cast<size_t>(k)]);
          std::sort(candidates.begin(), candidates.end());
        }
        from = candidates.data();
        to = from + candidates.size();
      }
      for (const int* at = from; at != to; ++at) {
        const int idx = *at;
        OverlapItem& other = items[static_cast<size_t>(idx)];
        if (other.e == self) continue;
        if (other.asOf != heard) refresh(other);
        if (other.gone) continue;
        if (me.asOf != heard) refresh(me);
        if (me.gone) break;
        if (!me.b.overlaps(other.b)) continue;
        if (!same(me.b, mine) || !same(other.b, other.b0) || !allOrdinary()) {
          place();
          if (!everywhere && !isBig[static_cast<size_t>(idx)] && !meet(spanned[static_cast<size_t>(idx)], sc))
            continue;
        }
        ++heard;
        self->onOverlap(*other.e);
      }
      continue;
    }
    if (!gridMade) makeGrid();
    candidates.clear();
    auto consider = [&](int idx) {
      if (stamp[static_cast<size_t>(idx)] == pass) return;
      stamp[static_cast<size_t>(idx)] = pass;
      if (std::binary_search(types.begin(), types.end(), items[static_cast<size_t>(idx)].type))
        candidates.push_back(idx);
    };
    forCells(sc, [&](size_t c) {
      for (int j = start[c]; j < start[c + 1]; ++j) consider(cells[static_cast<size_t>(j)]);
    });
    for (int idx : big) consider(idx);
    std::sort(candidates.begin(), candidates.end());
    for (int idx : candidates) {
      OverlapItem& other = items[static_cast<size_t>(idx)];
      if (other.e == self) continue;
      if (other.asOf != heard) refresh(other);
      if (me.asOf != heard) refresh(me);
      if (other.gone || me.gone) continue;
      if (me.b.overlaps(other.b)) {
        ++heard;
        self->onOverlap(*other.e);
      }
    }
  }
}

void Scene::drawLayerBackground(const Layer& l, DrawList& out) const {
  if (l.hasColor) {
    DrawCmd c;
    c.kind = DrawCmd::Kind::Rect;
    const Camera& cam = shownCamera();
    c.x = cam.x;
    c.y = cam.y;
    c.x2 = cam.x + cam.width;
    c.y2 = cam.y + cam.height;
    c.color = l.color;
    out.add(std::move(c));
  }
  if (l.background.empty()) return;
  const SpriteDef* s = game_.sprites().find(l.background);
  if (!s) return;
  auto place = [&](double px) {
    DrawCmd c;
    c.kind = DrawCmd::Kind::Sprite;
    c.sprite = s;
    c.x = px;
    c.y = l.bgY;
    out.add(std::move(c));
  };
  if (!l.tileX || s->width <= 0) {
    place(l.bgX);
    return;
  }
  const Camera& cam = shownCamera();
  double start = l.bgX + std::floor((cam.x - l.bgX) / s->width) * s->width;
  for (double px = start; px < cam.x + cam.width; px += s->width) place(px);
}

const Layer* Scene::findLayerOf(Entity& e) const {
  e.layersSearched_ = layers_.size();
  if (e.layer_.empty()) return nullptr;
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].name == e.layer_) {
      e.layerIndex_ = static_cast<int>(i);
      return &layers_[i];
    }
  return nullptr;
}

const std::vector<Scene::DrawItem>& Scene::sortForDrawing(std::vector<DrawItem>& items) {
  // Most frames draw the same things at the same depths as the frame before:
  // then the order is the one found then.
  auto same = [](const std::vector<DrawItem>& a, const std::vector<DrawItem>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].e != b[i].e || a[i].l != b[i].l || !(a[i].depth == b[i].depth) || a[i].kind != b[i].kind ||
          a[i].order != b[i].order)
        return false;
    return true;
  };
  if (same(items, drawLastIn_)) return drawLastOut_;
  drawLastIn_ = items;
  sortAfresh(items);
  drawLastOut_ = items;
  return drawLastOut_;
}

void Scene::sortAfresh(std::vector<DrawItem>& items) {
  // Lower depth is drawn in front; at one depth a layer's picture lies behind
  // its entities, and entities go in creation order. The list is built
  // layers first, then entities in creation order, so ordering by depth and
  // then by place in the list gives the same; that sorts small keys.
  bool built = true;
  for (size_t i = 1; i < items.size() && built; ++i) {
    const DrawItem& a = items[i - 1];
    const DrawItem& b = items[i];
    built = a.kind < b.kind || (a.kind == b.kind && a.order < b.order);
  }
  if (!built) {
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
      if (a.depth != b.depth) return a.depth > b.depth;
      if (a.kind != b.kind) return a.kind < b.kind;
      return a.order < b.order;
    });
    return;
  }
  // A frame draws at a handful of depths, which come in runs as entities
  // of one type are made together: counted into their depths' places, the
  // items keep their order within a depth, as the sort below would.
  constexpr size_t kFewDepths = 32;
  auto& depths = drawDepths_;
  auto& bucket = drawBucket_;
  depths.clear();
  bucket.resize(items.size());
  bool few = true;
  std::uint32_t last = 0;
  for (size_t i = 0; i < items.size() && few; ++i) {
    const double d = items[i].depth;
    if (depths.empty() || !(depths[last] == d)) {
      last = 0;
      while (last < depths.size() && !(depths[last] == d)) ++last;
      if (last == depths.size()) {
        if (depths.size() == kFewDepths || d != d) few = false;
        depths.push_back(d);
      }
    }
    bucket[i] = last;
  }
  if (few) {
    // rank[b]: where depth b comes, deepest first.
    auto& rank = drawRank_;
    auto& fill = drawFill_;
    const size_t n = depths.size();
    rank.resize(n);
    for (size_t b = 0; b < n; ++b) {
      std::uint32_t r = 0;
      for (size_t o = 0; o < n; ++o) r += depths[o] > depths[b];
      rank[b] = r;
    }
    fill.assign(n + 1, 0);
    for (size_t i = 0; i < items.size(); ++i) ++fill[rank[bucket[i]] + 1];
    for (size_t r = 1; r <= n; ++r) fill[r] += fill[r - 1];
    auto& sorted = drawScratch_;
    sorted.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) sorted[fill[rank[bucket[i]]]++] = items[i];
    items.swap(sorted);
    return;
  }
  auto& keys = drawKeys_;
  keys.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i) keys[i] = {items[i].depth, static_cast<std::uint32_t>(i)};
  std::sort(keys.begin(), keys.end(), [](const DrawKey& a, const DrawKey& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.place < b.place;
  });
  auto& sorted = drawScratch_;
  sorted.resize(items.size());
  for (size_t i = 0; i < keys.size(); ++i) sorted[i] = items[keys[i].place];
  items.swap(sorted);
}

void Scene::runDraws(DrawList& out) {
  if (out.discarding()) {
    runDrawEffects();
    return;
  }
  auto& items = drawItems_;
  items.clear();
  for (size_t i = 0; i < layers_.size(); ++i) {
    const Layer& l = layers_[i];
    if (l.visible && (l.hasColor || !l.background.empty())) items.push_back({l.depth, 0, i, nullptr, &l});
  }
  for (const auto& up : entities_) {
    Entity* e = up.get();
    if (!e || e->removed_ || !e->visible) continue;
    if (const Layer* l = layerOf(*e); l && !l->visible) continue;
    items.push_back({e->depth_, 1, e->order_, e, nullptr});
  }
  for (const DrawItem& it : sortForDrawing(items)) {
    if (it.e) {
      if (!it.e->removed_) it.e->onDraw();
    } else {
      drawLayerBackground(*it.l, out);
    }
  }
}

void Scene::runDrawEffects() {
  // The entities whose drawing changes the game, as the draws would take
  // them: the same filter, and a subset of the same order.
  auto& items = drawItems_;
  items.clear();
  for (Entity* e : effectsOnDraw_) {
    if (e->removed_ || !e->visible) continue;
    if (const Layer* l = layerOf(*e); l && !l->visible) continue;
    items.push_back({e->depth_, 1, e->order_, e, nullptr});
  }
  for (const DrawItem& it : sortForDrawing(items))
    if (!it.e->removed_) it.e->onDrawEffects();
}

void Scene::advanceAnimation() {
  for (size_t i = 0; i < animated_.size();) {
    Entity* e = animated_[i];
    if (e->removed_ || !e->animates()) {
      // Taken again when it takes an animated sprite.
      e->animListed_ = false;
      animated_[i] = animated_.back();
      animated_.pop_back();
      continue;
    }
    ++i;
    const SpriteDef* s = e->sprite_;
    e->imageIndex += e->imageSpeed * s->animSpeed;
    if (e->imageIndex >= s->frames) e->imageIndex = std::fmod(e->imageIndex, s->frames);
    if (e->imageIndex < 0) e->imageIndex += s->frames;
  }
}

void Scene::collectRemoved() {
  if (!anyRemoved_) return;
  anyRemoved_ = false;
  ++removals_;
  auto removed = [](const Entity* e) { return e->removed_; };
  std::erase_if(updaters_, removed);
  std::erase_if(effectsOnDraw_, removed);
  std::erase_if(timed_, removed);
  std::erase_if(animated_, removed);
  // Only the lists of the removed ones' types.
  auto& lists = removedFrom_;
  lists.clear();
  for (const auto& up : entities_) {
    if (!up || !up->removed_) continue;
    byId_.erase(up->id_);
    for (const TypeInfo* t = &up->type(); t; t = t->parent) {
      auto* list = &byType_[t];
      if (std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
    }
  }
  for (auto* list : lists) std::erase_if(*list, removed);
  entities_.erase(std::remove_if(entities_.begin(), entities_.end(),
                                 [](const std::unique_ptr<Entity>& e) { return !e || e->removed_; }),
                  entities_.end());
}

}  // namespace eng
