#include "versus/VersusAutoplay.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// How far from its track the goat is after each frame's update, from a tap
// in this frame's input until it stands on the track again (the last entry, 0).
std::vector<double> jumpLifts(int holdFrames) {
  std::vector<double> lifts;
  double lift = 0;
  enum { kOut, kHeld, kBack } state = kOut;
  int hold = 0;
  while (true) {
    if (state == kHeld && --hold <= 0) state = kBack;
    if (state == kOut) {
      lift += kJumpStep;
      if (lift >= kReach) {
        lift = kReach;
        state = kHeld;
        hold = holdFrames;
      }
    } else if (state == kBack) {
      lift -= kJumpStep;
      if (lift <= 0) break;
    }
    lifts.push_back(lift);
  }
  lifts.push_back(0);
  return lifts;
}

// The hazard box of a knocked bee, where it will lie on its landing.
eng::Box hazardBoxAt(const eng::SpriteDef& hazard, double x, double y) {
  return {x + hazard.bbox.left - hazard.originX, y + hazard.bbox.top - hazard.originY,
          x + hazard.bbox.right - hazard.originX, y + hazard.bbox.bottom - hazard.originY};
}

// Frames until a knocked bee whose box spans `top` .. `bottom` now, moving
// in the coming frames' updates, meets the track it falls towards.
int framesToLand(double top, double bottom, bool towardsBottom) {
  const double trackTop = towardsBottom ? kBottomTrackY : kTopTrackY;
  for (int k = 0; k < 4 * kHorizon; ++k) {
    const double dy = kFallSpeed * (k + 1) * (towardsBottom ? 1 : -1);
    if (towardsBottom ? bottom + dy > trackTop : top + dy < trackTop + kTrackDepth) return k;
  }
  return 4 * kHorizon;
}

struct Goats {
  const eng::Scene& scene;
  const eng::SpriteDef* hazard;  // what a landed bee's box is
  const eng::SpriteDef* fall;    // and a knocked one's
  double speed;
  // The knocks that may come onto each side's track (0 top, 1 bottom) are
  // the same for both goats of that side: found for the first, kept for the second.
  mutable std::vector<Hazard> knocks[2];
  mutable bool knocksFound[2] = {false, false};
};

// Hazards that lie on the goat's track or will once a knocked bee has landed.
// A knocked bee lies on it from the frame after it lands: its piece lays the
// hazard, which then moves with the track.
std::vector<Hazard> hazardsFacing(const Goats& all, const HeadButtGoat& goat) {
  const bool bottom = inBottomHalf(goat.ystart);
  const double velocity = bottom ? -all.speed : all.speed;
  std::vector<Hazard> out;
  out.reserve(16);
  for (BeeHazard* h : all.scene.all<BeeHazard>()) {
    if (inBottomHalf(h->y) != bottom) continue;
    if (auto b = h->box()) out.push_back({*b, velocity, 0});
  }
  if (!all.hazard) return out;
  const double landY = bottom ? kBottomHazardY : kTopHazardY;
  for (BeeFall* f : all.scene.all<BeeFall>()) {
    if (inBottomHalf(f->ystart) == bottom) continue;
    const auto b = f->box();
    if (!b) continue;
    const int landed = framesToLand(b->top, b->bottom, bottom);
    out.push_back({hazardBoxAt(*all.hazard, f->x, landY), velocity, landed + 1});
  }
  return out;
}

// How far from its track a goat can be in each coming frame: where its jump
// under way takes it, and once it is back on the track anything up to what
// a jump started then would reach.
struct LiftRange {
  double low, high;
};
std::vector<LiftRange> liftsAhead(const HeadButtGoat& goat, const std::vector<double>& lifts, int holdFrames,
                                  int frames) {
  // Where the goat is in the course of a jump: the entry of `lifts` it showed last frame.
  const int reached = static_cast<int>(std::ceil(kReach / kJumpStep)) - 1;
  const double lift = std::abs(goat.y - goat.ystart);
  int last = -1;
  if (goat.IsJumping == HeadButtGoat::kOut) {
    last = static_cast<int>(std::lround(lift / kJumpStep)) - 1;
  } else if (goat.IsJumping == HeadButtGoat::kHeld) {
    last = reached + holdFrames - goat.timerFrames(0);
  } else if (goat.IsJumping == HeadButtGoat::kBack) {
    for (int p = static_cast<int>(lifts.size()) - 1; p > reached; --p)
      if (std::abs(lifts[static_cast<size_t>(p)] - lift) < 0.5) {
        last = p;
        break;
      }
  }
  std::vector<LiftRange> out;
  out.reserve(static_cast<size_t>(frames));
  int freeFrom = 0;
  for (int k = 0; k < frames; ++k) {
    const int p = last < 0 ? -1 : last + 1 + k;
    if (p >= 0 && p < static_cast<int>(lifts.size())) {
      const double l = lifts[static_cast<size_t>(p)];
      out.push_back({l, l});
      freeFrom = k + 1;
      continue;
    }
    out.push_back({0, std::min(kJumpStep * (k - freeFrom + 1), kReach)});
  }
  return out;
}

// Bees the other row's goats may knock onto this goat's track soon: a bee
// that comes up to one of them while it can be high enough to meet it would
// land about where they meet. Where and when is a guess, from the bees' mean
// speed and its spread.
std::vector<Hazard> findKnocksToCome(const Goats& all, bool bottom, const std::vector<double>& lifts,
                                     int holdFrames) {
  std::vector<Hazard> out;
  if (!all.hazard || !all.fall) return out;
  const double velocity = bottom ? -all.speed : all.speed;
  const double landY = bottom ? kBottomHazardY : kTopHazardY;
  const double fallTop = all.fall->bbox.top - all.fall->originY;
  const double fallBottom = all.fall->bbox.bottom - all.fall->originY;
  for (HeadButtGoat* other : all.scene.all<HeadButtGoat>()) {
    if (inBottomHalf(other->ystart) == bottom || other->CanScore != 1) continue;
    const auto body = other->box();
    if (!body) continue;
    const double towardsMiddle = other->JumpHeight > 0 ? 1 : -1;
    // Its body as it stands on its track, wherever it is now.
    const double back = (other->ystart - other->y);
    const eng::Box standing{body->left, body->top + back, body->right, body->bottom + back};
    const std::vector<LiftRange> reach = liftsAhead(*other, lifts, holdFrames, kHorizon);
    for (FlyingBee* bee : all.scene.all<FlyingBee>()) {
      if (inBottomHalf(bee->y) == bottom) continue;
      const auto bb = bee->box();
      if (!bb) continue;
      // Ordinary bees fly left below the line and right above it; bonus bees the other way.
      bool leftwards = !bottom;
      if (bee->is<BonusBeeFlying>()) leftwards = !leftwards;
      const double dir = leftwards ? -1 : 1;
      // The lane's rows, with its bob, and the lifts at which the goat meets them.
      const double laneTop = bb->top + (bee->ystart - bee->y) - kBob;
      const double laneBottom = bb->bottom + (bee->ystart - bee->y) + kBob;
      const double lo = towardsMiddle > 0 ? laneTop - standing.bottom : standing.top - laneBottom;
      const double hi = towardsMiddle > 0 ? laneBottom - standing.top : standing.bottom - laneTop;
      const double halfWidths = (standing.right - standing.left + bb->right - bb->left) / 2;
      const int landing = framesToLand(bee->y + fallTop, bee->y + fallBottom, bottom);
      auto offAt = [&](int k) { return (bee->x + dir * kBeeMeanStep * (k + 1) - other->x) * dir; };
      auto spreadAt = [](int k) { return kBeeSpread * std::sqrt(static_cast<double>(k + 1)); };
      // It comes closer every frame while its spread grows, so the frames
      // before it can be there are one run at the start, found by halving.
      int k = 0;
      for (int hi = kHorizon; k < hi;) {
        const int mid = k + (hi - k) / 2;
        if (offAt(mid) < -halfWidths - spreadAt(mid))
          k = mid + 1;
        else
          hi = mid;
      }
      for (; k < kHorizon; ++k) {
        const double atX = bee->x + dir * kBeeMeanStep * (k + 1);
        const double spread = spreadAt(k);
        const double off = (atX - other->x) * dir;
        if (off > halfWidths + spread) break;      // gone past
        if (off < -halfWidths - spread) continue;  // not there yet
        const LiftRange& r = reach[static_cast<size_t>(k)];
        if (r.high <= lo || r.low >= hi) continue;
        out.push_back({hazardBoxAt(*all.hazard, atX, landY), velocity, k + 1 + landing + 1});
        // The first certain meeting is where it ends.
        if (r.low > lo && r.high < hi && std::abs(off) < halfWidths - spread) break;
      }
    }
  }
  return out;
}

const std::vector<Hazard>& knocksToCome(const Goats& all, const HeadButtGoat& goat, const std::vector<double>& lifts,
                                        int holdFrames) {
  const int side = inBottomHalf(goat.ystart) ? 1 : 0;
  if (!all.knocksFound[side]) {
    all.knocks[side] = findKnocksToCome(all, side == 1, lifts, holdFrames);
    all.knocksFound[side] = true;
  }
  return all.knocks[side];
}

// Where the goat's hazards are in each coming frame, as the lifts from its
// track at which it would touch one: those it knows of, and those that may
// come. Everything lies on its track, so the lifts that touch anything in a
// frame run from below 0 up to a clearance, and one span a frame holds them.
class HazardMap {
 public:
  HazardMap(const eng::Box& body, double towardsMiddle, int frames)
      : body_(body),
        towardsMiddle_(towardsMiddle),
        frames_(frames),
        sure_(static_cast<size_t>(frames)),
        guessed_(static_cast<size_t>(frames)) {}

  // Hazards that lie there (sure) or that may come.
  void add(const std::vector<Hazard>& hazards, bool sure) {
    auto& into = sure ? sure_ : guessed_;
    // Hazards at the same rows widen the same frames the same way, and many
    // share their rows (every knock that may come lands on one line): each
    // such group marks the runs of frames its hazards are level with the
    // body, and the group's span goes into every frame marked.
    struct Group {
      double lo, hi;
      std::vector<int> starts;  // +1 where a run starts, -1 where it ends
    };
    std::vector<Group> groups;
    for (const Hazard& h : hazards) {
      auto dx = [&](int t) { return h.velocity * (t + 1 - h.from); };
      auto pastLeft = [&](int t) { return body_.left < h.box.right + dx(t); };
      auto shortOfRight = [&](int t) { return h.box.left + dx(t) < body_.right; };
      int first = std::max(h.from, 0);
      if (first >= frames_) continue;
      // Moving one way, it passes the body's near edge once and then its far
      // one, so it is level in one run of frames: the run starts where it has
      // passed the near edge and ends where it has passed the far one, both
      // found by halving. Standing still, it is level in all frames or none.
      int end = frames_;
      // The edges' frames are worked out, then settled on the tests themselves.
      auto edge = [&](double gap) { return h.from - 1 + gap / h.velocity; };
      if (h.velocity > 0) {
        first = settle(first, frames_, edge(body_.left - h.box.right), pastLeft);
        end = settle(first, frames_, edge(body_.right - h.box.left), [&](int t) { return !shortOfRight(t); });
      } else if (h.velocity < 0) {
        first = settle(first, frames_, edge(body_.right - h.box.left), shortOfRight);
        end = settle(first, frames_, edge(body_.left - h.box.right), [&](int t) { return !pastLeft(t); });
      }
      if (first >= end || !(pastLeft(first) && shortOfRight(first))) continue;
      // The body, moved `lift` towards the middle, overlaps the hazard's rows
      // for lifts strictly between these two.
      const double lo = towardsMiddle_ > 0 ? h.box.top - body_.bottom : body_.top - h.box.bottom;
      const double hi = towardsMiddle_ > 0 ? h.box.bottom - body_.top : body_.bottom - h.box.top;
      auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& x) { return x.lo == lo && x.hi == hi; });
      if (g == groups.end()) {
        groups.push_back({lo, hi, std::vector<int>(static_cast<size_t>(frames_ + 1), 0)});
        g = groups.end() - 1;
      }
      ++g->starts[static_cast<size_t>(first)];
      --g->starts[static_cast<size_t>(end)];
      any_ = true;
    }
    for (const Group& g : groups) {
      int level = 0;
      for (int t = 0; t < frames_; ++t) {
        level += g.starts[static_cast<size_t>(t)];
        if (level <= 0) continue;
        Span& s = into[static_cast<size_t>(t)];
        s.lo = std::min(s.lo, g.lo);
        s.hi = std::max(s.hi, g.hi);
      }
    }
  }

  bool any() const { return any_; }
  // Whether anything, sure or guessed, comes up to the goat within `frames` frames.
  bool anyBefore(int frames) const {
    for (int t = 0; t < std::min(frames, frames_); ++t)
      if (!sure_[static_cast<size_t>(t)].empty() || !guessed_[static_cast<size_t>(t)].empty()) return true;
    return false;
  }
  // Whether frame t holds anything sure (or, with `guesses`, guessed).
  bool busy(int t, bool guesses) const {
    if (t < 0 || t >= frames_) return false;
    return !sure_[static_cast<size_t>(t)].empty() || (guesses && !guessed_[static_cast<size_t>(t)].empty());
  }
  bool hits(int t, double lift) const { return touches(sure_, t, lift); }
  bool mayHit(int t, double lift) const { return touches(guessed_, t, lift); }
  // Whether a goat `lift` from its track in frame t (0 <= t < frames) is hit,
  // as hits() || (guesses && mayHit()), for the planner's inner loop.
  bool hitAt(size_t t, double lift, bool guesses) const {
    const Span& s = sure_[t];
    if (lift > s.lo && lift < s.hi) return true;
    if (!guesses) return false;
    const Span& g = guessed_[t];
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
  using Frames = std::vector<Span>;
  static bool touches(const Frames& frames, int t, double lift) {
    if (t < 0 || t >= static_cast<int>(frames.size())) return false;
    const Span& s = frames[static_cast<size_t>(t)];
    return lift > s.lo && lift < s.hi;
  }

  eng::Box body_;
  double towardsMiddle_;
  int frames_;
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
Choice weighUp(const HazardMap& map, const std::vector<double>& lifts, int immuneFrames, bool guesses) {
  Choice c;
  if (!map.any()) return c;
  const int landing = static_cast<int>(lifts.size());
  auto hit = [&](int t, double lift) {
    return t >= immuneFrames && (map.hits(t, lift) || (guesses && map.mayHit(t, lift)));
  };
  // best[t]: the latest first hit from frame t with the goat on its track and free to jump.
  std::array<int, kHorizon + 1> best;
  best.fill(kHorizon);
  auto bestFrom = [&](int t) { return t >= kHorizon ? kHorizon : best[static_cast<size_t>(t)]; };
  // next[u]: the first frame from u on with anything in it, so that a jump
  // looks only at the frames that matter. A hit past the horizon counts as
  // the horizon, as does a jump landing past it unhurt, so nothing past it
  // is looked at: frames from the horizon on read as the horizon.
  std::array<int, kHorizon + 1> next;
  next[kHorizon] = kHorizon;
  for (int u = kHorizon - 1; u >= 0; --u)
    next[static_cast<size_t>(u)] = map.busy(u, guesses) ? u : next[static_cast<size_t>(u + 1)];
  auto upTo = [](int u) { return static_cast<size_t>(std::min(u, kHorizon)); };
  const double* lift = lifts.data();
  // Frames before the goat can be hurt hold no hit.
  auto firstHit = [&](int t, int from, int until) {
    until = std::min(until, kHorizon);
    for (int u = std::max(next[upTo(from)], immuneFrames); u < until; u = next[static_cast<size_t>(u + 1)])
      if (map.hitAt(static_cast<size_t>(u), lift[u - t], guesses)) return u;
    return -1;
  };
  // While the jump is held at its top the lift is the same whatever frame it
  // started in: the first frame from u on that hits a goat up there is one
  // look-up, and only the way up and the way down are walked frame by frame.
  const auto top = std::max_element(lifts.begin(), lifts.end());
  const int held0 = static_cast<int>(top - lifts.begin());
  int held1 = held0;
  while (held1 + 1 < landing && lifts[static_cast<size_t>(held1 + 1)] == *top) ++held1;
  std::array<int, kHorizon + 1> nextHighHit;
  nextHighHit[kHorizon] = kHorizon;
  for (int u = kHorizon - 1; u >= 0; --u)
    nextHighHit[static_cast<size_t>(u)] = u >= immuneFrames && map.hitAt(static_cast<size_t>(u), *top, guesses)
                                              ? u
                                              : nextHighHit[static_cast<size_t>(u + 1)];
  auto jumpFrom = [&](int t) {
    int u = firstHit(t, t, t + held0);
    if (u < 0) {
      const int high = nextHighHit[upTo(t + held0)];
      u = high <= t + held1 ? high : firstHit(t, t + held1 + 1, t + landing);
    }
    return u >= 0 ? std::min(u, kHorizon) : bestFrom(t + landing);
  };
  auto stayFrom = [&](int t) { return hit(t, 0) ? t : bestFrom(t + 1); };
  // Nothing beats keeping clear to the horizon: where staying does, the
  // jump is not weighed.
  for (int t = kHorizon - 1; t >= 0; --t) {
    const int stay = stayFrom(t);
    best[static_cast<size_t>(t)] = stay >= kHorizon ? stay : std::max(stay, jumpFrom(t));
  }
  c.stay = stayFrom(0);
  c.jump = jumpFrom(0);
  return c;
}

bool beeComingOver(const eng::Scene& scene, const HeadButtGoat& goat) {
  const bool bottom = inBottomHalf(goat.ystart);
  for (FlyingBee* bee : scene.all<FlyingBee>()) {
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

// Frames from now in which the goat still cannot be hurt.
int immuneFrames(const HeadButtGoat& goat) {
  if (goat.CanScore == 1) return 0;
  // The hurt timer runs out in the timer step of frame (left - 1) from now.
  return std::max(goat.timerFrames(1) - 1, 0);
}

bool wantsToJump(const Goats& all, const HeadButtGoat& goat, const std::vector<double>& lifts,
                 int holdFrames) {
  auto body = goat.box();
  if (!body) return false;
  HazardMap map(*body, goat.JumpHeight > 0 ? 1 : -1, kHorizon + static_cast<int>(lifts.size()));
  map.add(hazardsFacing(all, goat), true);
  const int immune = immuneFrames(goat);
  const Choice sure = weighUp(map, lifts, immune, false);
  if (sure.jump != sure.stay) return sure.jump > sure.stay;
  if (sure.jump < kHorizon) return false;  // nothing helps: stay put
  // Clear of what lies there either way: mind the knocks that may come.
  map.add(knocksToCome(all, goat, lifts, holdFrames), false);
  const Choice likely = weighUp(map, lifts, immune, true);
  if (likely.jump != likely.stay) return likely.jump > likely.stay;
  // Go for a bee only with nothing at all heading this way: a goat in the
  // air cannot dodge what the other side sends back meanwhile.
  if (map.anyBefore(kHorizon)) return false;
  return goat.CanScore == 1 && beeComingOver(all.scene, goat);
}

}  // namespace

eng::Autoplayer makeVersusAutoplayer() {
  return [](eng::Game& game, const std::string& option) {
    const eng::Scene& scene = game.scene();
    const GlobalState& g = game.service<GlobalState>();
    if (g.Pause != 0 || scene.exists<TransitionFadeHeadButt>()) return;
    const bool playTop = option != "bottom";
    const bool playBottom = option != "top";
    const Goats all{scene, game.sprites().find("BeeHazard"), game.sprites().find("BeeFall"), g.RevSpeed, {}, {false, false}};
    const int holdFrames = std::max(1, static_cast<int>(std::lround(kHoldSeconds * game.measuredFps())));
    const std::vector<double> lifts = jumpLifts(holdFrames);
    int finger = kFirstFinger;
    for (HeadButt_FrameTrigger* zone : scene.all<HeadButt_FrameTrigger>()) {
      const int myFinger = finger++;
      HeadButtGoat* goat = zone->Goat.get();
      if (!goat || goat->IsJumping != 0) continue;
      const bool top = goat->is<HeadButtGoatTopRow>();
      if ((top && !playTop) || (!top && !playBottom)) continue;
      if (!wantsToJump(all, *goat, lifts, holdFrames)) continue;
      const auto zb = zone->box();
      if (!zb) continue;
      game.tapScene((zb->left + zb->right) / 2, (zb->top + zb->bottom) / 2, myFinger);
    }
  };
}

}  // namespace versus
