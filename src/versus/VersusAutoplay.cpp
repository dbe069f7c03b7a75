#include "versus/VersusAutoplay.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/GlobalState.h"
#include "versus/BeeHazard.h"
#include "versus/Bees.h"
#include "versus/HeadButtGoat.h"
#include "versus/HeadButt_FrameTrigger.h"
#include "versus/TransitionFadeHeadButt.h"
#include "versus/VersusField.h"

namespace versus {

namespace {

constexpr int kHorizon = 100;  // frames looked ahead
constexpr int kNever = std::numeric_limits<int>::max();
constexpr double kJumpStep = 7;
constexpr double kHoldSeconds = 0.75;
// A hazard closer than this many frames is jumped at once.
constexpr int kHazardSoon = 8;
// A bee passing over the goat within this window meets it at its far point.
constexpr double kBeeSoonest = 18;
constexpr double kBeeLatest = 48;
constexpr double kBeeMeanStep = 5.5;
constexpr double kFallSpeed = 6;
// A bee that lands becomes a hazard this far from its track line.
constexpr double kBottomHazardY = kBottomTrackY - 20;
constexpr double kTopHazardY = kTopTrackY + 70;
constexpr int kFirstFinger = 90;

// Something lying on (or about to land on) the goat's track, moving with it.
struct Hazard {
  eng::Box box;     // where it lies now (or where it will land)
  double velocity;  // units per frame along x
  int from;         // first frame in which it is there
};

eng::Box shifted(eng::Box b, double dx, double dy) {
  return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}

// Feet of the goat after each of the next frames' updates, if its zone is
// pressed in this frame's input.
std::vector<double> jumpPath(const HeadButtGoat& goat, int holdFrames) {
  std::vector<double> path;
  const double dir = goat.JumpHeight > 0 ? 1 : -1;
  const double farPoint = goat.ystart + goat.JumpHeight;
  double y = goat.y;
  enum { kOut, kHeld, kBack, kDown } state = kOut;
  int hold = 0;
  for (int k = 0; k < kHorizon; ++k) {
    if (state == kHeld && --hold == 0) state = kBack;
    if (state == kOut) {
      y += kJumpStep * dir;
      if ((y - farPoint) * dir >= 0) {
        y = farPoint;
        state = kHeld;
        hold = holdFrames;
      }
    } else if (state == kBack) {
      y -= kJumpStep * dir;
      if ((goat.ystart - y) * dir >= 0) {
        y = goat.ystart;
        state = kDown;
      }
    }
    path.push_back(y);
  }
  return path;
}

std::vector<Hazard> hazardsFacing(const eng::Scene& scene, const HeadButtGoat& goat, double speed) {
  const bool bottom = inBottomHalf(goat.ystart);
  const double velocity = bottom ? -speed : speed;
  std::vector<Hazard> out;
  for (BeeHazard* h : scene.all<BeeHazard>()) {
    if (inBottomHalf(h->y) != bottom) continue;
    if (auto b = h->box()) out.push_back({*b, velocity, 0});
  }
  // Knocked bees on their way down become hazards where they land.
  const eng::SpriteDef* hazard = scene.game().sprites().find("BeeHazard");
  for (BeeFall* f : scene.all<BeeFall>()) {
    if (inBottomHalf(f->ystart) == bottom || !hazard) continue;
    const double landY = bottom ? kBottomHazardY : kTopHazardY;
    const int from = static_cast<int>(std::abs(landY - f->y) / kFallSpeed) + 1;
    const eng::Box b{f->x + hazard->bbox.left - hazard->originX, landY + hazard->bbox.top - hazard->originY,
                     f->x + hazard->bbox.right - hazard->originX,
                     landY + hazard->bbox.bottom - hazard->originY};
    out.push_back({b, velocity, from});
  }
  return out;
}

// First frame in which the goat, with its feet at path[k], touches a hazard.
int firstHit(const eng::Box& body, double feetNow, const std::vector<double>& path,
             const std::vector<Hazard>& hazards) {
  for (int k = 0; k < static_cast<int>(path.size()); ++k) {
    const eng::Box b = shifted(body, 0, path[static_cast<size_t>(k)] - feetNow);
    for (const Hazard& h : hazards) {
      if (k < h.from) continue;
      const eng::Box hb = shifted(h.box, h.velocity * (k + 1 - h.from), 0);
      if (b.overlaps(hb)) return k;
    }
  }
  return kNever;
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

bool wantsToJump(const eng::Scene& scene, const HeadButtGoat& goat, int holdFrames, double speed) {
  auto body = goat.box();
  if (!body) return false;
  const auto hazards = hazardsFacing(scene, goat, speed);
  const std::vector<double> staying(kHorizon, goat.y);
  const std::vector<double> jumping = jumpPath(goat, holdFrames);
  const int hitStaying = firstHit(*body, goat.y, staying, hazards);
  const int hitJumping = firstHit(*body, goat.y, jumping, hazards);
  if (hitStaying <= kHazardSoon && hitJumping > hitStaying) return true;
  return goat.CanScore == 1 && hitJumping == kNever && beeComingOver(scene, goat);
}

}  // namespace

eng::Autoplayer makeVersusAutoplayer() {
  return [](eng::Game& game, const std::string& option) {
    const eng::Scene& scene = game.scene();
    const GlobalState& g = game.service<GlobalState>();
    if (g.Pause != 0 || scene.exists<TransitionFadeHeadButt>()) return;
    const bool playTop = option != "bottom";
    const bool playBottom = option != "top";
    const int holdFrames = static_cast<int>(std::lround(kHoldSeconds * game.measuredFps()));
    int finger = kFirstFinger;
    for (HeadButt_FrameTrigger* zone : scene.all<HeadButt_FrameTrigger>()) {
      const int myFinger = finger++;
      HeadButtGoat* goat = zone->Goat.get();
      if (!goat || goat->IsJumping != 0) continue;
      const bool top = goat->is<HeadButtGoatTopRow>();
      if ((top && !playTop) || (!top && !playBottom)) continue;
      if (!wantsToJump(scene, *goat, holdFrames, g.RevSpeed)) continue;
      const auto zb = zone->box();
      if (!zb) continue;
      game.tapScene((zb->left + zb->right) / 2, (zb->top + zb->bottom) / 2, myFinger);
    }
  };
}

}  // namespace versus
