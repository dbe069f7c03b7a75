// The main menu's ways out, the scores boards, the options switches and the
// language switch as every screen shows it.
#include <algorithm>
#include <functional>

#include "FrontWorld.h"
#include "frontend/LanguageControls.h"
#include "frontend/MenuButtons.h"
#include "frontend/ModePicker.h"
#include "frontend/OptionsControls.h"
#include "frontend/RevMenuGoat.h"
#include "frontend/ScoresScreen.h"

using namespace frontend;
using frontend_test::FrontWorld;

// One sign of the picker: press taps it, and scene is the name of the scene that must be running
// afterwards.
struct ModeCase {
  const char* name;
  std::function<void(FrontWorld&)> press;
  const char* scene;
};

class ModePicker : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModePicker, ASignEntersItsMode) {
  FrontWorld w;
  w.startIn("rm_MainMenu_Rev");
  w.click<PlayButtonSelection_V2>();
  EXPECT_EQ(w.need<PlayButtonSelection_V2>()->CreateMenu, 1);
  // A second press on Play takes the lock and nothing else.
  w.sound().clearHistory();
  w.click<PlayButtonSelection_V2>();
  // CreateMenu is already 1 here, so a second tap must not spawn another board on top of the
  // first.
  EXPECT_EQ(w.game->scene().count<ThreeSignMenu>(), 1);
  EXPECT_EQ(w.sound().playCount("snd_MenuClick"), 0);
  // The signs are pressed at the centre of their current collision boxes, so the board has to come
  // to rest before one is aimed at.
  w.settle();
  GetParam().press(w);
  EXPECT_EQ(w.game->sceneName(), GetParam().scene);
  // The history was cleared before the second press on Play, so this single sound has to cover
  // that press and the sign together.
  EXPECT_EQ(w.sound().playCount("snd_ClickWav"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    MainMenu, ModePicker,
    ::testing::Values(ModeCase{"Blitz", [](FrontWorld& w) { w.click<KestrunsRev>(); }, "rm_RevolutionMode_v2"},
                      ModeCase{"Classic", [](FrontWorld& w) { w.click<KestrunsClassicButton>(); }, "rm_GameSpace"},
                      ModeCase{"Versus", [](FrontWorld& w) { w.click<KestrunsHeadButt>(); }, "rm_HeadButt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoresScreen, BoardsShowTheTopThreesAndSwap) {
  FrontWorld w;
  // The numbers at indexes 2 to 4 are the Blitz top three and those at 5 to 7 the Classic ones.
  // The six scores all differ, so a board that read the wrong group would be noticed.
  w.storage.files["Score.ini"] = "0 0 41 17 3 90 60 30";
  w.startIn("rm_Scores");
  w.click<BlitzHighScores>();
  w.settle();
  for (const char* score : {"41", "17", "3"}) EXPECT_TRUE(w.drawn().hasText(score)) << score;
  w.click<ClassicHighScores>();
  // Three frames are enough for the old board and its entries to be gone, well before the new one
  // has settled.
  w.step(3);
  EXPECT_FALSE(w.first<ThreeSignMenuBlitzHS>());
  EXPECT_FALSE(w.first<Blitz_HS1>());
  w.settle();
  for (const char* score : {"90", "60", "30"}) EXPECT_TRUE(w.drawn().hasText(score)) << score;
  EXPECT_EQ(w.need<BlitzHighScores>()->CreateMenu, 0);
}

TEST(ScoresScreen, AchievementsAfterADeclineDoNothing) {
  FrontWorld w;
  w.storage.files["Settings.ini"] = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 0 0 0 0 0";
  // With the service available, the declined sign-in is the only thing left to hold the screen
  // back.
  w.services.isAvailable = true;
  w.startIn("rm_Scores");
  w.sound().clearHistory();
  w.click<ViewAchievements>();
  EXPECT_EQ(w.services.achievementScreens, 0);
  EXPECT_TRUE(w.sound().history().empty());
  // Changed in memory only, with the saved settings left as they were. This one value decides
  // whether the same press opens the achievements.
  w.gs.GoogleSignInPass = 0;
  w.click<ViewAchievements>();
  EXPECT_EQ(w.services.achievementScreens, 1);
}

// savedAt is the zero-based position of the switch among the numbers in Settings.ini.
struct ToggleCase {
  const char* name;
  std::function<void(FrontWorld&)> press;
  size_t savedAt;
};

class OptionsToggle : public ::testing::TestWithParam<ToggleCase> {};

// settings() parses the stored file anew on each call, so a switch that changed only the running
// game would fail. The world starts without a settings file of its own, and the first press must
// save 1 and the second 0.
TEST_P(OptionsToggle, SavesAtOnce) {
  const ToggleCase& c = GetParam();
  FrontWorld w;
  w.startIn("rm_Options");
  c.press(w);
  EXPECT_EQ(w.settings()[c.savedAt], 1);
  c.press(w);
  EXPECT_EQ(w.settings()[c.savedAt], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionsToggle,
    ::testing::Values(ToggleCase{"SoundEffects", [](FrontWorld& w) { w.click<SoundMuteLarge>(); }, 1},
                      ToggleCase{"RecordScore", [](FrontWorld& w) { w.click<ScoreReport>(); }, 2},
                      ToggleCase{"Music", [](FrontWorld& w) { w.click<MusicMuteToggle>(); }, 13}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Options, MusicBackOnStartsTheChosenTrackAfresh) {
  FrontWorld w;
  w.startIn("rm_Options");
  w.gs.GoatSong = 2;
  w.click<MusicMuteToggle>();
  EXPECT_FALSE(w.sound().isPlaying("snd_Music"));
  w.sound().clearHistory();
  w.click<MusicMuteToggle>();
  // Exactly two commands in this order: everything is stopped, then the track starts. The other
  // way round, the stop would silence the new track. The size is asserted first because both
  // entries are indexed.
  ASSERT_EQ(w.sound().history().size(), 2u);
  EXPECT_EQ(w.sound().history()[0].kind, eng::SoundCommand::Kind::StopAll);
  EXPECT_EQ(w.sound().history()[1].name, "snd_AlienWalk");
}

TEST(Options, LeaderboardOfflineSwitchesItselfOffUnsaved) {
  FrontWorld w;
  w.network.online = false;
  w.startIn("rm_Options");
  // Start-up may write files too, so the count is taken just before the press and compared with
  // itself afterwards.
  const int writes = w.storage.writes;
  w.click<Leaderboard>();
  EXPECT_EQ(w.gs.RecordScore, 1);
  EXPECT_EQ(w.storage.writes, writes);
  EXPECT_TRUE(w.drawn().hasSprite("spr_NoHighScore") || !w.catalogue.sprite("spr_NoHighScore"));
  // The connection is back, yet the second press must start neither a sign-in nor a leaderboard.
  // The switch-off therefore outlives the outage that caused it.
  w.network.online = true;
  w.click<Leaderboard>();
  EXPECT_EQ(w.services.signInStarts + w.services.leaderboardScreens, 0) << "switched off until the switch";
}

TEST(Languages, ASwitchShowsTheNewTextsOnEveryScreen) {
  FrontWorld w;
  w.startIn("rm_Loc");
  w.sound().clearHistory();
  w.click<EnglishFlag>();
  EXPECT_TRUE(w.sound().history().empty()) << "the current language's flag does nothing";
  w.click<GermanFlag>();
  EXPECT_EQ(w.gs.Language, 2);
  EXPECT_EQ(w.settings()[0], 2);
  EXPECT_EQ(w.sound().playCount("snd_ClickWav"), 1);

  // Each screen with a text of its own, by its line in the language file.
  const std::vector<std::pair<std::string, size_t>> screens = {
      {"rm_MainMenu_Rev", 10}, {"rm_Customize", 24}, {"rm_Scores", 20},
      {"rm_Options", 42},      {"rm_ThankYou", 39},
  };
  // The same world visits each screen in turn, so the language chosen once has to carry over. Line
  // numbers count from zero: 10 means the text after the tenth line break, the eleventh line.
  for (const auto& [scene, line] : screens) {
    w.game->gotoScene(scene);
    w.step(3);
    const std::string german = w.languageLine("DEU.ini", line);
    // An unreadable language file is taken as empty text and would yield an empty line, so the
    // expected text is checked before it is searched for.
    EXPECT_FALSE(german.empty());
    EXPECT_TRUE(w.drawn().hasText(german)) << scene << " shows \"" << german << "\"";
  }
}

TEST(Options, TheSpaceKeyLeadsToTheLegacyTitleScreen) {
  FrontWorld w;
  w.startIn("rm_Options");
  w.key("SPACE");
  w.step();
  EXPECT_EQ(w.game->sceneName(), "rm_MainMenu");
  // These two controls show that the screen was really built, beyond the scene name having
  // changed.
  EXPECT_TRUE(w.first<Options>());
  EXPECT_TRUE(w.first<SoundMuteSmall>());
}

// The legacy title's small sound toggle, switched back on, clicks and starts
// the title music only where no track plays and the music is on.
TEST(Options, TheSmallSoundToggleWakesNoMutedMusicAndAddsNoSecondTrack) {
  const std::vector<std::string> tracks = {"snd_Music", "snd_Music_Baahlectronica", "snd_AlienWalk"};
  struct Case {
    const char* playing;  // the track playing before the press, or none
    double musicMute;
    const char* after;  // the one track playing afterwards, or none
  };
  for (const Case c : {Case{"", 1, ""}, Case{"snd_Music_Baahlectronica", 0, "snd_Music_Baahlectronica"},
                       Case{"", 0, "snd_Music"}}) {
    FrontWorld w;
    w.startIn("rm_MainMenu");
    w.gs.SoundMute = 1;
    w.gs.MusicMute = c.musicMute;
    w.sound().stopAll();
    if (*c.playing) w.sound().loop(c.playing);
    w.sound().clearHistory();
    w.click<SoundMuteSmall>();
    EXPECT_EQ(w.gs.SoundMute, 0);
    EXPECT_EQ(w.sound().playCount("snd_ClickWav"), 1);
    for (const std::string& track : tracks)
      EXPECT_EQ(w.sound().isPlaying(track), track == c.after)
          << track << ", with \"" << c.playing << "\" playing and music mute " << c.musicMute;
  }
}

// Short and long mode titles, in any language, sit in the middle of their sign.
TEST(ScoresScreen, ModeTitlesSitInTheMiddleOfTheirSigns) {
  for (const std::string title : {"Blitz", "Klassisch", "Classique"}) {
    FrontWorld w;
    w.startIn("rm_Scores");
    w.gs.VelmoraBlitzTitle = title;
    w.gs.VelmoraClassicTitle = title;
    w.step();
    for (const eng::Entity* sign : {static_cast<const eng::Entity*>(w.need<BlitzHighScores>()),
                                    static_cast<const eng::Entity*>(w.need<ClassicHighScores>())}) {
      const auto box = sign->box();
      ASSERT_TRUE(box);
      const eng::DrawCmd* label = nullptr;
      // Both signs carry the same title, so a match counts only if it starts within this sign's
      // box. Black copies of the text are passed over, and the last remaining match is used.
      for (const eng::DrawCmd* c : w.drawn().texts(title))
        if (c->color != eng::kBlack && c->x >= box->left && c->x < box->right) label = c;
      ASSERT_TRUE(label) << title;
      // The measured width is unscaled, so it is multiplied by the label's own scale. The label's
      // x is its left edge: on a box from 100 to 300, a title 80 wide has to start within 1 of
      // 160.
      const double width = w.game->textMetrics().width(label->font, title) * label->scaleX;
      EXPECT_NEAR(label->x + width / 2, (box->left + box->right) / 2, 1) << title;
    }
  }
}

// The menu goat wanders under the signs; where one covers it, it is not drawn
// peeking out around the sign's edges.
TEST(MainMenu, TheWanderingGoatFadesWhileASignCoversIt) {
  FrontWorld w;
  w.startIn("rm_MainMenu_Rev");
  auto* goat = w.first<RevMenuGoat>();
  auto* sign = w.first<ScoresButton>();
  ASSERT_TRUE(goat && sign);
  // Takes the strongest alpha among all draws of the goat's sprite. A goat that is not drawn at
  // all counts as 0, so fading out and skipping the draw both pass as hidden.
  auto goatOpacity = [&] {
    double shown = 0;
    for (const eng::DrawCmd* c : w.drawn().sprites(goat->sprite()->name)) shown = std::max(shown, c->alpha);
    return shown;
  };
  goat->x = 1200;
  goat->y = 700;
  // The fade takes time, so each check waits 20 frames after the goat is moved.
  w.step(20);
  EXPECT_GT(goatOpacity(), 0.9);
  // Measured from the sign's own position, so the goat lands under it wherever the menu places the
  // sign.
  goat->x = sign->x + 100;
  goat->y = sign->y + 80;
  w.step(20);
  EXPECT_LT(goatOpacity(), 0.05);
}

// Every control of the options screen says what it is, the leaderboard's
// caption carries the best Blitz score after its colon, and the home button
// is the one way back in sight (the other back button only keeps its keys).
TEST(Options, EveryControlIsNamedAndTheBestScoreFollowsItsCaption) {
  FrontWorld w;
  w.storage.files["Score.ini"] = "0 0 57 12 3 0 0 0";
  w.startIn("rm_Options");
  w.settle();
  for (const char* name : {"Sounds", "Music", "Scores online", "Leaderboard"})
    EXPECT_TRUE(w.drawn().hasText(name)) << name;
  EXPECT_TRUE(w.drawn().hasText(w.gs.HighScoreText + " 57") || w.drawn().hasText("High Score: 57"));
  EXPECT_FALSE(w.drawn().hasSprite("BackToMenu"));
  EXPECT_TRUE(w.drawn().hasSprite("BackToMainMenu"));
}

// Each flag of the language screen has its language's own name under it.
TEST(Languages, EachFlagIsNamedInItsOwnLanguage) {
  FrontWorld w;
  w.startIn("rm_Loc");
  w.settle();
  for (const char* name : {"English", "Français", "Deutsch", "Español", "Italiano", "Português"})
    EXPECT_TRUE(w.drawn().hasText(name)) << name;
}
