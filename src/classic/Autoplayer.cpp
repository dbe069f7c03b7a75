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

bool holeComing(const eng::Scene& s, const ClassicGoat& goat) {
  for (const Hole* h : s.all<Hole>()) {
    if (!sameRow(goat, h->y)) continue;
    const double d = h->x - goat.x;
    if (d > kHoleTooClose && d <= kHolePressAt) return true;
  }
  return false;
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
  for (const Hole* h : s.all<Hole>()) {
    if (!sameRow(goat, h->y)) continue;
    const double d = h->x - goat.x;
    const bool fine = d < kBehind || (d >= kClearedFrom && d <= kClearedTo) || d > kNextJumpFrom;
    if (!fine) return false;
  }
  return true;
}

bool fruitComing(const eng::Scene& s, const ClassicGoat& goat) {
  for (const Bonus* b : s.all<Bonus>()) {
    if (!sameRow(goat, b->y)) continue;
    const double d = b->x - goat.x;
    if (d > kFruitTooClose && d <= kFruitPressAt) return safeForFruit(s, goat);
  }
  return false;
}

}  // namespace

void autoplayGameSpace(eng::Game& game, const std::string&) {
  eng::Scene& s = game.scene();
  if (game.service<GlobalState>().Pause != 0) return;
  for (JumpZone* zone : s.all<JumpZone>()) {
    const ClassicGoat* goat = zone->goat();
    if (!goat || goat->IsJumping != 0) continue;
    if (!holeComing(s, *goat) && !fruitComing(s, *goat)) continue;
    const auto box = zone->box();
    if (!box) continue;
    // A finger of its own per window, as a player would use.
    const int finger = 90 + goat->number();
    game.tapScene((box->left + box->right) / 2, (box->top + box->bottom) / 2, finger);
  }
}

}  // namespace classic
