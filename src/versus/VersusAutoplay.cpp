#include "versus/VersusAutoplay.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/GlobalState.h"
#include "versus/BeeHazard.h"
#include "versus/Bees.h"
#include "versus/HeadButtGoat.h"
#include "versus/HeadButtLand.h"
#include "versus/HeadButt_FrameTrigger.h"
#include "versus/TransitionFadeHeadButt.h"
#include "versus/VersusField.h"

namespace versus {

namespace {

// Frames planned ahead: two whole jumps and a little more, enough to see
// that a jump now does not land the goat in a row it cannot get out of.
constexpr int kHorizon = 180;
constexpr double kJumpStep = HeadButtGoat::kJumpStep;
constexpr double kReach = HeadButtGoat::kReach;
constexpr double kHoldSeconds = HeadButtGoat::kHoldSeconds;
// A bee passing over the goat within this window meets it high in its jump.
constexpr double kBeeSoonest = 18;
constexpr double kBeeLatest = 48;
constexpr double kBeeMeanStep = FlyingBee::kMeanStep;
// Knocked bees tumble at this speed and become hazards this far from their track.
constexpr double kFallSpeed = BeeFall::kTumbleSpeed;
constexpr double kBottomHazardY = kBottomTrackY - HeadButtLand01::kHazardLift;
constexpr double kTopHazardY = kTopTrackY + HeadButtLand01::kTopRowHazardDrop;
constexpr int kFirstFinger = 90;
// A bee's random steps spread its position by about this much times the
// square root of the frames flown (the steps' deviation).
constexpr double kBeeSpread = 2.9;
constexpr double kBob = FlyingBee::kBob;

// Something lying on (or about to land on) the goat's track, moving with it.
struct Hazard {
  eng::Box box;     // where it lies in frame `from` before that frame's motion
  double velocity;  // units per frame along x
  int from;         // first frame (0 = this one) in which it is there
};

// The course of a jump: how far from its track the goat is after each
// frame's update, from a tap in this frame's input until it stands on the
// track again (the last entry, 0). It depends on the hold alone, so it is
// worked out again only when the frame rate changes that.
struct JumpCourse {
  int holdFrames = 0;
  std::vector<double> lifts;
  double top = 0;  // the far point
  int held0 = 0;   // the first and the last entry held there
  int held1 = 0;

  int landing() const { return static_cast<int>(lifts.size()); }

  void shapeFor(int hold) {
    if (hold == holdFrames && !lifts.empty()) return;
    holdFrames = hold;
    lifts.clear();
    double lift = 0;
    enum { kOut, kHeld, kBack } state = kOut;
    int left = 0;
    while (true) {
      if (state == kHeld && --left <= 0) state = kBack;
      if (state == kOut) {
        lift += kJumpStep;
        if (lift >= kReach) {
          lift = kReach;
          state = kHeld;
          left = hold;
        }
      } else if (state == kBack) {
        lift -= kJumpStep;
        if (lift <= 0) break;
      }
      lifts.push_back(lift);
    }
    lifts.push_back(0);
    const auto far = std::max_element(lifts.begin(), lifts.end());
    top = *far;
    held0 = static_cast<int>(far - lifts.begin());
    held1 = held0;
    while (held1 + 1 < landing() && lifts[static_cast<size_t>(held1 + 1)] == top) ++held1;
  }
};

// The hazard box of a knocked bee, where it will lie on its landing.
eng::Box hazardBoxAt(const eng::SpriteDef& hazard, double x, double y) {
  return {x + hazard.bbox.left - hazard.originX, y + hazard.bbox.top - hazard.originY,
          x + hazard.bbox.right - hazard.originX, y + hazard.bbox.bottom - hazard.originY};
}

// Frames until a knocked bee whose box spans `top` .. `bottom` now, moving
// in the coming frames' updates, meets the track it falls towards: the
// first frame whose fall reaches it, counted from a guess at it.
int framesToLand(double top, double bottom, bool towardsBottom) {
  constexpr int kLongest = 4 * kHorizon;
  const double trackTop = towardsBottom ? kBottomTrackY : kTopTrackY;
  auto landed = [&](int k) {
    const double dy = kFallSpeed * (k + 1) * (towardsBottom ? 1 : -1);
    return towardsBottom ? bottom + dy > trackTop : top + dy < trackTop + kTrackDepth;
  };
  const double gap = towardsBottom ? trackTop - bottom : top - (trackTop + kTrackDepth);
  int k = static_cast<int>(std::clamp(gap / kFallSpeed - 1, 0.0, static_cast<double>(kLongest)));
  while (k > 0 && landed(k - 1)) --k;
  while (k < kLongest && !landed(k)) ++k;
  return k;
}

// How far from its track a goat can be in each coming frame: where its jump
// under way takes it, and once it is back on the track anything up to what
// a jump started then would reach.
struct LiftRange {
  double low, high;
};
class LiftsAhead {
 public:
  LiftsAhead(const HeadButtGoat& goat, const JumpCourse& course);
  // In the k-th coming frame (0 <= k < kHorizon): the jump's lift while it
  // lasts, then what a jump from the track would have reached by then.
  LiftRange at(int k) const {
    const int p = last_ < 0 ? -1 : last_ + 1 + k;
    if (p >= 0 && p < static_cast<int>(lifts_.size())) {
      const double l = lifts_[static_cast<size_t>(p)];
      return {l, l};
    }
    return {0, std::min(kJumpStep * (k - freeFrom_ + 1), kReach)};
  }

 private:
  const std::vector<double>& lifts_;
  int last_ = -1;     // the entry of the jump's course shown last frame
  int freeFrom_ = 0;  // the first coming frame back on the track
};

LiftsAhead::LiftsAhead(const HeadButtGoat& goat, const JumpCourse& course) : lifts_(course.lifts) {
  const std::vector<double>& lifts = lifts_;
  // Where the goat is in the course of a jump: the entry of `lifts` it showed last frame.
  const int reached = static_cast<int>(std::ceil(kReach / kJumpStep)) - 1;
  const double lift = std::abs(goat.y - goat.ystart);
  int last = -1;
  if (goat.IsJumping == HeadButtGoat::kOut) {
    last = static_cast<int>(std::lround(lift / kJumpStep)) - 1;
  } else if (goat.IsJumping == HeadButtGoat::kHeld) {
    last = reached + course.holdFrames - goat.timerFrames(0);
  } else if (goat.IsJumping == HeadButtGoat::kBack) {
    for (int p = static_cast<int>(lifts.size()) - 1; p > reached; --p)
      if (std::abs(lifts[static_cast<size_t>(p)] - lift) < 0.5) {
        last = p;
        break;
      }
  }
  last_ = last;
  // The jump's entries still to come are the first frames, then the goat is free.
  if (last >= 0) freeFrom_ = std::clamp(static_cast<int>(lifts.size()) - 1 - last, 0, kHorizon);
}

// A set of coming frames before the horizon, one bit each, so that the
// weighing steps from one frame that matters to the next.
class FrameSet {
 public:
  FrameSet() = default;
  void add(int t) { words_[word(t)] |= bit(t); }
  bool has(int t) const { return (words_[word(t)] & bit(t)) != 0; }
  bool empty() const { return (words_[0] | words_[1] | words_[2]) == 0; }
  void clear() { words_ = {}; }
  // Frames in both / either.
  FrameSet operator&(const FrameSet& o) const {
    return FrameSet({words_[0] & o.words_[0], words_[1] & o.words_[1], words_[2] & o.words_[2]});
  }
  FrameSet operator|(const FrameSet& o) const {
    return FrameSet({words_[0] | o.words_[0], words_[1] | o.words_[1], words_[2] | o.words_[2]});
  }
  // The frames from t on.
  static FrameSet from(int t) {
    FrameSet s;
    for (int w = 0; w < kWords; ++w) {
      const int lo = w * 64;
      if (t <= lo)
        s.words_[static_cast<size_t>(w)] = ~std::uint64_t{0};
      else if (t < lo + 64)
        s.words_[static_cast<size_t>(w)] = ~std::uint64_t{0} << (t - lo);
    }
    return s;
  }
  // The first frame in the set from t on, kHorizon if none.
  int firstFrom(int t) const {
    if (t >= kHorizon) return kHorizon;
    int w = t / 64;
    std::uint64_t bits = words_[static_cast<size_t>(w)] & (~std::uint64_t{0} << (t % 64));
    while (!bits) {
      if (++w == kWords) return kHorizon;
      bits = words_[static_cast<size_t>(w)];
    }
    return std::min(w * 64 + std::countr_zero(bits), kHorizon);
  }
  // The last frame in the set up to t, -1 if none.
  int lastUpTo(int t) const {
    if (t < 0) return -1;
    int w = t / 64;
    std::uint64_t bits = words_[static_cast<size_t>(w)] & (~std::uint64_t{0} >> (63 - t % 64));
    while (!bits) {
      if (--w < 0) return -1;
      bits = words_[static_cast<size_t>(w)];
    }
    return w * 64 + 63 - std::countl_zero(bits);
  }
  template <class F>
  void forEach(F f) const {
    for (int w = 0; w < kWords; ++w)
      for (std::uint64_t bits = words_[static_cast<size_t>(w)]; bits; bits &= bits - 1)
        f(w * 64 + std::countr_zero(bits));
  }

 private:
  static constexpr int kWords = (kHorizon + 63) / 64;
  static_assert(kWords == 3);
  using Words = std::array<std::uint64_t, kWords>;
  explicit FrameSet(Words w) : words_(w) {}
  static size_t word(int t) { return static_cast<size_t>(t / 64); }
  static std::uint64_t bit(int t) { return std::uint64_t{1} << (t % 64); }
  Words words_{};
};

// Where the goat's hazards are in each coming frame up to the horizon, as
// the lifts from its track at which it would touch one: those it knows of,
// and those that may come. Everything lies on its track, so the lifts that
// touch anything in a frame run from below 0 up to a clearance, and one span
// a frame holds them. The map is kept from goat to goat; only the frames a
// goat's hazards touched are cleared for the next.
class HazardMap {
 public:
  void reset(const eng::Box& body, double towardsMiddle) {
    sure_.clear();
    guessed_.clear();
    body_ = body;
    towardsMiddle_ = towardsMiddle;
    any_ = false;
  }

  // Hazards that lie there (sure) or that may come.
  void add(const std::vector<Hazard>& hazards, bool sure) {
    Frames& into = sure ? sure_ : guessed_;
    // Hazards at the same rows widen the same frames the same way, and many
    // share their rows (every knock that may come lands on one line) and
    // overlap one after the other: such runs are joined and widened once.
    Run run;
    double velocity = 0, perFrame = 0;  // the last hazard's speed, and frames a unit of it
    for (const Hazard& h : hazards) {
      auto dx = [&](int t) { return h.velocity * (t + 1 - h.from); };
      auto pastLeft = [&](int t) { return body_.left < h.box.right + dx(t); };
      auto shortOfRight = [&](int t) { return h.box.left + dx(t) < body_.right; };
      int first = std::max(h.from, 0);
      if (first >= kHorizon) continue;
      // Moving one way, it passes the body's near edge once and then its far
      // one, so it is level in one run of frames: the run starts where it has
      // passed the near edge and ends where it has passed the far one, both
      // found by halving. Standing still, it is level in all frames or none.
      int end = kHorizon;
      // The edges' frames are worked out, then settled on the tests themselves.
      if (h.velocity != velocity) {
        velocity = h.velocity;
        perFrame = 1 / velocity;
      }
      auto edge = [&](double gap) { return h.from - 1 + gap * perFrame; };
      if (h.velocity > 0) {
        first = settle(first, kHorizon, edge(body_.left - h.box.right), pastLeft);
        end =
            settle(first, kHorizon, edge(body_.right - h.box.left), [&](int t) { return !shortOfRight(t); });
      } else if (h.velocity < 0) {
        first = settle(first, kHorizon, edge(body_.right - h.box.left), shortOfRight);
        end = settle(first, kHorizon, edge(body_.left - h.box.right), [&](int t) { return !pastLeft(t); });
      }
      if (first >= end || !(pastLeft(first) && shortOfRight(first))) continue;
      // The body, moved `lift` towards the middle, overlaps the hazard's rows
      // for lifts strictly between these two.
      const double lo = towardsMiddle_ > 0 ? h.box.top - body_.bottom : body_.top - h.box.bottom;
      const double hi = towardsMiddle_ > 0 ? h.box.bottom - body_.top : body_.bottom - h.box.top;
      if (!run.joins(first, end, lo, hi)) {
        run.widen(into);
        run = {first, end, lo, hi};
      }
      any_ = true;
    }
    run.widen(into);
  }

  bool any() const { return any_; }
  // Whether anything, sure or guessed, comes up to the goat before the horizon.
  bool anyAhead() const { return !sure_.busy.empty() || !guessed_.busy.empty(); }
  // The frames that hold anything sure (or, with `guesses`, guessed).
  FrameSet busy(bool guesses) const { return guesses ? sure_.busy | guessed_.busy : sure_.busy; }
  // Every span runs from 0 or below to 0 or above: they start empty at 0 and
  // only widen. So a goat above its track (lift > 0) in frame t is hit
  // exactly when it is below this.
  double clearance(size_t t, bool guesses) const {
    return guesses ? std::max(sure_.at[t].hi, guessed_.at[t].hi) : sure_.at[t].hi;
  }
  // Whether a goat `lift` from its track in frame t (0 <= t < kHorizon) is
  // hit by something sure or, with `guesses`, by something that may come.
  bool hitAt(size_t t, double lift, bool guesses) const {
    const Span& s = sure_.at[t];
    if (lift > s.lo && lift < s.hi) return true;
    if (!guesses) return false;
    const Span& g = guessed_.at[t];
    return lift > g.lo && lift < g.hi;
  }

 private:
  // The same, starting from a guess at it and stepping to the exact frame.
  template <class Pred>
  static int settle(int lo, int hi, double guess, const Pred& holds) {
    if (!(guess > lo)) return holds(lo) ? lo : firstTrue(lo, hi, holds);
    if (!(guess < hi)) return holds(hi - 1) ? firstTrue(lo, hi, holds) : hi;
    int t = static_cast<int>(guess);
    while (t > lo && holds(t - 1)) --t;
    while (t < hi && !holds(t)) ++t;
    return t;
  }
  // The first t in [lo, hi) for which `holds` does, `hi` if none, where it
  // holds from some t on.
  template <class Pred>
  static int firstTrue(int lo, int hi, const Pred& holds) {
    int end = hi;
    while (lo < end) {
      const int mid = lo + (end - lo) / 2;
      if (holds(mid))
        end = mid;
      else
        lo = mid + 1;
    }
    return lo;
  }

  struct Span {
    double lo = 0, hi = 0;  // empty while hi <= lo
    bool empty() const { return hi <= lo; }
  };
  struct Frames;
  // Frames [first, end) where hazards at rows lo .. hi are level with the body.
  struct Run {
    int first = 0, end = 0;
    double lo = 0, hi = 0;
    // Takes in another run of the same rows that overlaps or touches this one.
    bool joins(int f, int e, double l, double h) {
      if (l != lo || h != hi || f > end || e < first) return false;
      first = std::min(first, f);
      end = std::max(end, e);
      return true;
    }
    void widen(Frames& into) const {
      if (first < end) into.widen(first, end, lo, hi);
    }
  };
  // A span a frame, and the frames [from, to) that any hazard widened.
  // A span a frame, the frames [from, to) that any hazard widened, and
  // those of them whose span holds anything.
  struct Frames {
    std::array<Span, kHorizon> at{};
    int from = kHorizon, to = 0;
    FrameSet busy;
    void clear() {
      for (int t = from; t < to; ++t) at[static_cast<size_t>(t)] = Span{};
      from = kHorizon;
      to = 0;
      busy.clear();
    }
    void widen(int first, int end, double lo, double hi) {
      for (int t = first; t < end; ++t) {
        Span& s = at[static_cast<size_t>(t)];
        s.lo = std::min(s.lo, lo);
        s.hi = std::max(s.hi, hi);
        if (!s.empty()) busy.add(t);
      }
      from = std::min(from, first);
      to = std::max(to, end);
    }
  };

  eng::Box body_;
  double towardsMiddle_ = 1;
  Frames sure_, guessed_;
  bool any_ = false;
};

// What the goat can do now, stay on its track or jump, each worth the frame
// of the first hit it cannot avoid afterwards however it plays on; kHorizon
// when it can keep clear of everything it minds.
struct Choice {
  int stay = kHorizon;
  int jump = kHorizon;
};

// With `guesses`, the knocks that may come count as hits too.
Choice weighUp(const HazardMap& map, const JumpCourse& course, int immuneFrames, bool guesses) {
  Choice c;
  if (!map.any()) return c;
  const int landing = course.landing();
  const double* lift = course.lifts.data();
  // The frames that can hurt: with anything in them and the goat no longer
  // immune, so that a jump looks only at the frames that matter. A hit past
  // the horizon counts as the horizon, as does a jump landing past it
  // unhurt, so nothing past it is looked at: frames from the horizon on read
  // as the horizon. While the jump is held at its top the lift is the same
  // whatever frame it started in: the frames that hit a goat up there make
  // that part one look-up, and only the way up and the way down are walked
  // frame by frame. Staying is hit in the frames of stayHits only.
  const FrameSet hurts = map.busy(guesses) & FrameSet::from(immuneFrames);
  // In those frames a goat at a lift is hit when the lift lies strictly
  // between low and high: above its track below the clearance, and on it
  // where staying is hit.
  FrameSet highHits, stayHits;
  std::array<double, kHorizon> low, high;
  hurts.forEach([&](int u) {
    const auto i = static_cast<size_t>(u);
    if (map.hitAt(i, course.top, guesses)) highHits.add(u);
    const bool stayHit = map.hitAt(i, 0, guesses);
    if (stayHit) stayHits.add(u);
    low[i] = stayHit ? -1 : 0;
    high[i] = map.clearance(i, guesses);
  });
  const int lastStayHit = stayHits.lastUpTo(kHorizon - 1);
  // best[t]: the latest first hit from frame t with the goat on its track
  // and free to jump; past lastStayHit staying keeps clear to the horizon.
  std::array<int, kHorizon> best;
  auto bestFrom = [&](int t) { return t > lastStayHit ? kHorizon : best[static_cast<size_t>(t)]; };
  auto firstHit = [&](int t, int from, int until) {
    until = std::min(until, kHorizon);
    for (int u = hurts.firstFrom(from); u < until; u = hurts.firstFrom(u + 1)) {
      const auto i = static_cast<size_t>(u);
      if (lift[u - t] > low[i] && lift[u - t] < high[i]) return u;
    }
    return -1;
  };
  auto jumpFrom = [&](int t) {
    int u = firstHit(t, t, t + course.held0);
    if (u < 0) {
      const int high = highHits.firstFrom(t + course.held0);
      u = high <= t + course.held1 ? high : firstHit(t, t + course.held1 + 1, t + landing);
    }
    return u >= 0 ? std::min(u, kHorizon) : bestFrom(t + landing);
  };
  auto stayFrom = [&](int t) { return stayHits.has(t) ? t : bestFrom(t + 1); };
  // Nothing beats keeping clear to the horizon: where staying does, the
  // jump is not weighed, and nor is it in the frames before, down to the
  // previous one where staying is hit.
  for (int t = lastStayHit; t >= 0;) {
    const int stay = stayFrom(t);
    if (stay >= kHorizon) {
      const int below = stayHits.lastUpTo(t - 1);
      std::fill(best.begin() + below + 1, best.begin() + t + 1, kHorizon);
      t = below;
      continue;
    }
    best[static_cast<size_t>(t)] = std::max(stay, jumpFrom(t));
    --t;
  }
  c.stay = stayFrom(0);
  c.jump = jumpFrom(0);
  return c;
}

// Frames from now in which the goat still cannot be hurt.
int immuneFrames(const HeadButtGoat& goat) {
  if (goat.CanScore == 1) return 0;
  // The hurt timer runs out in the timer step of frame (left - 1) from now.
  return std::max(goat.timerFrames(1) - 1, 0);
}

// The player's view of the field in one frame, and the storage it plans
// in, kept from frame to frame so that a frame allocates next to nothing.
// Every frame is planned afresh from what the scene shows; what carries over
// is storage and the jump's course.
class Planner {
 public:
  Planner() {
    for (int k = 0; k < kHorizon; ++k)
      spread_[static_cast<size_t>(k)] = kBeeSpread * std::sqrt(static_cast<double>(k + 1));
  }

  void play(eng::Game& game, const std::string& option);

 private:
  // What each side (0 top, 1 bottom) faces is the same for both its goats:
  // found for the first that asks, kept for the second.
  struct Side {
    std::vector<Hazard> lying, knocks;
    bool lyingFound = false, knocksFound = false;
  };

  void begin(const eng::Scene& scene, const eng::SpriteLibrary& sprites, double speed);
  const std::vector<Hazard>& hazardsFacing(int side);
  const std::vector<Hazard>& knocksToCome(int side);
  void findKnocksToCome(bool bottom, std::vector<Hazard>& out);
  const std::vector<FlyingBee*>& bees();
  bool beeComingOver(const HeadButtGoat& goat);
  bool wantsToJump(const HeadButtGoat& goat);

  const eng::Scene* scene_ = nullptr;
  const eng::SpriteDef* hazard_ = nullptr;  // what a landed bee's box is
  const eng::SpriteDef* fall_ = nullptr;    // and a knocked one's
  double speed_ = 0;
  std::vector<FlyingBee*> bees_;
  bool beesFound_ = false;
  Side sides_[2];
  JumpCourse course_;
  HazardMap map_;
  // The bees of the half a side's knocks come from, as the search reads them.
  struct BeeView {
    const FlyingBee* bee;
    eng::Box box;
    double dir;                  // +1 flying right, -1 left
    double laneTop, laneBottom;  // its lane's rows, with the bob
    int landing;                 // frames a knock takes to land
  };
  std::vector<BeeView> beeViews_;
  // A bee's spread after k + 1 frames.
  std::array<double, kHorizon> spread_;
};

void Planner::begin(const eng::Scene& scene, const eng::SpriteLibrary& sprites, double speed) {
  scene_ = &scene;
  hazard_ = sprites.find("BeeHazard");
  fall_ = sprites.find("BeeFall");
  speed_ = speed;
  beesFound_ = false;
  for (Side& s : sides_) s.lyingFound = s.knocksFound = false;
}

const std::vector<FlyingBee*>& Planner::bees() {
  if (!beesFound_) {
    bees_.clear();
    scene_->forEach<FlyingBee>([this](FlyingBee& bee) { bees_.push_back(&bee); });
    beesFound_ = true;
  }
  return bees_;
}

// Hazards that lie on the side's track or will once a knocked bee has landed.
// A knocked bee lies on it from the frame after it lands: its piece lays the
// hazard, which then moves with the track.
const std::vector<Hazard>& Planner::hazardsFacing(int side) {
  Side& s = sides_[side];
  if (s.lyingFound) return s.lying;
  s.lyingFound = true;
  const bool bottom = side == 1;
  const double velocity = bottom ? -speed_ : speed_;
  std::vector<Hazard>& out = s.lying;
  out.clear();
  scene_->forEach<BeeHazard>([&](BeeHazard& h) {
    if (inBottomHalf(h.y) != bottom) return;
    if (auto b = h.box()) out.push_back({*b, velocity, 0});
  });
  if (!hazard_) return out;
  const double landY = bottom ? kBottomHazardY : kTopHazardY;
  scene_->forEach<BeeFall>([&](BeeFall& f) {
    if (inBottomHalf(f.ystart) == bottom) return;
    const auto b = f.box();
    if (!b) return;
    const int landed = framesToLand(b->top, b->bottom, bottom);
    out.push_back({hazardBoxAt(*hazard_, f.x, landY), velocity, landed + 1});
  });
  return out;
}

const std::vector<Hazard>& Planner::knocksToCome(int side) {
  Side& s = sides_[side];
  if (!s.knocksFound) {
    findKnocksToCome(side == 1, s.knocks);
    s.knocksFound = true;
  }
  return s.knocks;
}

// Bees the other row's goats may knock onto this side's track soon: a bee
// that comes up to one of them while it can be high enough to meet it would
// land about where they meet. Where and when is a guess, from the bees' mean
// speed and its spread.
void Planner::findKnocksToCome(bool bottom, std::vector<Hazard>& out) {
  out.clear();
  if (!hazard_ || !fall_) return;
  const double velocity = bottom ? -speed_ : speed_;
  const double landY = bottom ? kBottomHazardY : kTopHazardY;
  const double fallTop = fall_->bbox.top - fall_->originY;
  const double fallBottom = fall_->bbox.bottom - fall_->originY;
  beeViews_.clear();
  for (FlyingBee* bee : bees()) {
    if (inBottomHalf(bee->y) == bottom) continue;
    const auto bb = bee->box();
    if (!bb) continue;
    // Ordinary bees fly left below the line and right above it; bonus bees the other way.
    bool leftwards = !bottom;
    if (bee->is<BonusBeeFlying>()) leftwards = !leftwards;
    beeViews_.push_back({bee, *bb, leftwards ? -1.0 : 1.0, bb->top + (bee->ystart - bee->y) - kBob,
                         bb->bottom + (bee->ystart - bee->y) + kBob,
                         framesToLand(bee->y + fallTop, bee->y + fallBottom, bottom)});
  }
  if (beeViews_.empty()) return;
  scene_->forEach<HeadButtGoat>([&](HeadButtGoat& goat) {
    const HeadButtGoat* other = &goat;
    if (inBottomHalf(other->ystart) == bottom || other->CanScore != 1) return;
    const auto body = other->box();
    if (!body) return;
    const double towardsMiddle = other->JumpHeight > 0 ? 1 : -1;
    // Its body as it stands on its track, wherever it is now.
    const double back = (other->ystart - other->y);
    const eng::Box standing{body->left, body->top + back, body->right, body->bottom + back};
    const LiftsAhead reach(*other, course_);
    for (const BeeView& view : beeViews_) {
      const FlyingBee* bee = view.bee;
      const eng::Box* bb = &view.box;
      const double dir = view.dir;
      const int landing = view.landing;
      // The lifts at which the goat meets the lane.
      const double lo = towardsMiddle > 0 ? view.laneTop - standing.bottom : standing.top - view.laneBottom;
      const double hi = towardsMiddle > 0 ? view.laneBottom - standing.top : standing.bottom - view.laneTop;
      const double halfWidths = (standing.right - standing.left + bb->right - bb->left) / 2;
      auto offAt = [&](int k) { return (bee->x + dir * kBeeMeanStep * (k + 1) - other->x) * dir; };
      // It comes closer every frame while its spread grows, so the frames
      // before it can be there are one run at the start. Where that run ends
      // is worked out from the mean step and the spread, then settled on the
      // test itself.
      auto notThereYet = [&](int k) { return offAt(k) < -halfWidths - spread_[static_cast<size_t>(k)]; };
      int k = 0;
      if (const double gap = (bee->x - other->x) * dir + halfWidths; gap < 0) {
        // kBeeMeanStep r^2 + kBeeSpread r + gap = 0, r the root of the frames flown.
        const double r =
            (std::sqrt(kBeeSpread * kBeeSpread - 4 * kBeeMeanStep * gap) - kBeeSpread) / (2 * kBeeMeanStep);
        k = static_cast<int>(std::clamp(std::ceil(r * r) - 1, 0.0, static_cast<double>(kHorizon)));
      }
      while (k > 0 && !notThereYet(k - 1)) --k;
      while (k < kHorizon && notThereYet(k)) ++k;
      for (; k < kHorizon; ++k) {
        const double atX = bee->x + dir * kBeeMeanStep * (k + 1);
        const double spread = spread_[static_cast<size_t>(k)];
        const double off = (atX - other->x) * dir;
        if (off > halfWidths + spread) break;      // gone past
        if (off < -halfWidths - spread) continue;  // not there yet
        const LiftRange r = reach.at(k);
        if (r.high <= lo || r.low >= hi) continue;
        out.push_back({hazardBoxAt(*hazard_, atX, landY), velocity, k + 1 + landing + 1});
        // The first certain meeting is where it ends.
        if (r.low > lo && r.high < hi && std::abs(off) < halfWidths - spread) break;
      }
    }
  });
}

bool Planner::beeComingOver(const HeadButtGoat& goat) {
  const bool bottom = inBottomHalf(goat.ystart);
  for (FlyingBee* bee : bees()) {
    if (inBottomHalf(bee->y) != bottom) continue;
    // Ordinary bees fly left below the line and right above it; bonus bees the other way.
    bool leftwards = bottom;
    if (bee->is<BonusBeeFlying>()) leftwards = !leftwards;
    const double ahead = leftwards ? bee->x - goat.x : goat.x - bee->x;
    const double frames = ahead / kBeeMeanStep;
    if (frames >= kBeeSoonest && frames <= kBeeLatest) return true;
  }
  return false;
}

bool Planner::wantsToJump(const HeadButtGoat& goat) {
  auto body = goat.box();
  if (!body) return false;
  const int side = inBottomHalf(goat.ystart) ? 1 : 0;
  map_.reset(*body, goat.JumpHeight > 0 ? 1 : -1);
  map_.add(hazardsFacing(side), true);
  const int immune = immuneFrames(goat);
  const Choice sure = weighUp(map_, course_, immune, false);
  if (sure.jump != sure.stay) return sure.jump > sure.stay;
  if (sure.jump < kHorizon) return false;  // nothing helps: stay put
  // Clear of what lies there either way: mind the knocks that may come.
  map_.add(knocksToCome(side), false);
  const Choice likely = weighUp(map_, course_, immune, true);
  if (likely.jump != likely.stay) return likely.jump > likely.stay;
  // Go for a bee only with nothing at all heading this way: a goat in the
  // air cannot dodge what the other side sends back meanwhile.
  if (map_.anyAhead()) return false;
  return goat.CanScore == 1 && beeComingOver(goat);
}

void Planner::play(eng::Game& game, const std::string& option) {
  const eng::Scene& scene = game.scene();
  const GlobalState& g = game.service<GlobalState>();
  if (g.Pause != 0 || scene.exists<TransitionFadeHeadButt>()) return;
  const bool playTop = option != "bottom";
  const bool playBottom = option != "top";
  begin(scene, game.sprites(), g.RevSpeed);
  course_.shapeFor(std::max(1, static_cast<int>(std::lround(kHoldSeconds * game.measuredFps()))));
  int finger = kFirstFinger;
  // Taps wait for the frame's input step, so the scene stays as it is while it is walked.
  scene.forEach<HeadButt_FrameTrigger>([&](HeadButt_FrameTrigger& zone) {
    const int myFinger = finger++;
    HeadButtGoat* goat = zone.Goat.get();
    if (!goat || goat->IsJumping != 0) return;
    const bool top = goat->is<HeadButtGoatTopRow>();
    if ((top && !playTop) || (!top && !playBottom)) return;
    if (!wantsToJump(*goat)) return;
    const auto zb = zone.box();
    if (!zb) return;
    game.tapScene((zb->left + zb->right) / 2, (zb->top + zb->bottom) / 2, myFinger);
  });
}

}  // namespace

eng::Autoplayer makeVersusAutoplayer() {
  return [planner = Planner{}](eng::Game& game, const std::string& option) mutable {
    planner.play(game, option);
  };
}

}  // namespace versus
