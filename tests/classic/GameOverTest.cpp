// The game-over panel: the sort into the top three, the board, and the replay.
#include "ClassicWorld.h"
#include "classic/ClassicLayout.h"
#include "classic/PauseMenu.h"
#include "classic/PlayButton.h"
#include "play/BackToMainMenu.h"

using classic_test::ClassicWorld;

namespace {

// Bottom-right goat on a hole: the game is over after one frame.
struct OverGame : ClassicWorld {
  explicit OverGame(double score = 0) {
    startGame();
    quietRows();
    gs.LocText.clear();
    gs.ScoreText = "Score: ";
    gs.HighScoreText = "Best: ";
    gs.StartButtonText = "Play#Again";
    gs.Score = score;
    holeAt(classic::kRightGoatX, classic::kBottomGround);
    step();
  }
  // Where the replay button is, in scene units.
  static constexpr double kButtonX = 385, kButtonY = 246;
  bool restarted() {
    return gs.Pause == 0 && !first<classic::PauseMenu>() && count<classic::ClassicGoat>() == 4;
  }
};

TEST(ClassicGameOver, TheBoardShowsTheScoreAndTheSortedBestAtOnce) {
  struct Case {
    double score;
    double best1, best2, best3;
    double expectBest;
    bool saved;
  } cases[] = {
      {12, 10, 5, 2, 12, true},  // a new best
      {0, 7, 0, 0, 7, false},    // nothing enters, nothing is saved
      {2, 9, 4, 2, 9, false},    // equal to the third best: does not enter
  };
  for (const Case& c : cases) {
    ClassicWorld w;
    w.startGame();
    w.quietRows();
    w.gs.HighScoreClassic1 = c.best1;
    w.gs.HighScoreClassic2 = c.best2;
    w.gs.HighScoreClassic3 = c.best3;
    w.gs.ScoreText = "Score: ";
    w.gs.HighScoreText = "Best: ";
    w.gs.Score = c.score;
    w.holeAt(classic::kRightGoatX, classic::kBottomGround);
    w.step();
    ASSERT_EQ(w.gs.Pause, 1);
    EXPECT_EQ(w.gs.HighScoreClassic1, c.expectBest);
    EXPECT_EQ(w.storage.files.count("Score.ini") == 1, c.saved) << c.score;
    const auto board = w.drawn().texts("Best: " + std::to_string(static_cast<int>(c.expectBest)));
    ASSERT_EQ(board.size(), 1u) << c.score;
    EXPECT_EQ(board[0]->x, 420);
    // Only the board's score: the playing score line is gone with the game.
    const auto score = w.drawn().texts("Score: " + std::to_string(static_cast<int>(c.score)));
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0]->angle, 12);
    // A new best is celebrated once the board has come in.
    w.step(static_cast<int>(play::kPanelEntryFrames) + 2);
    EXPECT_EQ(w.drawn().hasText(w.gs.programTexts.get("look.best.new")), c.score == c.expectBest && c.score > 0)
        << c.score;
  }
}

TEST(ClassicGameOver, ThePanelPutsUpReplayAndBackButtonsInFront) {
  OverGame w;
  classic::PlayButton* play = w.first<classic::PlayButton>();
  BackToMainMenu* back = w.first<BackToMainMenu>();
  classic::PauseMenu* panel = w.first<classic::PauseMenu>();
  ASSERT_TRUE(play && back && panel);
  EXPECT_EQ(play->x, 195);
  EXPECT_EQ(play->y, 158);
  EXPECT_EQ(back->x, 700);
  EXPECT_EQ(back->y, 90);
  EXPECT_LT(back->depth(), play->depth());
  EXPECT_LT(play->depth(), panel->depth());
  // The label as every button has it: one line, a black copy under the
  // white text (no faint second print), centred on the button's face and
  // inside it, in the display face.
  w.step(static_cast<int>(play::kPanelEntryFrames) + 1);
  const auto label = w.drawn().texts("Play Again");
  ASSERT_EQ(label.size(), 2u);
  EXPECT_EQ(label[0]->color, eng::kBlack);
  EXPECT_EQ(label[0]->alpha, 1);
  EXPECT_EQ(label[1]->color, eng::kWhite);
  EXPECT_EQ(label[1]->font, "fnt_SignUI_A");
  const eng::Box b = *play->box();
  const double width = w.game->textMetrics().width(label[1]->font, "Play Again") * label[1]->scaleX;
  EXPECT_GE(label[1]->x, b.left);
  EXPECT_LE(label[0]->x + width, b.right);
  EXPECT_NEAR(label[1]->x + width / 2, (b.left + b.right) / 2, 4);
}

TEST(ClassicGameOver, ATapReleasedOnTheButtonPlaysAgain) {
  OverGame w(5);
  w.sound().clearHistory();
  w.tapScene(OverGame::kButtonX, OverGame::kButtonY);
  ASSERT_TRUE(w.stepUntil([&] { return w.restarted(); }, 10));
  EXPECT_EQ(w.sound().playCount("snd_ClickWav"), 1);
  EXPECT_EQ(w.gs.Score, 0);
  EXPECT_EQ(w.gs.TopLeft, 0);
  EXPECT_EQ(w.gs.BotLeft, 0);
}

TEST(ClassicGameOver, APressThatDoesNotBothStartAndEndOnTheButtonDoesNothing) {
  {
    OverGame w;
    w.pressScene(OverGame::kButtonX, OverGame::kButtonY);
    w.step(3);
    w.releaseScene(700, 400);
    w.step(5);
    EXPECT_FALSE(w.restarted());
  }
  {
    // A finger that was down before the panel came up, lifted over the button.
    ClassicWorld w;
    w.startGame();
    w.quietRows();
    w.pressScene(OverGame::kButtonX, OverGame::kButtonY);
    w.holeAt(classic::kRightGoatX, classic::kBottomGround);
    w.step(3);
    ASSERT_EQ(w.gs.Pause, 1);
    w.releaseScene(OverGame::kButtonX, OverGame::kButtonY);
    w.step(5);
    EXPECT_EQ(w.gs.Pause, 1);
    EXPECT_NE(w.first<classic::PauseMenu>(), nullptr);
  }
}

TEST(ClassicGameOver, TheSpaceKeyPlaysAgainSilently) {
  OverGame w(3);
  w.sound().clearHistory();
  w.key("SPACE");
  ASSERT_TRUE(w.stepUntil([&] { return w.restarted(); }, 3));
  EXPECT_EQ(w.sound().playCount("snd_ClickWav"), 0);
  // While playing, space does nothing.
  w.gs.Score = 4;
  w.key("SPACE");
  w.step(2);
  EXPECT_EQ(w.gs.Score, 4);
}

}  // namespace

TEST(ClassicGameOver, TheReplayButtonLooksPressedOnlyWhileTheFingerThatWentDownOnItStaysOnIt) {
  OverGame w;
  auto picture = [&]() -> const eng::DrawCmd* {
    const auto found = w.drawn().sprites("PlayButton");
    return found.empty() ? nullptr : found.front();
  };
  w.step(static_cast<int>(play::kPanelEntryFrames) + 1);  // the board has come in
  ASSERT_TRUE(picture());
  const double restY = picture()->y;
  EXPECT_EQ(picture()->tint, eng::kWhite);

  w.pressScene(OverGame::kButtonX, OverGame::kButtonY);
  w.step();
  ASSERT_TRUE(picture());
  EXPECT_EQ(picture()->y, restY + 3);
  EXPECT_NE(picture()->tint, eng::kWhite);

  // Slid off the button: back as it was, and nothing was pressed.
  double sx = 0, sy = 0;
  w.game->scene().sceneToScreen(OverGame::kButtonX, OverGame::kButtonY + 200, sx, sy);
  w.move(sx, sy);
  w.step();
  EXPECT_EQ(picture()->y, restY);
  EXPECT_EQ(picture()->tint, eng::kWhite);
  EXPECT_FALSE(w.restarted());
}
