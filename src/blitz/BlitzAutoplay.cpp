#include "blitz/BlitzAutoplay.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "blitz/BlitzScene.h"
#include "blitz/FourFrameTrigger1.h"
#include "blitz/OneFrameTrigger.h"
#include "blitz/RevGoat_01_2J_V2.h"
#include "blitz/RevGoat_01_4J1_V2.h"
#include "blitz/RevGoat_01_V2.h"
#include "blitz/RevolutionHole.h"
#include "blitz/TwoFrameTrigger1.h"
#include "core/GlobalState.h"
#include "platform/Interfaces.h"

namespace blitz {

namespace {

constexpr int kHorizon = 160;            // frames looked ahead
constexpr double kStage2FruitSpeed = 6;  // units per frame
constexpr int kFirstFinger = 90;
// A gesture is reported when the finger lifts, this many frames after the press.
constexpr int kTapHoldFrames = 2;

// Where a runner's feet are, frame by frame after a tap: index k is the
// runner's y after the update k frames from now.
struct JumpPath {
  std::vector<double> y;
  int landing = 0;  // first frame back on the ground
};

JumpPath plan(const RevRunner& r, double topY, int delay, double hangFrames) {
  JumpPath p;
  const double ground = r.ystart;
  double y = ground;
  double state = RevRunner::kOnGround;
  int hang = 0;
  p.landing = kHorizon;
  for (int k = 0; k < kHorizon; ++k) {
    if (state == RevRunner::kHanging && --hang == 0) state = RevRunner::kFalling;
    if (k == delay) state = RevRunner::kRising;
    if (state == RevRunner::kRising) {
      y -= RevRunner::kJumpStep;
      if (y < topY) {
        y = topY;
        state = RevRunner::kHanging;
        hang = static_cast<int>(hangFrames);
      }
    } else if (state == RevRunner::kFalling) {
      y += RevRunner::kJumpStep;
      if (y > ground) {
        y = ground;
        state = RevRunner::kOnGround;
        if (p.landing == kHorizon) p.landing = k;
      }
    }
    p.y.push_back(y);
  }
  return p;
}

// Something moving left past a standing runner.
struct Passer {
  eng::Box box;
  double speed;
};

struct RunnerView {
  const RevRunner* runner;
  eng::Box body;  // on its ground line
  double ground;
};

bool meets(const RunnerView& rv, const Passer& p, int k, double feetY) {
  const double shift = p.speed * (k + 1);
  if (!(p.box.left - shift < rv.body.right && rv.body.left < p.box.right - shift)) return false;
  const double dy = feetY - rv.ground;
  return rv.body.top + dy < p.box.bottom && p.box.top < rv.body.bottom + dy;
}

// The frames in which the passer is level with the runner, from now on.
std::optional<std::pair<int, int>> window(const RunnerView& rv, const Passer& p) {
  int first = -1, last = -1;
  for (int k = 0; k < kHorizon; ++k) {
    const double shift = p.speed * (k + 1);
    const bool level = p.box.left - shift < rv.body.right && rv.body.left < p.box.right - shift;
    if (level && first < 0) first = k;
    if (level) last = k;
    if (!level && first >= 0) break;
  }
  if (first < 0) return std::nullopt;
  return std::make_pair(first, last);
}

// The middle of the frames in which the jump puts the runner in touch with
// (wantTouch) or clear of the passer's height.
double middleOf(const RunnerView& rv, const Passer& p, const JumpPath& path, bool wantTouch) {
  int first = -1, last = -1;
  for (int k = 0; k < path.landing; ++k) {
    const double dy = path.y[static_cast<size_t>(k)] - rv.ground;
    const bool touch = rv.body.top + dy < p.box.bottom && p.box.top < rv.body.bottom + dy;
    if (touch == wantTouch) {
      if (first < 0) first = k;
      last = k;
    }
  }
  return first < 0 ? 1e9 : (first + last) / 2.0;
}

bool clears(const RunnerView& rv, const std::vector<Passer>& holes, const JumpPath& path, int until) {
  for (const Passer& h : holes)
    for (int k = 0; k <= until && k < kHorizon; ++k)
      if (meets(rv, h, k, path.y[static_cast<size_t>(k)])) return false;
  return true;
}

class Player {
 public:
  void play(eng::Game& game, const std::string& option) {
    GlobalState& g = game.service<GlobalState>();
    if (g.Pause != 0) return;
    if (option == "intro" && g.Stage == 3) return;
    eng::Scene& scene = game.scene();
    if (g.Stage == 1) {
      for (RevGoat_01_V2* r : scene.all<RevGoat_01_V2>()) consider(game, *r, r->JumpHeight, 0, 0);
    } else if (g.Stage == 2) {
      int i = 0;
      for (RevGoat_01_2J_V2* r : scene.all<RevGoat_01_2J_V2>())
        consider(game, *r, scene.camera(kStage2Camera).y + r->JumpHeight, 0, i++);
    } else if (g.Stage == 3) {
      const bool android = game.service<plat::Platform>().system.os() == plat::OsKind::Android;
      int i = 0;
      for (RevGoat_01_4J1_V2* r : scene.all<RevGoat_01_4J1_V2>()) {
        if (r->JetPack == 0)
          consider(game, *r, scene.camera(kStage3Camera).y + r->JumpHeight, android ? kTapHoldFrames : 0, i);
        ++i;
      }
    }
  }

 private:
  void consider(eng::Game& game, RevRunner& r, double topY, int delay, int index) {
    const GlobalState& g = game.service<GlobalState>();
    if (r.IsDead != 0 || r.IsJumping != RevRunner::kOnGround || r.y != r.ystart) return;
    auto busy = busyUntil_.find(r.id());
    if (busy != busyUntil_.end() && game.frame() <= busy->second) return;
    auto body = r.box();
    if (!body) return;
    const RunnerView rv{&r, *body, r.ystart};

    std::vector<Passer> holes;
    for (RevolutionHole* h : game.scene().all<RevolutionHole>())
      if (h->y == r.ystart)
        if (auto b = h->box()) holes.push_back({*b, g.RevSpeed});

    const double hangFrames = std::lround(RevRunner::kHangSeconds * game.measuredFps());
    const JumpPath path = plan(r, topY, delay, hangFrames);

    bool jump = false;
    // The next hole: jump so the runner's time in the air is centred on it.
    const Passer* next = nullptr;
    std::pair<int, int> nextWindow{kHorizon, kHorizon};
    for (const Passer& h : holes)
      if (auto w = window(rv, h); w && w->first < nextWindow.first) {
        next = &h;
        nextWindow = *w;
      }
    if (next && (nextWindow.first + nextWindow.second) / 2.0 <= middleOf(rv, *next, path, false)) jump = true;

    // Bonus fruit: jump into it when that lands nowhere near a hole.
    if (!jump && g.Stage == 2) {
      for (eng::Entity* fruit : game.scene().byTypeName("BonusPoints")) {
        auto fb = fruit->box();
        if (!fb) continue;
        const Passer f{*fb, kStage2FruitSpeed};
        auto w = window(rv, f);
        if (!w) continue;
        if ((w->first + w->second) / 2.0 > middleOf(rv, f, path, true)) continue;
        if (clears(rv, holes, path, path.landing + 6)) jump = true;
      }
    }
    if (!jump) return;

    if (auto spot = zoneSpot(game, r)) {
      game.tapScene(spot->first, spot->second, kFirstFinger + index, kTapHoldFrames);
      busyUntil_[r.id()] = game.frame() + delay + kTapHoldFrames + 1;
    }
  }

  // The middle of the zone that steers this runner.
  static std::optional<std::pair<double, double>> zoneSpot(eng::Game& game, const RevRunner& r) {
    eng::Scene& scene = game.scene();
    std::optional<eng::Box> zone;
    if (r.is<RevGoat_01_V2>()) {
      if (auto* z = scene.first<OneFrameTrigger>()) zone = z->box();
    } else if (r.is<RevGoat_01_2J_V2>()) {
      for (auto* z : scene.all<TwoFrameTrigger1>())
        if (z->Goat.get() == &r) zone = z->box();
    } else {
      for (auto* z : scene.all<FourFrameTrigger1>())
        if (z->Goat.get() == &r) zone = z->box();
    }
    if (!zone) return std::nullopt;
    return std::make_pair((zone->left + zone->right) / 2, (zone->top + zone->bottom) / 2);
  }

  std::map<std::uint64_t, long> busyUntil_;
};

}  // namespace

eng::Autoplayer makeBlitzAutoplayer() {
  auto player = std::make_shared<Player>();
  return [player](eng::Game& game, const std::string& option) { player->play(game, option); };
}

}  // namespace blitz
