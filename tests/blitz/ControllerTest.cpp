// The Blitz controller: stage set-ups, winning stages 1 and 2, the lives floor,
// the end of the run and the stage texts.
#include "RunWorld.h"
#include "blitz/TransitionFade4s.h"

namespace {

using run_test::RunOptions;
using run_test::RunWorld;

// Stage 1 is won five points after the stage's start score; a start at 0 is
// taken only with the first point, so it needs six.
TEST(Controller, StageOneIsWonFivePointsAfterItsStartScore) {
  struct Case {
    double startScore;
    double wonAt;
  };
  // A start at 4 is taken in the first frame, so 4 + 5 = 9 wins. A start at 0 is taken when the
  // score reaches 1, so 1 + 5 = 6 wins.
  for (const Case c : {Case{0, 6}, Case{4, 9}}) {
    RunWorld w({.holes = false});
    w.gs.Score = c.startScore;
    w.step();
    // The loop ends in the frame that sets StartTransition. The cap of 20 stops it when no win
    // comes, and the score check then fails instead of the test hanging.
    while (w.gs.StartTransition == 0 && w.gs.Score < 20) {
      w.gs.Score += 1;
      w.step();
    }
    EXPECT_EQ(w.gs.Score, c.wonAt) << "from " << c.startScore;
    EXPECT_EQ(w.gs.Stage, 1) << "the middle bar makes the switch";
  }
}

TEST(Controller, TheMiddleBarSwitchesToStageTwoWithThreeLives) {
  RunWorld w({.holes = false});
  w.gs.Score = 5;
  // Two lives are enough for the floor to leave alone, so the 3 checked below can come only from
  // the switch.
  w.gs.Lives = 2;
  w.step();
  w.gs.Score = 10;
  // The win at 5 + 5 = 10 only starts the transition; the stage number changes some frames later,
  // hence the wait.
  ASSERT_TRUE(w.stepUntil([&] { return w.gs.Stage == 2; }, 300));
  EXPECT_EQ(w.gs.Lives, 3);
  EXPECT_EQ(w.gs.Counter, 10);
  w.step();
  EXPECT_EQ(w.game->scene().shownCameraIndex(), blitz::kStage2Camera);
  EXPECT_EQ(w.controller().DrawY, 720);
  EXPECT_EQ(w.first<RevGoat_01_V2>()->IsFocused, RevRunner::kLeaving);
  for (auto* g : w.all<RevGoat_01_2J_V2>()) EXPECT_EQ(g->IsFocused, RevRunner::kEntering);
}

// Stage, Score and BonusScore are written directly, so the test needs no transition and no caught
// fruit. Score is set to 3 so that the later 0 shows a real reset.
TEST(Controller, FiveFruitWinStageTwoAndSaveThatTheIntroIsDone) {
  RunWorld w({.holes = false});
  w.gs.Stage = 2;
  w.step();
  w.gs.Score = 3;
  w.controller().BonusScore = 5;
  w.step();
  EXPECT_EQ(w.gs.Stage, 3);
  EXPECT_EQ(w.gs.Score, 0);
  EXPECT_EQ(w.gs.Lives, 3);
  EXPECT_EQ(w.gs.PlayIntro, 1);
  ASSERT_TRUE(w.storage.files.count("Settings.ini"));
  for (auto* f : w.all<TransitionFade4s>()) EXPECT_EQ(f->Start, 1);

  // The switch and the stage-3 set-up fall in different frames: the camera, the hole spacing and
  // the runners' states are checked one step after the stage number.
  w.step();
  EXPECT_EQ(w.game->scene().shownCameraIndex(), blitz::kStage3Camera);
  // The world was built with infinite spacing to keep holes out; the set-up overwrites it with 14.
  EXPECT_EQ(w.gs.RevolutionHazardSpace, 14);
  for (auto* g : w.all<RevGoat_01_2J_V2>()) EXPECT_EQ(g->IsFocused, RevRunner::kIdle);
  for (auto* g : w.all<RevGoat_01_4J1_V2>()) EXPECT_EQ(g->IsFocused, RevRunner::kEntering);
}

TEST(Controller, TheIntroKeepsAtLeastTwoLives) {
  struct Case {
    double stage, lives, after;
  };
  // The floor acts below two lives and refills to three, not two: in stages 1 and 2 a single life
  // becomes 3, while 2 stays 2. Stage 3 has no floor, so 1 stays 1.
  for (const Case c : {Case{1, 1, 3}, Case{1, 2, 2}, Case{2, 1, 3}, Case{3, 1, 1}}) {
    RunWorld w({.holes = false});
    w.gs.Stage = c.stage;
    w.step();
    w.gs.Lives = c.lives;
    w.step();
    EXPECT_EQ(w.gs.Lives, c.after) << "stage " << c.stage << " lives " << c.lives;
  }
}

// The intro cannot be lost, even when its lives run out within one frame: both
// stage-2 goats falling together with two lives left, or no life left at all
// in stage 1. No panel opens, nothing is sorted or saved, and the stage goes on.
TEST(Controller, TheIntroNeverEndsTheRunWhenItsLivesRunOutAtOnce) {
  struct Case {
    double stage;
    bool bothGoatsFall;  // else the lives are simply gone
  };
  for (const Case c : {Case{2, true}, Case{1, false}, Case{2, false}}) {
    RunWorld w({.holes = false});
    w.gs.Stage = c.stage;
    w.gs.HighScoreBlitz1 = 20;
    ASSERT_TRUE(w.stepUntil(
        [&] {
          if (c.stage == 1) return w.first<RevGoat_01_V2>()->IsFocused == RevRunner::kInPlay;
          for (auto* g : w.all<RevGoat_01_2J_V2>())
            if (g->IsFocused != RevRunner::kInPlay) return false;
          return true;
        },
        200));
    w.gs.Score = 36;
    w.gs.Lives = c.bothGoatsFall ? 2 : 0;
    if (c.bothGoatsFall) {
      // A hole under each goat's feet: both fall in the next frame.
      for (auto* g : w.all<RevGoat_01_2J_V2>())
        w.game->scene().spawn<RevolutionHole>(g->x - 64, g->y, blitz::kLayerGround);
      ASSERT_TRUE(w.stepUntil([&] { return w.gs.Lives < 2; }, 10));
      ASSERT_EQ(w.gs.Lives, 0) << "both lives went in one frame";
    }
    for (int i = 0; i < 300; ++i) {
      w.step();
      ASSERT_EQ(w.gs.Pause, 0) << "stage " << c.stage << ", frame " << i;
      ASSERT_TRUE(w.game->scene().byTypeName("RevPauseMenu").empty()) << "stage " << c.stage;
    }
    EXPECT_EQ(w.gs.Stage, c.stage);
    EXPECT_GE(w.gs.Lives, 2);
    EXPECT_EQ(w.gs.HighScoreBlitz1, 20) << "the intro's points are not a score";
    EXPECT_EQ(w.gs.HighScoreBlitz2, 0);
    EXPECT_FALSE(w.storage.files.count("Score.ini")) << "stage " << c.stage;
    if (c.bothGoatsFall) {
      for (auto* g : w.all<RevGoat_01_2J_V2>()) EXPECT_NE(g->IsDead, 1) << "the goats came back";
    }
  }
}

TEST(Controller, TheLastLifeOfStageThreePausesAndOpensThePanelOnce) {
  RunWorld w({.playIntro = 1, .holes = false});
  w.step();
  // This has to follow the first step, because the stage-3 set-up replaces the infinite spacing.
  // Without it a hole could kill a runner and change the lives under test.
  w.keepHolesAway();
  w.gs.Lives = 0;
  w.step();
  EXPECT_EQ(w.gs.Pause, 1);
  EXPECT_EQ(w.game->scene().byTypeName("RevPauseMenu").size(), 1u);
  // A panel opened anew each frame would pile up over these five steps; CreatePauseMenu staying at
  // 1 goes with a single opening.
  w.step(5);
  EXPECT_EQ(w.controller().CreatePauseMenu, 1);
  EXPECT_LE(w.game->scene().byTypeName("RevPauseMenu").size(), 1u);
}

TEST(Controller, ATryAgainEntersStageThreePausedAndTheSetUpClearsThePauseFirst) {
  RunWorld w({.playIntro = 1, .holes = false});
  w.gs.Pause = 1;
  w.enter(blitz::kSceneName);
  w.step();
  EXPECT_EQ(w.gs.Pause, 0);
  EXPECT_TRUE(w.game->scene().byTypeName("RevPauseMenu").empty());
}

// A point a two-lane runner scores between the end of stage 2 and the stage-3
// set-up lands in Counter; a later play-intro must still set stage 1 up.
TEST(Controller, EveryEntryIntoStageOneSetsItUpEvenWithAStaleStartScore) {
  RunWorld w({.holes = false});
  // The non-zero Counter looks like a start score already taken, so a set-up that ran only at
  // Counter 0 would be skipped here.
  w.gs.Counter = 1;
  w.gs.Score = 0;
  w.enter(blitz::kSceneName);
  w.step();
  EXPECT_EQ(w.first<RevGoat_01_V2>()->IsFocused, RevRunner::kInPlay);
  EXPECT_EQ(w.game->scene().shownCameraIndex(), blitz::kStage1Camera);
}

TEST(Controller, StageOneTextStandsThenSlidesAndTheEasyTextFollowsAtThree) {
  RunWorld w({.holes = false});
  w.gs.OneGoatString = "Tap to jump";
  w.gs.OneGoatEasy = "Easy!";
  w.step();
  // The text is drawn in yellow and again in black as its shadow; this picks the yellow draw, or
  // nullptr when the text is not on screen.
  auto yellow = [&](const std::string& text) -> const eng::DrawCmd* {
    for (const eng::DrawCmd* d : w.drawn().texts(text))
      if (d->color == eng::kYellow) return d;
    return nullptr;
  };
  const eng::DrawCmd* first = yellow("Tap to jump");
  ASSERT_TRUE(first);
  const double x0 = first->x;
  EXPECT_EQ(first->font, "fnt_SignUI_A");
  EXPECT_EQ(first->y, 50);
  bool shadow = false;
  for (const eng::DrawCmd* d : w.drawn().texts("Tap to jump"))
    shadow = shadow || (d->color == eng::kBlack && d->x == x0 + 3 && d->y == 53);
  EXPECT_TRUE(shadow);

  // With the step above this makes 89 frames, one short of 1.5 s at 60 frames a second. The next
  // two steps pass that mark and the slide begins, 6 units to the left each frame.
  w.step(88);
  EXPECT_EQ(yellow("Tap to jump")->x, x0) << "it stands for 1.5 s";
  w.step(2);
  EXPECT_LT(yellow("Tap to jump")->x, x0);
  const double sliding = yellow("Tap to jump")->x;
  w.step();
  EXPECT_EQ(yellow("Tap to jump")->x, sliding - 6);

  w.gs.Score = 3;
  w.step();
  ASSERT_TRUE(yellow("Easy!"));
  EXPECT_FALSE(yellow("Tap to jump"));
  const double waiting = yellow("Easy!")->x;
  EXPECT_LT(waiting, 0) << "it waits beyond the left edge while the score is 3";
  w.gs.Score = 4;
  w.step();
  EXPECT_EQ(yellow("Easy!")->x, waiting + 6);
}

// The welcome text stands w + 400 in; one too long for that stands wholly in view.
TEST(Controller, TheWelcomeTextStandsInsideTheView) {
  struct Case {
    std::string text;
    double expectedX;  // -1: only "wholly in view" is asked
  };
  const std::string shortText = "Tap to jump";  // 154 units wide in the tests' metrics
  const std::string longText(48, 'x');          // 672 units, as wide as the shipped texts
  for (const Case& c : {Case{shortText, 154 + 400}, Case{longText, -1}}) {
    RunWorld w({.holes = false});
    w.gs.OneGoatString = c.text;
    w.step();
    const eng::DrawCmd* drawn = nullptr;
    for (const eng::DrawCmd* d : w.drawn().texts(c.text))
      if (d->color == eng::kYellow) drawn = d;
    ASSERT_TRUE(drawn) << c.text;
    const double w0 = w.game->textMetrics().width("fnt_SignUI_A", c.text);
    if (c.expectedX >= 0) {
      EXPECT_EQ(drawn->x, c.expectedX);
    }
    EXPECT_GE(drawn->x, 0) << c.text;
    // Clear of the pause button in the top-right corner, a phone's larger one too.
    EXPECT_LE(drawn->x + w0, 1280 - 130) << c.text;
  }
}

TEST(Controller, StageThreeDrawsTheScoreInFront) {
  RunWorld w({.playIntro = 1, .holes = false});
  w.step();
  w.gs.Score = 12;
  w.step();
  ASSERT_TRUE(w.drawn().hasText("12"));
  EXPECT_EQ(w.controller().depth(), -1);
  // The last draw of the text is taken, since it lies over earlier ones.
  EXPECT_EQ(w.drawn().texts("12").back()->y, 1440 + 20);
}

}  // namespace
