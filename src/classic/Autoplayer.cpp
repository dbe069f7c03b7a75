// The built-in player: it watches each goat's row and taps the goat's window
// so that the goat is in mid-flight when a hole passes under it; when no hole
// is in the way it also jumps for fruit.
#include <cmath>

#include "classic/Bonus.h"
#include "classic/ClassicLayout.h"
#include "classic/Controller.h"
#include "classic/GameSpace.h"
#include "classic/Hole.h"
#include "classic/JumpZone.h"

namespace classic {

namespace {

// A jump spends its first fifth of a second on the ground and is then in
// the air for about sixty frames; a hole pressed for this far ahead passes
// under the middle of the flight, and so does the marker over it.
constexpr double kHolePressAt = 210;
constexpr double kHoleTooClose = 95;
// Fruit is a little slower than the ground.
constexpr double kFruitPressAt = 170;
constexpr double kFruitTooClose = 145;
// A jump for fruit must not land the goat in front of a hole: either the
// same flight clears the hole, or the hole is far enough off for the next.
constexpr double kClearedFrom = 110;
constexpr double kClearedTo = 300;
constexpr double kNextJumpFrom = 470;
constexpr double kBehind = -40;
// Holes come in here; one that comes in while the goat is up for fruit must
// still be far enough off when it lands, unless the row is locked till then.
constexpr double kHoleEntryX = 850;
constexpr int kFruitJumpFrames = 75;

bool sameRow(const ClassicGoat& goat, double y) { return (y < kRowSplit) == (goat.StartY < kRowSplit); }

// The scene's lists are walked where they lie: a frame of the built-in
// player makes no list of its own.
bool holeComing(const eng::Scene& s, const ClassicGoat& goat) {
  return s.firstWhere<Hole>([&goat](const Hole& h) {
    const double d = h.x - goat.x;
    return sameRow(goat, h.y) && d > kHoleTooClose && d <= kHolePressAt;
  });
}

bool noNewHoleInTime(const eng::Scene& s, const ClassicGoat& goat) {
  if (kHoleEntryX - goat.x >= kNextJumpFrom) return true;
  const Controller* c = s.first<Controller>();
  if (!c) return true;
  const Controller::Row& row = goat.StartY < kRowSplit ? Controller::topRow() : Controller::bottomRow();
  return c->timerFrames(row.lockTimer) >= kFruitJumpFrames;
}

bool safeForFruit(const eng::Scene& s, const ClassicGoat& goat) {
  if (!noNewHoleInTime(s, goat)) return false;
  return !s.firstWhere<Hole>([&goat](const Hole& h) {
    const double d = h.x - goat.x;
    const bool fine = d < kBehind || (d >= kClearedFrom && d <= kClearedTo) || d > kNextJumpFrom;
    return sameRow(goat, h.y) && !fine;
  });
}

bool fruitComing(const eng::Scene& s, const ClassicGoat& goat) {
  const bool inReach = s.firstWhere<Bonus>([&goat](const Bonus& b) {
    const double d = b.x - goat.x;
    return sameRow(goat, b.y) && d > kFruitTooClose && d <= kFruitPressAt;
  });
  return inReach && safeForFruit(s, goat);
}

}  // namespace

void autoplayGameSpace(eng::Game& game, const std::string&) {
  eng::Scene& s = game.scene();
  if (game.service<GlobalState>().Pause != 0) return;
  // A tap is only scheduled here, so the zones stay as they are while they are walked.
  s.forEach<JumpZone>([&](JumpZone& zone) {
    const ClassicGoat* goat = zone.goat();
    if (!goat || goat->IsJumping != 0) return;
    if (!holeComing(s, *goat) && !fruitComing(s, *goat)) return;
    const auto box = zone.box();
    if (!box) return;
    // A finger of its own per window, as a player would use.
    const int finger = 90 + goat->number();
    game.tapScene((box->left + box->right) / 2, (box->top + box->bottom) / 2, finger);
  });
}

}  // namespace classic
