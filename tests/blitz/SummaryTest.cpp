// The end-of-run panel: the Goat Bucks award, what it saves and sorts, its
// buttons in Blitz and Versus, the Goat Bucks sign and the hearts.
#include <gtest/gtest.h>

#include <algorithm>

#include "BonusWorld.h"
#include "blitz/BlitzLivesController.h"
#include "blitz/RevGoat_01_2J_V2.h"
#include "core/Procedures.h"
#include "play/BackToMainMenu.h"
#include "play/GoatBuckSign_PauseMenu.h"
#include "play/RevModePlayAgain.h"
#include "play/RevModePlayIntro.h"
#include "play/RevPauseMenu.h"
#include "play/ViewLeaderboard.h"

using bonus_test::BlitzWorld;

namespace {

constexpr int kPanelWithin = 5;  // frames from the last life lost to the panel

// Ends a stage-3 run with `score` points and waits for the panel.
RevPauseMenu* endRun(BlitzWorld& w, double score) {
  // Opens the panel the way play does, by running out of lives, and returns null if it does not
  // appear within kPanelWithin frames. Callers check for null before using the result. The score
  // goes in after the two set-up frames, so the set-up cannot overwrite it.
  w.step(2);  // the stage-3 set-up has run
  w.holdTheSpawner();
  w.gs.Score = score;
  w.gs.Lives = 0;
  if (!w.stepUntil([&] { return w.first<RevPauseMenu>() != nullptr; }, kPanelWithin)) return nullptr;
  return w.first<RevPauseMenu>();
}

// Index 0 of the result holds the Goat Bucks and indexes 2 to 4 hold the three best scores,
// highest first.
std::vector<double> savedScores(BlitzWorld& w) { return ReadSaveNumbers(w.storage.files["Score.ini"], 8); }

}  // namespace

TEST(GoatBucksAward, EveryExampleOfTheTable) {
  // The scores come in pairs on either side of each change of rate, because the rate applies to
  // the whole score and not just to the part above the edge. The expected awards fit rates of 1,
  // 1.1, 1.25, 1.5, 1.75, 2, 2.5 and 3 with the fraction dropped: 30 gives 33, while 31 gives
  // 38.75 and so 38.
  const struct {
    double score, award;
  } cases[] = {{0, 0},     {9, 9},     {10, 11},    {30, 33},    {31, 38},
               {75, 93},   {76, 114},  {125, 187},  {126, 220},  {250, 437},
               {251, 502}, {400, 800}, {401, 1002}, {500, 1250}, {501, 1503}};
  for (const auto& c : cases) EXPECT_EQ(goatBucksAward(c.score), c.award) << "score " << c.score;
}

TEST(RunSummary, EndOfStageThreeAwardsSavesAndSortsOnce) {
  BlitzWorld w;
  // Starting values are chosen so that each result is distinct: 100 plus the award of 38 makes
  // 138, and a score of 31 pushes 30 out of third place but leaves 50 and 40 where they are.
  w.gs.GoatBucks = 100;
  w.gs.HighScoreBlitz1 = 50;
  w.gs.HighScoreBlitz2 = 40;
  w.gs.HighScoreBlitz3 = 30;
  RevPauseMenu* panel = endRun(w, 31);
  ASSERT_NE(panel, nullptr);

  EXPECT_EQ(panel->DrawX, 0);
  // Stage 3 is shown by a camera whose view starts at y 1440. The button offsets below are
  // relative to the panel, so 1440 is added to each y before comparing.
  EXPECT_EQ(panel->DrawY, 1440);
  EXPECT_EQ(panel->Award, 38);
  EXPECT_EQ(w.gs.GoatBucks, 138);
  const auto saved = savedScores(w);
  EXPECT_EQ(saved[0], 138);
  EXPECT_EQ((std::vector<double>{saved[2], saved[3], saved[4]}), (std::vector<double>{50, 40, 31}));
  EXPECT_TRUE(w.storage.files.count("Settings.ini"));

  // Buttons and sign at their places on camera 2, in front of the panel.
  const struct {
    eng::Entity* e;
    double dx, dy;
  } placed[] = {{w.first<RevModePlayAgain>(), 324, 490},
                {w.first<RevModePlayIntro>(), 1170, 280},
                {w.first<BackToMainMenu>(), 1170, 90},
                {w.first<ViewLeaderboard>(), 720, 530},
                {w.first<GoatBuckSign_PauseMenu>(), 800, 230}};
  for (const auto& p : placed) {
    ASSERT_NE(p.e, nullptr);
    EXPECT_EQ(p.e->x, p.dx) << p.e->typeName();
    EXPECT_EQ(p.e->y, 1440 + p.dy) << p.e->typeName();
    // A smaller depth is drawn later and so lies in front. A button with the panel's depth or more
    // could be hidden behind it.
    EXPECT_LT(p.e->depth(), panel->depth()) << p.e->typeName();
  }
  EXPECT_EQ(w.first<GoatBuckSign_PauseMenu>()->AddAmount, 38);

  // The panel stays for as long as the run is over, and there is only ever one.
  for (int i = 0; i < 200; ++i) {
    // Each frame is checked rather than only the last, so a panel that closes and reopens, or a
    // second one that lives briefly, is caught on the frame where it happens.
    w.step();
    ASSERT_EQ(w.all<RevPauseMenu>().size(), 1u) << "frame " << i;
  }
  // The board shows the score and the best score, which the sort has already raised.
  EXPECT_TRUE(w.drawn().hasSprite("spr_BlitzSignGameSummary"));
  EXPECT_TRUE(w.drawn().hasText(w.gs.ScoreText));
  // The best score is 50 in this run, so both texts reading 31 belong to the run's own score.
  EXPECT_EQ(w.drawn().texts("31").size(), 2u);  // white over its black shadow
}

// A bonus-stage goat still dying when stage 3 began may end its death after
// the run is over; the run stays over and keeps its summary.
TEST(RunSummary, LeftoverBonusGoatEndingItsDeathKeepsTheSummary) {
  BlitzWorld w;
  ASSERT_NE(endRun(w, 12), nullptr);
  // The runners of the bonus stage are still in the scene during stage 3, which is what lets a
  // late death reach the finished run.
  auto goats = w.all<RevGoat_01_2J_V2>();
  ASSERT_FALSE(goats.empty());
  // Sets up a death already in progress instead of playing one out. The 300 frames that follow are
  // there for it to finish in.
  goats.front()->IsDead = 1;
  goats.front()->fade = 0.03;
  for (int i = 0; i < 300; ++i) {
    w.step();
    // Pause at 1 marks the run as over. If the goat's death cleared it, play would resume
    // underneath the summary.
    ASSERT_EQ(w.gs.Pause, 1) << "frame " << i;
    ASSERT_EQ(w.all<RevPauseMenu>().size(), 1u) << "frame " << i;
    ASSERT_TRUE(w.first<RevModePlayAgain>()) << "frame " << i;
    ASSERT_TRUE(w.first<RevModePlayIntro>()) << "frame " << i;
  }
}

TEST(RunSummary, ScoreFileWrittenOnceUnlessTheScoreEntersTheTopThree) {
  const struct {
    double score;
    // A score that enters the table costs a second write of the score file: one for the award and
    // one for the sorted table. With the settings added, 30 makes 2 writes in total and 31 makes
    // 3.
    int scoreWrites;
  } cases[] = {{30, 1}, {31, 2}};  // 30 ties the third best and does not enter
  for (const auto& c : cases) {
    BlitzWorld w;
    w.gs.HighScoreBlitz1 = 50;
    w.gs.HighScoreBlitz2 = 40;
    w.gs.HighScoreBlitz3 = 30;
    w.step(2);
    // Counted after the set-up frames, so that anything written while the scene starts is not
    // charged to the end of the run. The landings are cleared at the same point for the same
    // reason.
    const int before = w.storage.writes;
    w.storage.landings.clear();
    ASSERT_NE(endRun(w, c.score), nullptr);
    // The score file, then the settings.
    EXPECT_EQ(w.storage.writes - before, c.scoreWrites + 1) << "score " << c.score;
    // The award, the table and the settings reach the disk together.
    using Landing = std::set<std::string>;
    // One landing that names both files is expected however many writes were made. Two separate
    // landings would mean that the award could be stored without the settings, or the reverse.
    EXPECT_EQ(w.storage.landings, std::vector<Landing>{Landing({"Score.ini", "Settings.ini"})})
        << "score " << c.score;
  }
}

TEST(RunSummary, PanelBeforeStageThreeUsesThatStagesCameraAndAwardsNothing) {
  // With playIntro at 0 the run begins in stage 1, whose camera starts at y 0, hence the DrawY of
  // 0 below.
  BlitzWorld w(/*playIntro=*/0);
  w.gs.GoatBucks = 70;
  w.step(2);
  w.gs.Score = 3;
  // Pausing is enough to bring up the panel, with no life lost.
  w.gs.Pause = 1;
  ASSERT_TRUE(w.stepUntil([&] { return w.first<RevPauseMenu>() != nullptr; }, kPanelWithin));
  RevPauseMenu* panel = w.first<RevPauseMenu>();
  EXPECT_EQ(panel->DrawY, 0);
  // The award table would give 3 for a score of 3, so the zero comes from the stage and not from
  // the score.
  EXPECT_EQ(panel->Award, 0);
  EXPECT_EQ(w.gs.GoatBucks, 70);
  // Still sorted and the settings saved.
  EXPECT_EQ(w.gs.HighScoreBlitz1, 3);
  EXPECT_TRUE(w.storage.files.count("Settings.ini"));
}

TEST(GoatBuckSign, AwardDropsOntoTheOldTotalThenTheTotalShowsTheNewAmount) {
  // The first case has a zero award, where the old and new totals read the same and "+ 0" is still
  // drawn. In the last, 90 becomes 101, so the total gains a digit.
  const struct { double bucksBefore, score, award; } cases[] = {{250, 0, 0}, {0, 10, 11}, {90, 10, 11}};
  for (const auto& c : cases) {
    BlitzWorld w;
    w.gs.GoatBucks = c.bucksBefore;
    ASSERT_NE(endRun(w, c.score), nullptr);
    auto* sign = w.first<GoatBuckSign_PauseMenu>();
    const std::string award = "+ " + std::to_string(static_cast<int>(c.award));
    const std::string oldTotal = std::to_string(static_cast<int>(c.bucksBefore));
    const std::string newTotal = std::to_string(static_cast<int>(c.bucksBefore + c.award));
    std::vector<double> drops;
    // The fall from 225 to 45 takes 18 steps of 10, so 30 frames cover all of it and leave several
    // at rest.
    for (int frame = 0; frame < 30; ++frame) {
      w.step();
      drops.push_back(sign->YDrop);
      EXPECT_TRUE(w.drawn().hasText(award));
      const bool landed = sign->YDrop == GoatBuckSign_PauseMenu::Landed;
      // The total must change on the very frame the award lands: one frame earlier still shows the
      // old amount, although the Goat Bucks themselves were raised when the panel opened.
      EXPECT_TRUE(w.drawn().hasText(landed ? newTotal : oldTotal)) << "frame " << frame;
    }
    EXPECT_EQ(sign->OldAmount, c.bucksBefore);
    // It falls 10 a frame from 225 to 45 and then rests at 49.
    const auto landing = std::find(drops.begin(), drops.end(), 45.0);
    ASSERT_NE(landing, drops.end());
    // The first value is read after at least one step of the fall, so it can be no higher than 225
    // - 10 = 215.
    EXPECT_LE(drops.front(), 215);
    // Compares each value with its successor up to and including the landing at 45, so a skipped
    // or repeated frame in the fall fails.
    for (auto d = drops.begin(); d != landing; ++d) EXPECT_EQ(*d - *(d + 1), 10);
    EXPECT_TRUE(std::all_of(landing + 1, drops.end(), [](double d) { return d == 49; }));
  }
}

TEST(RunSummary, TryAgainReentersStageThreeWithoutReopeningThePanel) {
  BlitzWorld w;
  ASSERT_NE(endRun(w, 12), nullptr);
  // The press is held for one frame and then lifted, and two more frames let the stage restart
  // before the state is read.
  w.pressOn(*w.first<RevModePlayAgain>());
  w.step();
  w.release(0, 0);
  w.step(2);
  EXPECT_EQ(w.gs.Stage, 3);
  EXPECT_EQ(w.gs.Lives, 3);
  EXPECT_EQ(w.gs.Score, 0);
  EXPECT_EQ(w.gs.Pause, 0);
  // A panel opens within kPanelWithin frames of a run being over, so 60 frames without one show
  // that the restart left no trace of the old ending.
  for (int i = 0; i < 60; ++i) {
    w.step();
    ASSERT_EQ(w.first<RevPauseMenu>(), nullptr) << "frame " << i;
  }
}

TEST(RunSummary, PlayIntroWakesAfterASecondAndStartsStageOneAgain) {
  BlitzWorld w;
  ASSERT_NE(endRun(w, 12), nullptr);
  // Copied after the panel has saved the settings, to compare with the file once the intro has
  // been chosen.
  const std::string storedSettings = w.storage.files["Settings.ini"];
  auto* intro = w.first<RevModePlayIntro>();

  w.tapOn(*intro);
  w.step(5);
  ASSERT_NE(w.first<RevPauseMenu>(), nullptr) << "a tap in the first second must do nothing";
  EXPECT_EQ(w.gs.PlayIntro, 1);

  // Waits on the button's own flag instead of a fixed number of frames. The second tap is the same
  // as the first, so only the flag can account for the different outcome.
  ASSERT_TRUE(w.stepUntil([&] { return intro->Enabled == 1; }, 60));
  w.tapOn(*intro);
  w.step(4);
  EXPECT_EQ(w.first<RevPauseMenu>(), nullptr);
  EXPECT_EQ(w.gs.Stage, 1);
  EXPECT_EQ(w.gs.PlayIntro, 0);
  EXPECT_EQ(w.gs.Pause, 0);
  EXPECT_EQ(w.gs.Lives, 3);
  EXPECT_EQ(w.game->scene().shownCameraIndex(), 0);
  // Not saved: the stored choice still says to skip the intro.
  EXPECT_EQ(w.storage.files["Settings.ini"], storedSettings);
}

// The label stands centred on the button with room on both sides, at a
// readable size: a short one on one line, a long one (German "Intro
// spielen", or longer) on two lines rather than shrunk small.
TEST(RunSummary, PlayIntroLabelFitsItsButtonReadably) {
  const struct {
    std::string label;
    std::vector<std::string> lines;
  } cases[] = {{"Intro", {"Intro"}},
               {"Intro spielen", {"Intro", "spielen"}},
               {"Reproducir la introduccion", {"Reproducir la", "introduccion"}}};
  for (const auto& c : cases) {
    BlitzWorld w;
    w.gs.PlayIntroButtonLabel = c.label;
    ASSERT_NE(endRun(w, 12), nullptr);
    w.step(static_cast<int>(play::kPanelEntryFrames) + 1);  // come in and settled
    auto* intro = w.first<RevModePlayIntro>();
    const eng::Box b = *intro->box();
    auto whiteOf = [&](const std::string& text) -> const eng::DrawCmd* {
      const eng::DrawCmd* white = nullptr;
      for (const eng::DrawCmd* d : w.drawn().texts(text))
        if (d->color == eng::kWhite) white = d;
      return white;
    };
    // On one line where it fits readably, else on its two.
    const std::vector<std::string> drawn = whiteOf(c.label) ? std::vector<std::string>{c.label} : c.lines;
    for (const std::string& line : drawn) {
      const eng::DrawCmd* white = whiteOf(line);
      ASSERT_TRUE(white) << c.label << ": " << line;
      const double width = w.game->textMetrics().width(white->font, line) * white->scaleX;
      EXPECT_GE(white->x, b.left + 10) << line;
      EXPECT_LE(white->x + width, b.right - 10) << line;
      EXPECT_NEAR((white->x + white->x + width) / 2, (b.left + b.right) / 2, 4) << line;
      EXPECT_GE(white->scaleX, 0.6) << line;
      EXPECT_LT(white->y, intro->y) << "above the arrows: " << line;
    }
  }
}

TEST(BackToMainMenu, WaitsForItsDelayThenLeavesOnAHeldPress) {
  BlitzWorld w;
  ASSERT_NE(endRun(w, 5), nullptr);
  auto* back = w.first<BackToMainMenu>();

  // A quick tap while it is still waking does nothing.
  w.tapOn(*back);
  w.step(4);
  EXPECT_EQ(w.game->sceneName(), bonus_test::kBlitz);

  // A finger put down before the delay is over and left there counts as soon as it ends.
  BlitzWorld w2;
  ASSERT_NE(endRun(w2, 5), nullptr);
  back = w2.first<BackToMainMenu>();
  w2.pressOn(*back);
  int framesHeld = 0;
  // The scene name is tested first, so the button is read only while its scene is still running.
  // The limit of 30 keeps a button that never reacts from hanging the test.
  while (w2.game->sceneName() == bonus_test::kBlitz && framesHeld < 30) {
    ASSERT_EQ(back->CanClick, 0) << "left before it could be clicked";
    w2.step();
    ++framesHeld;
  }
  EXPECT_EQ(w2.game->sceneName(), "rm_MainMenu_Rev");
  EXPECT_EQ(framesHeld, 12);  // 0.2 s at 60 frames per second
  EXPECT_EQ(w2.gs.Zandrelplayed, 1);
}

TEST(BackToMainMenu, LeavingBlitzStopsEverySoundThenClicksUnlessEffectsAreMuted) {
  for (double mute : {0.0, 1.0}) {
    BlitzWorld w;
    w.gs.SoundMute = mute;
    ASSERT_NE(endRun(w, 5), nullptr);
    // Sits out the button's delay of 12 frames, so that the press below acts on its first frame.
    w.step(12);
    ASSERT_TRUE(w.sound().isPlaying("snd_Music"));
    // Only the commands given while leaving are wanted; earlier clicks or stops would spoil the
    // search for the first of each.
    w.sound().clearHistory();
    w.pressOn(*w.first<BackToMainMenu>());
    w.step();
    ASSERT_EQ(w.game->sceneName(), "rm_MainMenu_Rev");
    const auto& h = w.sound().history();
    auto click = std::find_if(h.begin(), h.end(), [](const eng::SoundCommand& c) {
      return c.kind == eng::SoundCommand::Kind::Play && c.name == "snd_MenuClick";
    });
    auto stop = std::find_if(h.begin(), h.end(), [](const eng::SoundCommand& c) {
      return c.kind == eng::SoundCommand::Kind::StopAll;
    });
    if (mute == 0) {
      // Both commands must have been found before their positions are compared, as a missing one
      // would give the end of the history.
      ASSERT_NE(click, h.end());
      ASSERT_NE(stop, h.end());
      EXPECT_LT(stop - h.begin(), click - h.begin()) << "the run's sounds stop before the click";
    } else {
      EXPECT_EQ(click, h.end());
      EXPECT_TRUE(w.sound().isPlaying("snd_Music")) << "muted effects leave the music alone";
    }
  }
}

TEST(ViewLeaderboard, OpensTheBoardsOrStartsSignInOnlyThroughTheGate) {
  const struct {
    const char* name;
    double uiCanClick, signInPass;
    bool available, signedIn;
    // The click sounds whenever the gate lets the tap through, even if nothing opens: a player who
    // is signed in while the boards are unavailable gets a click and no screen.
    int boards, signIns, clicks;
  } cases[] = {
      {"available", 0, 0, true, true, 1, 0, 1},
      {"unavailable, signed out", 0, 0, false, false, 0, 1, 1},
      {"unavailable, signed in", 0, 0, false, true, 0, 0, 1},
      {"clicks locked", 1, 0, true, true, 0, 0, 0},
      {"services declined", 0, 1, true, true, 0, 0, 0},
  };
  for (const auto& c : cases) {
    BlitzWorld w;
    ASSERT_NE(endRun(w, 5), nullptr);
    // UICanClick works the opposite way to its name: 1 locks the button and 0 lets the tap
    // through.
    w.gs.UICanClick = c.uiCanClick;
    w.gs.GoogleSignInPass = c.signInPass;
    w.services.isAvailable = c.available;
    w.services.isSignedIn = c.signedIn;
    // Sign-ins and clicks may already have happened by now, so only the difference made by the tap
    // is compared.
    const int signInsBefore = w.services.signInStarts;
    const int clicksBefore = w.plays("snd_MenuClick");
    w.tapOn(*w.first<ViewLeaderboard>());
    w.step(3);
    EXPECT_EQ(w.services.leaderboardScreens, c.boards) << c.name;
    EXPECT_EQ(w.services.signInStarts - signInsBefore, c.signIns) << c.name;
    EXPECT_EQ(w.plays("snd_MenuClick") - clicksBefore, c.clicks) << c.name;
  }
}

TEST(RunSummary, VersusPanelOffersRematchAndBackOnlyAndSavesNothing) {
  testing_support::TestWorld w(bonus_test::blitzOptions());
  LocScript(*w.game);
  w.enter("rm_HeadButt");
  w.gs.Pause = 1;
  w.gs.P1Lives = 0;
  w.gs.Score = 40;
  w.gs.GoatBucks = 10;
  // The panel is spawned by hand, since this scene is entered directly and no match is played to
  // its end.
  w.game->scene().spawnAtDepth<RevPauseMenu>(0, 0, 0);
  w.step();
  EXPECT_EQ(w.first<BackToMainMenu>()->x, 1200);
  EXPECT_EQ(w.first<BackToMainMenu>()->y, 90);
  EXPECT_EQ(w.first<RevModePlayAgain>()->x, 450);
  EXPECT_EQ(w.first<RevModePlayAgain>()->y, 280);
  EXPECT_EQ(w.first<RevModePlayIntro>(), nullptr);
  EXPECT_EQ(w.first<ViewLeaderboard>(), nullptr);
  EXPECT_EQ(w.first<GoatBuckSign_PauseMenu>(), nullptr);
  EXPECT_EQ(w.storage.writes, 0);
  // A score of 40 would earn 50 Goat Bucks in stage 3 of Blitz, so an unchanged 10 shows that
  // Versus skips the award. The best score staying at 0 shows the same for the sort.
  EXPECT_EQ(w.gs.GoatBucks, 10);
  EXPECT_EQ(w.gs.HighScoreBlitz1, 0);
  EXPECT_TRUE(w.drawn().hasText(w.gs.RematchButtonLabel));
  EXPECT_FALSE(w.drawn().hasSprite("spr_BlitzSignGameSummary"));

  auto b = w.first<RevModePlayAgain>()->box();
  w.tapScene((b->left + b->right) / 2, (b->top + b->bottom) / 2);
  w.step(2);
  EXPECT_EQ(w.gs.P1Lives, 3);
  EXPECT_EQ(w.gs.P2Lives, 3);
  EXPECT_EQ(w.gs.Pause, 0);
  EXPECT_EQ(w.first<RevPauseMenu>(), nullptr);
}

TEST(BlitzLivesController, OneHeartPerLifeAlongTheTopOfStageThree) {
  // Covers no hearts at all, the usual three, and four, which shows that the row is not capped at
  // the starting lives.
  for (double lives : {0.0, 3.0, 4.0}) {
    BlitzWorld w;
    w.step(2);
    w.gs.Lives = lives;
    w.step();
    const auto hearts = w.drawn().sprites("spr_Heart");
    ASSERT_EQ(hearts.size(), static_cast<size_t>(lives));
    for (size_t i = 0; i < hearts.size(); ++i) {
      // Hearts are 65 apart starting at 100, so four lives stand at 100, 165, 230 and 295.
      EXPECT_EQ(hearts[i]->x, 100 + 65.0 * static_cast<double>(i));
      EXPECT_EQ(hearts[i]->y, 1440 + 40);
    }
  }
}

TEST(RunSummary, AutoplayedIntroThenAnIdleStageThreeEndsWithTheAwardSaved) {
  BlitzWorld w(/*playIntro=*/0, /*seed=*/7);
  w.gs.GoatBucks = 20;
  w.game->enableAutoplay("intro");  // plays stages 1 and 2, leaves stage 3 to itself
  // The limit is 7200 frames, two minutes of play at 60 frames per second.
  ASSERT_TRUE(w.stepUntil([&] { return w.gs.Stage == 3; }, 60 * 120)) << "the intro was not passed";
  EXPECT_EQ(ReadSaveNumbers(w.storage.files["Settings.ini"], 4).at(3), 1) << "PlayIntro is stored";
  ASSERT_TRUE(w.stepUntil([&] { return w.first<RevPauseMenu>() != nullptr; }, 60 * 120))
      << "the run never ended";
  // The score depends on how the run went, so the expected award is worked out from it rather than
  // written down.
  const double award = goatBucksAward(w.gs.Score);
  EXPECT_EQ(w.gs.GoatBucks, 20 + award);
  const auto saved = savedScores(w);
  EXPECT_EQ(saved[0], 20 + award);
  // The table may hold a better score than this run's, so its top entry only has to be at least as
  // high.
  EXPECT_GE(saved[2], w.gs.Score);
  w.step(120);
  EXPECT_EQ(w.all<RevPauseMenu>().size(), 1u);
}

// The panel and its buttons drop in from above, but only in the picture: the
// buttons' boxes stand where the rules put them from the first frame, and the
// picture settles exactly on them. A first best gets its ribbon, a tie does not.
TEST(RunSummary, ThePanelComesInDrawnOnlyAndANewBestIsCelebrated) {
  const struct {
    double oldBest, score;
    bool ribbon;
  } cases[] = {{4, 12, true}, {12, 12, false}, {20, 12, false}, {0, 0, false}};
  for (const auto& c : cases) {
    BlitzWorld w;
    w.gs.HighScoreBlitz1 = c.oldBest;
    ASSERT_NE(endRun(w, c.score), nullptr);
    auto* again = w.first<RevModePlayAgain>();
    ASSERT_TRUE(again);
    const eng::Box box = *again->box();
    auto drawnY = [&]() {
      const auto found = w.drawn().sprites("RevModePlayAgain");
      return found.empty() ? 0.0 : found.front()->y;
    };
    EXPECT_LT(drawnY(), again->y);
    w.step(static_cast<int>(play::kPanelEntryFrames) + 2);
    EXPECT_EQ(drawnY(), again->y);
    EXPECT_EQ(again->box()->top, box.top);
    EXPECT_EQ(w.drawn().texts("New best!").empty(), !c.ribbon) << c.oldBest << " " << c.score;
  }
}
