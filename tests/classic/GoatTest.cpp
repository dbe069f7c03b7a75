// The goats: jumps on their windows and keys, scoring at the markers, the
// gold looks, and the fall into a hole.
#include "ClassicWorld.h"
#include "classic/Bonus.h"
#include "classic/ClassicLayout.h"
#include "classic/GoatFeet.h"
#include "classic/PauseMenu.h"
#include "classic/PointCollision.h"
#include "play/PlusOne.h"

using classic_test::ClassicWorld;

namespace {

// A started game whose first frame has already run with both hole locks held, so each test begins
// with standing goats and free rows.
struct QuietGame : ClassicWorld {
  QuietGame() {
    startGame();
    quietRows();
    step();
  }
  // Searches by number() so that no test depends on the order in which goats were spawned. The
  // reference is good only while the goat exists: one that has sunk into its hole is removed, and
  // asking for it again throws.
  classic::ClassicGoat& goat(int n) {
    for (classic::ClassicGoat* g : all<classic::ClassicGoat>())
      if (g->number() == n) return *g;
    throw std::runtime_error("no such goat");
  }
};

// Here y grows downwards, so the peak is the smaller number: the top goats rise from 209 to 64,
// which is 145 units, the bottom ones from 444 to 294, which is 150.
struct JumpCase {
  const char* key;
  int goat;
  double ground;
  double peak;
  int steps;  // jump steps from the first rise to the landing
};

TEST(ClassicGoats, EachKeyJumpsItsGoatUpAndBackToExactlyWhereItStood) {
  const JumpCase cases[] = {
      {"Q", 1, 209, 64, 59},
      {"O", 4, 209, 64, 59},
      {"A", 3, 444, 294, 61},
      {"L", 2, 444, 294, 61},
  };
  for (const JumpCase& c : cases) {
    QuietGame w;
    classic::ClassicGoat& g = w.goat(c.goat);
    w.sound().clearHistory();
    w.key(c.key);
    w.step();
    ASSERT_EQ(g.IsJumping, 1) << c.key;
    // A fifth of a second on the ground first, already in the jump look;
    // another request meanwhile changes nothing.
    int waited = 1;
    // The step above counts as the first wait. The loop ends on the step that brings the first
    // rise, so that one is taken off again below: 13 steps waited means 12 frames on the ground.
    while (g.y == c.ground) {
      w.key(c.key);
      w.step();
      ++waited;
      ASSERT_LT(waited, 100);
    }
    EXPECT_EQ(waited - 1, 12) << c.key;  // frames on the ground before the first rise
    // Starts at 1 because the first rise has already happened in the loop above.
    int steps = 1, atPeak = 0;
    double highest = g.y;
    while (g.IsJumping == 1) {
      if (g.y == c.peak) ++atPeak;
      w.step();
      ++steps;
      highest = std::min(highest, g.y);
      ASSERT_LT(steps, 200);
    }
    EXPECT_EQ(steps, c.steps) << c.key;
    EXPECT_EQ(highest, c.peak) << c.key;
    // The goat hangs at its highest point for two frames, and the exact comparison of doubles also
    // checks that it reaches the peak without overshooting.
    EXPECT_EQ(atPeak, 2) << c.key;
    EXPECT_EQ(g.y, c.ground) << c.key;
    EXPECT_EQ(w.sound().playCount("snd_JumpWav"), 1) << c.key;
    for (classic::ClassicGoat* other : w.all<classic::ClassicGoat>())
      if (other != &g) {
        EXPECT_EQ(other->y, other->StartY);
      }
  }
}

// windowTop is the scene y at which the goat's window begins: 0 for the top row, the split line
// for the bottom row.
struct WindowCase {
  const char* key;
  int goat;
  double windowTop;
};

TEST(ClassicGoats, AJumpingGoatStaysInsideItsWindowAllTheWayUp) {
  const WindowCase cases[] = {
      {"Q", 1, 0}, {"O", 4, 0}, {"A", 3, classic::kRowSplit}, {"L", 2, classic::kRowSplit}};
  for (const WindowCase& c : cases) {
    QuietGame w;
    classic::ClassicGoat& g = w.goat(c.goat);
    w.key(c.key);
    w.step();
    double highest = g.y;
    while (g.IsJumping == 1) {
      const eng::DrawCmd* drawnGoat = w.spriteAt(g.x, g.y);
      ASSERT_NE(drawnGoat, nullptr) << c.key;
      // Measures the painted pixels and not the sprite's box, since clear space above the horns
      // may reach over the edge without being seen.
      EXPECT_GE(w.paintedRows(*drawnGoat).top, c.windowTop) << c.key << " at y " << g.y;
      highest = std::min(highest, g.y);
      w.step();
    }
    // Without this a goat that hardly rises would pass. For the top row the limit is 209 - 140 =
    // 69 against a peak of 64, for the bottom row 304 against 294.
    EXPECT_LT(highest, g.StartY - 140) << c.key;  // it did go all the way up
  }
}

TEST(ClassicGoats, TheGoatUnderTheScoreJumpsInFrontOfIt) {
  QuietGame w;
  classic::ClassicGoat& g = w.goat(4);
  w.gs.ScoreText = "Score: ";
  w.key("O");
  ASSERT_TRUE(w.stepUntil([&] { return g.y < 100; }, 100));
  // Kept as a reference, because the subtraction below gives places in the draw order only if all
  // pointers lead into this same list.
  const auto& cmds = w.drawn().cmds();
  const eng::DrawCmd* goat = w.spriteAt(g.x, g.y);
  const auto score = w.drawn().texts("Score: 0");
  ASSERT_TRUE(goat && score.size() == 1);
  // Drawn later is drawn on top.
  EXPECT_LT(score[0] - cmds.data(), goat - cmds.data());
}

TEST(ClassicGoats, TheJumpPicturesPlayOncePerJumpAlsoWhenTheGoatTurnsGoldInTheAir) {
  QuietGame w;
  classic::ClassicGoat& g = w.goat(2);
  // One point short of Goat2's gold score, so the jump starts in the plain look.
  w.gs.Score = 199;
  w.key("L");
  w.step();
  std::vector<int> frames;
  std::string last;
  while (g.IsJumping == 1) {
    // The goat starts at 444, so the colour changes once it is more than 44 units up. This frame
    // is already drawn; the gold look can show from the next step on.
    if (g.y < 400) w.gs.Score = 200;  // a point on the way up turns it gold
    const eng::DrawCmd* c = w.spriteAt(g.x, g.y);
    ASSERT_NE(c, nullptr);
    frames.push_back(c->frame);
    last = c->sprite->name;
    w.step();
  }
  EXPECT_EQ(last, "spr_GoldGoat_Jump");
  // Guards the checks below against a jump cut short: the wait on the ground and 61 jump steps
  // give well over 60 pictures.
  ASSERT_GT(frames.size(), 60u);
  EXPECT_EQ(frames.front(), 0);
  // Never back to the take-off in mid-air: one pass, whatever the colour.
  EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
  const eng::SpriteDef* jump = w.game->sprites().find("spr_GoldGoat_Jump");
  ASSERT_NE(jump, nullptr);
  // The last picture must be among the final three of the strip: with 13 frames, index 10 or
  // later. Sorted order alone would also accept a jump stuck on picture 0.
  EXPECT_GE(frames.back(), jump->frames - 3);
}

TEST(ClassicGoats, AFallenGoatLiesOnItsHoleAndSinksIntoIt) {
  // One goat from each row, as their grounds differ.
  for (int n : {1, 2}) {
    QuietGame w;
    classic::ClassicGoat& g = w.goat(n);
    const double ground = g.StartY;
    // A fallen goat heads for the hole's x + 3, so a hole 3 to its left leaves it nothing to
    // slide.
    w.holeAt(g.x - 3, ground);  // right under it: it sinks at once
    w.step();
    ASSERT_EQ(g.IsDead, 1);
    const std::string fall = "spr_Goat" + std::to_string(n) + "Fall";
    ASSERT_EQ(w.drawn().sprites(fall).size(), 1u);
    // The frame of the fall already sinks the goat by one unit, hence a small tolerance instead of
    // an exact match.
    EXPECT_NEAR(w.paintedRows(*w.drawn().sprites(fall)[0]).bottom, ground, 2) << n;
    w.step(10);
    ASSERT_EQ(w.drawn().sprites(fall).size(), 1u);
    EXPECT_GT(w.paintedRows(*w.drawn().sprites(fall)[0]).bottom, ground + 8) << n;
  }
}

TEST(ClassicGoats, APressOrATapOnTheWindowJumpsButNotWhilePlayIsHalted) {
  QuietGame w;
  w.tapScene(600, 360);  // the bottom-right window: Goat2
  w.step();
  EXPECT_EQ(w.goat(2).IsJumping, 1);
  EXPECT_EQ(w.goat(3).IsJumping, 0);

  // The tap and the key both ask Goat1 to jump, so one check covers the two kinds of input.
  QuietGame halted;
  halted.gs.Pause = 1;
  halted.tapScene(100, 100);
  halted.key("Q");
  halted.step(5);
  EXPECT_EQ(halted.goat(1).IsJumping, 0);
}

TEST(ClassicGoats, BothGoatsOfARowScoreOnceAtTheMarkerOfAClearedHole) {
  QuietGame w;
  // The hole starts 210 to the right of Goat4, which jumps at once. Goat1 gets its key when the
  // same hole is 210 away from it, so both goats clear it with the same timing.
  classic::Hole& hole = w.holeAt(classic::kRightGoatX + 210, classic::kTopGround);
  auto* marker = w.first<classic::PointCollision>();
  ASSERT_NE(marker, nullptr);
  w.key("O");
  ASSERT_TRUE(w.stepUntil([&] { return hole.x <= classic::kLeftGoatX + 210; }, 200));
  w.key("Q");
  ASSERT_TRUE(w.stepUntil([&] { return hole.x < 0; }, 200));
  EXPECT_EQ(w.gs.Pause, 0);
  // One point for each top goat. The marker holds a flag per goat, and those of the bottom row
  // stay 0 because the hole ran along the top.
  EXPECT_EQ(w.gs.Score, 2);
  EXPECT_EQ(marker->AwardPoint1, 1);
  EXPECT_EQ(marker->AwardPoint4, 1);
  EXPECT_EQ(marker->AwardPoint2, 0);
  EXPECT_EQ(marker->AwardPoint3, 0);
}

TEST(ClassicGoats, AGoatNearTheTopOfItsJumpTakesTheFruitButNotOnceThePlayHasHalted) {
  for (bool halted : {false, true}) {
    QuietGame w;
    classic::ClassicGoat& g = w.goat(4);
    w.key("O");
    // The goat is stopped on its way to the peak at 64, close to the fruit's height of 75, so the
    // two touch in the next step.
    ASSERT_TRUE(w.stepUntil([&] { return g.y <= 100; }, 100));
    w.gs.Pause = halted ? 1 : 0;
    // A handle turns false when its entity is gone, so it can still be asked after the fruit was
    // taken, where a plain reference would dangle.
    eng::Handle<classic::Bonus> fruit = &w.game->scene().spawn<classic::Bonus>(g.x, 75, "Bonus");
    // The counter goes up at the spawn itself, before any step has run.
    EXPECT_EQ(w.gs.Bonus, 1);
    w.sound().clearHistory();
    w.step();
    EXPECT_EQ(w.gs.Score, halted ? 0 : 1);
    EXPECT_EQ(w.gs.Bonus, halted ? 1 : 0);
    EXPECT_EQ(static_cast<bool>(fruit), halted);
    EXPECT_EQ(w.count<PlusOne>(), halted ? 0 : 1);
    EXPECT_EQ(w.sound().playCount("snd_BonusWav"), halted ? 0 : 1);
  }
}

TEST(ClassicGoats, GoatsTurnGoldAtTheirOwnScores) {
  const std::pair<int, double> cases[] = {{1, 100}, {2, 200}, {3, 300}, {4, 400}};
  for (auto [n, goldAt] : cases) {
    QuietGame w;
    classic::ClassicGoat& g = w.goat(n);
    const std::string plain = "spr_Goat" + std::to_string(n) + "_Walk";
    w.gs.Score = goldAt - 1;
    w.step();
    EXPECT_EQ(w.spriteNameAt(g.x, g.y), plain);
    w.gs.Score = goldAt;
    w.step();
    EXPECT_EQ(w.spriteNameAt(g.x, g.y), "spr_GoldGoatWalk");
    // The goats after it in line are still plain.
    for (classic::ClassicGoat* other : w.all<classic::ClassicGoat>())
      if (other->looks().goldAt > goldAt) {
        EXPECT_NE(w.spriteNameAt(other->x, other->y), "spr_GoldGoatWalk");
      }
  }
}

TEST(ClassicGoats, Goat1JumpsAlwaysInFrameTwelve) {
  for (double score : {0.0, 100.0}) {
    QuietGame w;
    w.gs.Score = score;
    w.key("Q");
    // Twenty steps outlast the 12 frames on the ground, so the picture is taken in the air.
    w.step(20);
    const eng::DrawCmd* c = w.spriteAt(classic::kLeftGoatX, w.goat(1).y);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sprite->name, score == 0 ? "spr_Goat1_Jump" : "spr_GoldGoat_Jump");
    // Index 12 exists only in a strip of at least 13 pictures; with a shorter one just the
    // sprite's name is checked.
    if (c->sprite->frames > 12) {
      EXPECT_EQ(c->frame, 12);
    }
  }
}

TEST(ClassicGoats, TheFirstHoleEndsTheGameWithOneDeathAndOnePanel) {
  QuietGame w;
  // Both top goats stand on a hole in the same frame.
  w.holeAt(classic::kLeftGoatX, classic::kTopGround);
  w.holeAt(classic::kRightGoatX, classic::kTopGround);
  w.sound().clearHistory();
  w.step();
  EXPECT_EQ(w.gs.Pause, 1);
  EXPECT_EQ(w.count<classic::PauseMenu>(), 1);
  // The sum leaves open which of the two goats falls and demands only that the other one does not.
  EXPECT_EQ(w.goat(1).IsDead + w.goat(4).IsDead, 1);
  EXPECT_EQ(w.sound().playCount("snd_DeathWav"), 1);
  // The surviving goat still stands on its hole, so a contact handled again in later frames would
  // show up as a second panel or sound.
  w.step(5);
  EXPECT_EQ(w.count<classic::PauseMenu>(), 1);
  EXPECT_EQ(w.sound().playCount("snd_DeathWav"), 1);
}

// The picture slides one unit per frame towards the hole's x + 3, and the fatal frame already
// counts. Offset -12 leaves 9 units to the left and takes 9 frames, offset 10 leaves 13 to the
// right and takes 13, while offset -3 leaves none and still takes the one fatal frame.
struct FallCase {
  int goat;
  double holeOffset;   // hole's x minus the goat's
  int framesToArrive;  // from the fatal frame on, until it is over the hole
  const char* feet;
};

TEST(ClassicGoats, AFallenGoatSlidesOntoTheHoleSinksAndLeavesItsFeet) {
  const FallCase cases[] = {
      {2, -3, 1, "Goat2Feet"},   // already at the hole's x + 3: sinks at once
      {2, -12, 9, "Goat2Feet"},  // slides left first
      {1, 10, 13, "Goat1Feet"},  // a top-row goat ends in the window below
      {4, 0, 3, "Goat4Feet"},
  };
  for (const FallCase& c : cases) {
    QuietGame w;
    classic::ClassicGoat& g = w.goat(c.goat);
    const double ground = g.StartY;
    classic::Hole& hole = w.holeAt(g.x + c.holeOffset, ground);
    // Copied before the fatal step, so the later checks compare with where things stood at the
    // start.
    const double holeX = hole.x, goatX = g.x;
    w.step();  // touches it
    ASSERT_EQ(g.IsDead, 1);
    int frames = 1;
    // MovedX stays 0 during the slide, and until then the goat must not sink at all.
    while (g.MovedX == 0) {
      EXPECT_EQ(g.y, ground);
      w.step();
      ++frames;
      ASSERT_LT(frames, 100);
    }
    EXPECT_EQ(frames, c.framesToArrive) << c.goat << " " << c.holeOffset;
    EXPECT_EQ(g.y, ground + 1);  // the frame in which it arrives already sinks it
    // The slide runs in StartX, which ends over the hole.
    EXPECT_EQ(g.StartX, holeX + 3);
    EXPECT_EQ(g.x, goatX);  // only its picture slides
    w.sound().clearHistory();
    ASSERT_TRUE(w.stepUntil(
        [&] { return !w.first<classic::ClassicGoat>() || w.count<classic::GoatFeet>() > 0; }, 100));
    ASSERT_EQ(w.count<classic::GoatFeet>(), 1);
    // Looked up by type name, because a count of GoatFeet would not tell whose feet they are.
    eng::Entity* feet = w.game->scene().byTypeName(c.feet).at(0);
    EXPECT_EQ(feet->x, holeX);
    EXPECT_EQ(feet->y, ground - 40);
    EXPECT_EQ(w.sound().playCount("snd_LandingWav"), 1);
    EXPECT_EQ(w.count<classic::ClassicGoat>(), 3);
  }
}

TEST(ClassicGoats, AGoldGoatLeavesGoldFeet) {
  QuietGame w;
  // Goat1's own gold score; the feet must keep the look the goat had when it fell.
  w.gs.Score = 100;
  w.holeAt(classic::kLeftGoatX - 3, classic::kTopGround);
  ASSERT_TRUE(w.stepUntil([&] { return w.count<classic::GoatFeet>() > 0; }, 100));
  EXPECT_EQ(w.count<classic::GoatGoldFeet>(), 1);
}

TEST(ClassicGoats, AGameWithoutInputEndsWithThePanelAndTheFeetInTheHole) {
  for (std::uint64_t seed : {1u, 9u}) {
    // No locks are held here, so the holes come from the game's own spawning and differ with the
    // seed.
    ClassicWorld w(seed);
    w.startGame();
    ASSERT_TRUE(w.stepUntil([&] { return w.count<classic::GoatFeet>() > 0; }, 2000));
    EXPECT_EQ(w.count<classic::PauseMenu>(), 1);
    EXPECT_EQ(w.count<classic::ClassicGoat>(), 3);
    // The feet stand on a hole.
    eng::Entity* feet = w.all<classic::GoatFeet>().at(0);
    bool onHole = false;
    // Any hole will do, but it must match exactly: same x, and the feet 40 above its ground line.
    for (classic::Hole* h : w.all<classic::Hole>()) onHole |= h->x == feet->x && h->y - 40 == feet->y;
    EXPECT_TRUE(onHole);
  }
}

}  // namespace
