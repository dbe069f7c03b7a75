// The legacy title screen: what its start reads, the trophy, the music and
// its two ways out.
#include "ClassicWorld.h"
#include "classic/BackToMenu.h"
#include "classic/StartButton.h"
#include "classic/TitleItems.h"

using classic_test::ClassicWorld;

namespace {

TEST(LegacyTitle, StartReadsItsOwnTextsTheBestScoreAndTheFirstSettings) {
  ClassicWorld w;
  w.gs.GoatBucks = 5;
  w.gs.Score = 17;
  w.gs.Pause = 1;
  w.gs.PlayIntro = 1;
  w.storage.files["Score.ini"] = "900 42 1 1 1 1 1 1\n";
  w.storage.files["Settings.ini"] = "3 0 1 0 2 2\n";
  w.data.overrides["Language.ini"] =
      "header\nheader\n"
      "Start\nScore \nBest \nEnglish\n"
      "Commence\nPoints \nRecord \nFrancais\n"
      "Los\nPuntos \nMejor \nAleman\n"
      "Toca#ya\nTantos \nRecord \nEspanol\n";
  w.enter("rm_MainMenu");
  EXPECT_EQ(w.gs.HighScore, 42);
  EXPECT_EQ(w.gs.GoatBucks, 5);  // the first value is dropped
  EXPECT_EQ(w.gs.HighScoreBlitz1, 0);
  EXPECT_EQ(w.gs.Language, 3);
  EXPECT_EQ(w.gs.RecordScore, 1);
  EXPECT_EQ(w.gs.PlayIntro, 1);  // only the first three settings
  EXPECT_EQ(w.gs.Score, 0);
  EXPECT_EQ(w.gs.Pause, 0);
  EXPECT_EQ(w.gs.StartButtonText, "Toca#ya");
  EXPECT_EQ(w.gs.ScoreText, "Tantos ");
  EXPECT_EQ(w.gs.HighScoreText, "Record ");
  EXPECT_EQ(w.gs.LocText.at(0), "header");

  auto* trophy = w.first<classic::Trophy>();
  ASSERT_NE(trophy, nullptr);
  EXPECT_EQ(trophy->x, 235);
  EXPECT_EQ(trophy->y, 390);
  w.step();
  EXPECT_TRUE(w.drawn().hasText("42"));
  // The start text reads as every button's label: one line, white over a
  // black copy, in the middle of its button and inside it.
  const auto label = w.drawn().texts("Toca ya");
  ASSERT_EQ(label.size(), 2u);
  EXPECT_EQ(label[0]->color, eng::kBlack);
  EXPECT_EQ(label[1]->color, eng::kWhite);
  const auto* start = w.first<classic::StartButton>();
  ASSERT_TRUE(start);
  const eng::Box b = *start->box();
  const double width = w.game->textMetrics().width(label[1]->font, "Toca ya") * label[1]->scaleX;
  const double height = w.game->textMetrics().lineHeight(label[1]->font) * label[1]->scaleY;
  EXPECT_NEAR(label[1]->x + width / 2, (b.left + b.right) / 2, 4);
  EXPECT_NEAR(label[1]->y + height / 2, (b.top + b.bottom) / 2, 4);
  EXPECT_TRUE(w.sound().isPlaying("snd_Music"));
}

TEST(LegacyTitle, NoBestScoreNoTrophy_MutedSoundStopsTheTitleMusic) {
  ClassicWorld w;
  w.storage.files["Settings.ini"] = "0 1 0\n";
  // The music is already running, so the check below proves that the screen stops it, not just
  // that it fails to start it. The test above has 0 as its second setting and keeps its music;
  // here it is 1.
  w.sound().loop("snd_Music");
  w.enter("rm_MainMenu");
  EXPECT_EQ(w.first<classic::Trophy>(), nullptr);
  EXPECT_FALSE(w.sound().isPlaying("snd_Music"));
  EXPECT_EQ(w.gs.StartButtonText, "Tap to Play");  // the shipped file, English
}

// The title's music joins no other track and wakes no muted music: with the
// chosen track already playing, or with the music switched off, it stays so.
TEST(LegacyTitle, TheTitleMusicPlaysOnlyWhenNoTrackDoesAndMusicIsOn) {
  const std::vector<std::string> tracks = {"snd_Music", "snd_Music_Baahlectronica", "snd_AlienWalk"};
  struct Case {
    const char* playing;  // the track playing as the screen starts, or none
    double musicMute;
    const char* after;  // the one track playing afterwards, or none
  };
  for (const Case c : {Case{"snd_Music_Baahlectronica", 0, "snd_Music_Baahlectronica"},
                       Case{"snd_AlienWalk", 0, "snd_AlienWalk"}, Case{"snd_Music", 0, "snd_Music"},
                       Case{"", 1, ""}, Case{"", 0, "snd_Music"}}) {
    ClassicWorld w;
    w.storage.files["Settings.ini"] = "0 0 0\n";
    w.gs.MusicMute = c.musicMute;
    if (*c.playing) w.sound().loop(c.playing);
    w.enter("rm_MainMenu");
    w.step();
    for (const std::string& track : tracks)
      EXPECT_EQ(w.sound().isPlaying(track), track == c.after)
          << track << ", with \"" << c.playing << "\" playing and music mute " << c.musicMute;
  }
}

TEST(LegacyTitle, TheStartButtonAndTheSpaceKeyLeadIntoAClassicGame) {
  {
    ClassicWorld w;
    w.enter("rm_MainMenu");
    w.step();
    w.sound().clearHistory();
    w.tapScene(385, 246);
    // The tap needs a few frames for its press and release before the scene changes, whereas the
    // space key below gets there in a single step.
    ASSERT_TRUE(w.stepUntil([&] { return w.game->sceneName() == "rm_GameSpace"; }, 10));
    EXPECT_EQ(w.sound().playCount("snd_ClickWav"), 1);
  }
  {
    ClassicWorld w;
    w.enter("rm_MainMenu");
    w.key("SPACE");
    w.step();
    EXPECT_EQ(w.game->sceneName(), "rm_GameSpace");
  }
}

TEST(LegacyTitle, TheBackButtonGoesToTheMainMenuOrByTheSpaceKeyToTheLegacyScreen) {
  {
    ClassicWorld w;
    // This room only serves as a place to stand; the test puts the button there itself.
    w.enter("rm_Options");
    auto& back = w.game->scene().spawn<classic::BackToMenu>(640, 600, "");
    w.sound().clearHistory();
    // A press alone is enough for this button, without a release.
    w.pressScene(back.x, back.y);
    w.step();
    EXPECT_EQ(w.game->sceneName(), "rm_MainMenu_Rev");
    EXPECT_EQ(w.sound().playCount("snd_MenuClick"), 1);
  }
  {
    ClassicWorld w;
    w.enter("rm_Options");
    w.game->scene().spawn<classic::BackToMenu>(640, 600, "");
    w.sound().clearHistory();
    w.key("SPACE");
    w.step();
    // The key leads to a different screen than the press does, and without the click sound.
    EXPECT_EQ(w.game->sceneName(), "rm_MainMenu");
    EXPECT_EQ(w.sound().playCount("snd_MenuClick"), 0);
  }
}

}  // namespace
