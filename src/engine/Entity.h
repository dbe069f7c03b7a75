#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

namespace eng {

class Game;
class Scene;

// Run-time type of an entity; a type that counts as another names it as parent.
struct TypeInfo {
  const char* name;
  const TypeInfo* parent;
  bool isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->parent)
      if (t == &other) return true;
    return false;
  }
};

enum class TimerRate {
  Measured,  // frames presented in the last real second x seconds
  Target,    // the scene's nominal 60 frames per second x seconds
};

inline constexpr int kTimerCount = 3;

// The callbacks an entity class gives a body of its own, as bits: the engine
// does not call the others, which would do nothing. Found from the class as
// it is made (Scene::spawn, Registry::addType); an entity made otherwise is
// called for everything.
namespace callbacks {
inline constexpr std::uint32_t Update = 1u << 0;
inline constexpr std::uint32_t Press = 1u << 1;
inline constexpr std::uint32_t Release = 1u << 2;
inline constexpr std::uint32_t Hold = 1u << 3;
inline constexpr std::uint32_t GlobalPress = 1u << 4;
inline constexpr std::uint32_t GlobalRelease = 1u << 5;
inline constexpr std::uint32_t GlobalHold = 1u << 6;
inline constexpr std::uint32_t Tap = 1u << 7;
inline constexpr std::uint32_t Key = 1u << 8;
inline constexpr std::uint32_t DrawEffects = 1u << 9;
inline constexpr std::uint32_t All = ~0u;
}  // namespace callbacks

class Entity {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  static const TypeInfo& staticType() {
    static const TypeInfo info{"Entity", nullptr};
    return info;
  }
  virtual const TypeInfo& type() const { return staticType(); }
  const char* typeName() const { return type().name; }
  template <class T>
  bool is() const {
    return type().isA(T::staticType());
  }
  template <class T>
  T* as() {
    return is<T>() ? static_cast<T*>(this) : nullptr;
  }
  template <class T>
  const T* as() const {
    return is<T>() ? static_cast<const T*>(this) : nullptr;
  }

  // --- Built-in state -----------------------------------------------------
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;  // where the entity was created
  double hspeed = 0, vspeed = 0;  // built-in motion, applied after the updates
  double scaleX = 1, scaleY = 1;
  double angle = 0;  // degrees, counterclockwise
  double alpha = 1;
  Color tint = kWhite;
  double imageIndex = 0;    // animation frame, advanced after each draw
  double imageSpeed = 1;    // factor on the sprite's own animation speed
  bool visible = true;      // invisible entities get no draw callback
  bool persistent = false;  // survives scene changes and restarts

  std::uint64_t id() const { return id_; }
  // The game frame in which the entity was made.
  long bornFrame() const { return bornFrame_; }
  bool alive() const { return !removed_; }
  double depth() const { return depth_; }
  void setDepth(double d) { depth_ = d; }
  const std::string& layer() const { return layer_; }

  Game& game() const { return *game_; }
  Scene& scene() const;

  // The sprite drawn by default and used for collision unless a mask is set.
  void setSprite(std::string_view name);
  void setMask(std::string_view name);
  const SpriteDef* sprite() const { return sprite_; }
  const SpriteDef* mask() const { return mask_ ? mask_ : sprite_; }
  // The current animation frame, as drawn.
  int frame() const {
    if (!sprite_ || sprite_->frames <= 1) return 0;
    // The animation step keeps the index in range: whole frames truncate there.
    if (imageIndex >= 0 && imageIndex < sprite_->frames) return static_cast<int>(imageIndex);
    return wrappedFrame();
  }

  // --- Timers (0 to 2) ----------------------------------------------------
  void setTimer(int i, double seconds, TimerRate rate = TimerRate::Measured);
  void setTimerFrames(int i, int frames);
  // Frames left, or -1 when the timer is not running.
  int timerFrames(int i) const { return timers_.at(static_cast<size_t>(i)); }
  // Sets a timer's frames as timerFrames() gave them (-1: not running).
  void restoreTimer(int i, int frames) {
    timers_.at(static_cast<size_t>(i)) = frames < 0 ? -1 : frames;
    if (frames > 0) timerRunning();
  }

  // --- Carried state --------------------------------------------------------
  // A persistent entity's own numbers, which a replay's start carries over
  // from the scene before (its built-in state and timers go with them).
  virtual void carryState(std::vector<double>& /*out*/) const {}
  virtual void resumeState(const std::vector<double>& /*in*/) {}

  // --- Geometry -----------------------------------------------------------
  // Collision box from the sprite's (or mask's) box, origin and the scale.
  std::optional<Box> box() const {
    Box b;
    if (!boxInto(b)) return std::nullopt;
    return b;
  }
  // The same written into `out`; false (and `out` as it was) for none.
  bool boxInto(Box& out) const {
    const SpriteDef* m = mask();
    if (!m || !m->collides) return false;
    double l = x + m->aboutOrigin.left * scaleX;
    double r = x + m->aboutOrigin.right * scaleX;
    double t = y + m->aboutOrigin.top * scaleY;
    double b = y + m->aboutOrigin.bottom * scaleY;
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    out = Box{l, t, r, b};
    return true;
  }
  bool containsPoint(double px, double py) const {
    auto b = box();
    return b && b->contains(px, py);
  }
  bool overlaps(const Entity& other) const;

  // Removal takes effect at once for queries; the object is freed at the end of the frame.
  void destroy();

  // --- Drawing helpers ----------------------------------------------------
  DrawList& drawList() const;
  // Draw this entity's sprite at its frame, position, scale, angle, tint and opacity.
  // A button shows itself pressed (a little lower and darker) while a finger
  // that went down on it is still on it.
  void drawSelf() const;
  virtual bool showsPress() const { return false; }
  // How far below its place the entity's picture is drawn this frame: an
  // eased slide shows ahead of the steady motion of the position itself.
  virtual double drawnShiftY() const { return 0; }
  bool heldDown() const;
  void drawSprite(std::string_view name, int frame, double px, double py, double sx = 1, double sy = 1,
                  double ang = 0, Color tintColor = kWhite, double opacity = 1) const;
  // The same with a sprite looked up once (nothing is drawn for none).
  void drawSprite(const SpriteDef* sprite, int frame, double px, double py, double sx = 1, double sy = 1,
                  double ang = 0, Color tintColor = kWhite, double opacity = 1) const;
  void drawText(double px, double py, const std::string& text, const std::string& font, Color color = kWhite,
                double scale = 1, double ang = 0, double wrap = -1, double sep = -1, HAlign ha = HAlign::Left,
                VAlign va = VAlign::Top, double opacity = 1) const;
  // A text stretched by different horizontal and vertical scales.
  void drawStretchedText(double px, double py, const std::string& text, const std::string& font, Color color,
                         double sx, double sy, double wrap = -1, double opacity = 1) const;
  // A label as the game draws them: black copy offset right and down, then the text.
  void drawShadowedText(double px, double py, const std::string& text, const std::string& font,
                        Color color = kWhite, double scale = 1, double ang = 0, double offset = 3,
                        double wrap = -1, double sep = -1, HAlign ha = HAlign::Left,
                        VAlign va = VAlign::Top) const;
  void drawRect(double x1, double y1, double x2, double y2, Color color, double opacity = 1,
                bool outline = false) const;
  double textWidth(const std::string& font, const std::string& text) const;

  // --- Callbacks ----------------------------------------------------------
  virtual void onCreate() {}
  virtual void onUpdate() {}
  virtual void onDraw() { drawSelf(); }
  // What drawing changes in the game besides the picture: a roll of the
  // dice, a spawn or a removal, a sprite (and so a box), a speed, a timer.
  // A type whose draw callback does any of that does those changes here and
  // calls this from its onDraw where they belong. A game nobody sees calls
  // only this, of the types that have their own, in drawing order, and skips
  // the drawing itself. What only the picture remembers (the particles and
  // pops of GlobalState's effects) is no change of the game.
  virtual void onDrawEffects() {}
  virtual void onTimer(int /*index*/) {}
  // Called for every overlapping entity of a type this one listens for.
  virtual void onOverlap(Entity& /*other*/) {}
  // A touch going down, lifted, or resting on this entity (its collision box).
  virtual void onPress(const Touch&) {}
  virtual void onRelease(const Touch&) {}
  virtual void onHold(const Touch&) {}
  // The same anywhere on the screen.
  virtual void onGlobalPress(const Touch&) {}
  virtual void onGlobalRelease(const Touch&) {}
  virtual void onGlobalHold(const Touch&) {}
  // A tap gesture that ended on this entity.
  virtual void onTap(const Touch&) {}
  virtual void onKey(const std::string& /*key*/) {}
  virtual void onDestroy() {}

  // Whether the entity's class has a callback of its own (bits of `callbacks`).
  bool has(std::uint32_t callback) const { return (own_ & callback) != 0; }

  // Types whose overlaps reach onOverlap; set up in the constructor.
  const std::vector<const TypeInfo*>& overlapInterests() const { return interests_; }

 protected:
  template <class T>
  void listenOverlap() {
    interests_.push_back(&T::staticType());
    if (game_) interestsAdded();
  }

 private:
  friend class Scene;
  friend class Game;
  friend class Registry;
  int wrappedFrame() const;
  // Tell the scene of interests added, a timer set running or an animated
  // sprite taken, once the entity is in it: it keeps lists of each.
  void interestsAdded();
  void timerRunning() {
    if (!timerListed_ && game_) listTimer();
  }
  void listTimer();
  bool animates() const { return sprite_ && sprite_->frames > 1 && sprite_->animSpeed != 0; }
  bool anyTimerRunning() const {
    return std::any_of(timers_.begin(), timers_.end(), [](int t) { return t > 0; });
  }
  static DrawCmd textCmd(double px, double py, const std::string& text, const std::string& font, Color color,
                         double sx, double sy, double ang, double wrap, double sep, HAlign ha, VAlign va,
                         double opacity);
  Game* game_ = nullptr;
  std::uint64_t id_ = 0;
  std::uint64_t order_ = 0;  // creation order within the run
  long bornFrame_ = 0;
  bool removed_ = false;
  bool created_ = false;
  double depth_ = 0;
  std::string layer_;
  // Where layer_ sits in the scene's layers, found once; -1 while it is not
  // there (looked for again only when the scene gains layers).
  int layerIndex_ = -1;
  size_t layersSearched_ = static_cast<size_t>(-1);
  // The overlap pass: this entity's type as the scene numbers them, and the
  // numbered types it listens for among the first `typesChecked_`, worked
  // out for as many interests as it had then.
  int overlapType_ = -1;
  // Whether the overlap pass takes it as an item: it listens, or its type is
  // one some entity of the scene has listened for.
  bool overlapKept_ = false;
  // Where it stands in the scene's creation order, and whether the scene's
  // lists of running timers and of animations hold it.
  std::int64_t place_ = 0;
  bool timerListed_ = false;
  bool animListed_ = false;
  std::vector<int> wantedTypes_;
  size_t typesChecked_ = 0;
  size_t wantsFor_ = 0;
  const SpriteDef* sprite_ = nullptr;
  const SpriteDef* mask_ = nullptr;
  // Names given before the entity joined a game (in a constructor), resolved on spawn.
  std::string spriteName_;
  std::string maskName_;
  std::array<int, kTimerCount> timers_{-1, -1, -1};
  mutable const SpriteDef* lastDrawn_ = nullptr;  // the sprite last drawn by name
  std::vector<const TypeInfo*> interests_;
  std::uint32_t own_ = callbacks::All;
};

namespace callbacks {
// A class keeps Entity's own callback when the name still finds Entity's
// (one declared out of reach, or overloaded, counts as its own).
template <class T>
concept KeepsUpdate = std::is_same_v<decltype(&T::onUpdate), void (Entity::*)()>;
template <class T>
concept KeepsPress = std::is_same_v<decltype(&T::onPress), void (Entity::*)(const Touch&)>;
template <class T>
concept KeepsRelease = std::is_same_v<decltype(&T::onRelease), void (Entity::*)(const Touch&)>;
template <class T>
concept KeepsHold = std::is_same_v<decltype(&T::onHold), void (Entity::*)(const Touch&)>;
template <class T>
concept KeepsGlobalPress = std::is_same_v<decltype(&T::onGlobalPress), void (Entity::*)(const Touch&)>;
template <class T>
concept KeepsGlobalRelease = std::is_same_v<decltype(&T::onGlobalRelease), void (Entity::*)(const Touch&)>;
template <class T>
concept KeepsGlobalHold = std::is_same_v<decltype(&T::onGlobalHold), void (Entity::*)(const Touch&)>;
template <class T>
concept KeepsTap = std::is_same_v<decltype(&T::onTap), void (Entity::*)(const Touch&)>;
template <class T>
concept KeepsKey = std::is_same_v<decltype(&T::onKey), void (Entity::*)(const std::string&)>;
template <class T>
concept KeepsDrawEffects = std::is_same_v<decltype(&T::onDrawEffects), void (Entity::*)()>;

template <class T>
constexpr std::uint32_t ownedBy() {
  std::uint32_t own = 0;
  if (!KeepsUpdate<T>) own |= Update;
  if (!KeepsPress<T>) own |= Press;
  if (!KeepsRelease<T>) own |= Release;
  if (!KeepsHold<T>) own |= Hold;
  if (!KeepsGlobalPress<T>) own |= GlobalPress;
  if (!KeepsGlobalRelease<T>) own |= GlobalRelease;
  if (!KeepsGlobalHold<T>) own |= GlobalHold;
  if (!KeepsTap<T>) own |= Tap;
  if (!KeepsKey<T>) own |= Key;
  if (!KeepsDrawEffects<T>) own |= DrawEffects;
  return own;
}
}  // namespace callbacks

// Gives an entity class its run-time type: class Hole : public Kind<Hole, Entity>.
// The class declares  static constexpr const char* TypeName = "...";
// Every class that queries should find, shared bases included, goes through
// Kind; a class that derives directly shares its parent's type.
template <class Self, class Base = Entity>
class Kind : public Base {
 public:
  static const TypeInfo& staticType() {
    static const TypeInfo info{Self::TypeName, &Base::staticType()};
    return info;
  }
  const TypeInfo& type() const override { return staticType(); }
};

// A reference to another entity that resolves to nothing once it is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* e) { set(e); }  // NOLINT: implicit from a pointer on purpose
  Handle& operator=(T* e) {
    set(e);
    return *this;
  }
  T* get() const;
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    game_ = nullptr;
    id_ = 0;
  }
  std::uint64_t id() const { return id_; }

 private:
  void set(T* e) {
    if (e) {
      game_ = &e->game();
      id_ = e->id();
    } else {
      reset();
    }
  }
  Game* game_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace eng
