// The start-up scene and the main-menu entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Procedures.h"
#include "core/Register.h"
#include "core/GameEntity.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;
using testing_support::WorldOptions;

// Stand-ins for the splash and the click lock, to see where start-up puts them.
class SplashStandIn : public eng::Kind<SplashStandIn, GameEntity> {
 public:
  static constexpr const char* TypeName = "ZandrelIntro";
};
class LockStandIn : public eng::Kind<LockStandIn, GameEntity> {
 public:
  static constexpr const char* TypeName = "ClickControler";
  LockStandIn() { persistent = true; }
};

WorldOptions withStandIns(plat::OsKind os = plat::OsKind::Windows) {
  WorldOptions o;
  o.os = os;
  o.registrar = [](eng::Registry& r) {
    registerCore(r);
    r.addType<SplashStandIn>();
    r.addType<LockStandIn>();
  };
  return o;
}

// Line k of a shipped language file.
std::string shippedLine(TestWorld& w, const char* file, size_t k) {
  // A missing file counts as empty text, so asking for a later line of it gives an empty string.
  std::string text = w.data.read(file).value_or("");
  size_t start = 0;
  // Steps over k line ends, counting lines from 0. For the text a, b, c on three lines and k = 1,
  // start moves from 0 to 2, and the part up to the next line end is b.
  for (size_t i = 0; i < k && start != std::string::npos; ++i) {
    start = text.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return {};
  // On a last line without a line end, find gives npos; the length is then huge and substr cuts it
  // at the end of the text.
  return text.substr(start, text.find('\n', start) - start);
}

// Pairs each value with its name, so two states can be compared in one go and a mismatch tells
// which number differs.
std::vector<std::pair<std::string, double>> numbers(GlobalState& gs) {
  std::vector<std::pair<std::string, double>> out;
  gs.forEachNumber([&](const char* name, double& v) { out.emplace_back(name, v); });
  return out;
}

TEST(StartUp, FirstLaunchHoldsTheStartValuesAndWritesNothing) {
  TestWorld w(withStandIns());
  // Leftovers that start-up must put back.
  w.gs.Stage = 3;
  w.gs.RevolutionHazardSpace = 14;
  w.gs.Zandrelplayed = 1;
  w.gs.UICanClick = 0;
  w.gs.GoatBucks = 500;
  w.enter("rm_BootUp");
  // A freshly built state supplies the expected values, so a number added later to the visited
  // ones is checked without touching this test.
  GlobalState start;
  EXPECT_EQ(numbers(w.gs), numbers(start));
  EXPECT_EQ(w.gs.PlayButtonLabel, shippedLine(w, "ENG.ini", 10));
  EXPECT_EQ(w.gs.ComingSoon, shippedLine(w, "ENG.ini", 45));
  EXPECT_EQ(w.gs.CurrentFont, "font_Oswald_Germ");
  EXPECT_TRUE(w.sound().isPlaying("snd_Music"));
  EXPECT_EQ(w.services.signInStarts, 0);

  SplashStandIn* splash = w.first<SplashStandIn>();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->x, 0);
  EXPECT_EQ(splash->y, 0);
  EXPECT_EQ(splash->layer(), "ZandrelSplashBase");
  LockStandIn* lock = w.first<LockStandIn>();
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->x, 25);
  EXPECT_EQ(lock->y, 700);

  // Two seconds of running on, to catch a write that comes only after the entry.
  w.step(120);
  EXPECT_EQ(w.storage.writes, 0);
}

TEST(StartUp, ReadsBothFilesWhole) {
  TestWorld w;
  // The order is GoatBucks, HighScore, the three Blitz scores, then the three Classic scores.
  // Checking the last of each three shows that the reading did not slip.
  w.storage.files["Score.ini"] = "100 7 50 40 30 20 10 5";
  // Achievement_10Deaths is the 20th of these 21 values, so finding 6 there shows that the file
  // was read almost to its end.
  w.storage.files["Settings.ini"] = "1 1 0 1 2 2 1 1 1 1 2 1 1 0 1 1 1 1 0 6 0";
  w.enter("rm_BootUp");
  GlobalState& gs = w.gs;
  EXPECT_EQ(gs.GoatBucks, 100);
  EXPECT_EQ(gs.HighScore, 7);
  EXPECT_EQ(gs.HighScoreBlitz3, 30);
  EXPECT_EQ(gs.HighScoreClassic3, 5);
  EXPECT_EQ(gs.Language, 1);
  EXPECT_EQ(gs.EnvironmentSet, 2);
  EXPECT_EQ(gs.GoatSong, 2);
  EXPECT_EQ(gs.GoogleSignInPass, 1);
  EXPECT_EQ(gs.Achievement_10Deaths, 6);
  EXPECT_EQ(gs.PlayButtonLabel, shippedLine(w, "FR.ini", 10));
  // The saved settings bring up another tune than the snd_Music of a first launch.
  EXPECT_TRUE(w.sound().isPlaying("snd_AlienWalk"));
  EXPECT_EQ(w.storage.writes, 0);
}

TEST(StartUp, SignsInByItselfOnlyForAnAcceptedPlayerOnAndroid) {
  struct Case {
    plat::OsKind os;
    const char* settings;  // GoogleSignin and GoogleSignInPass are the 15th and 16th values
    bool signedIn;
    int starts;
  };
  // Accepted and declined both have 1 as the 15th value and differ only in the 16th, so start-up
  // must look at both.
  const char* accepted = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0";
  const char* declined = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1";
  // The file ends after its first value, so the two sign-in values keep what they start with.
  const char* unanswered = "0";
  // Against the first case, each of the others changes one thing: the system, the answer, no
  // answer at all, or a player who is already signed in.
  const std::vector<Case> cases = {
      {plat::OsKind::Android, accepted, false, 1},   {plat::OsKind::Windows, accepted, false, 0},
      {plat::OsKind::Android, declined, false, 0},   {plat::OsKind::Android, unanswered, false, 0},
      {plat::OsKind::Android, accepted, true, 0},
  };
  for (const Case& c : cases) {
    TestWorld w(withStandIns(c.os));
    w.storage.files["Settings.ini"] = c.settings;
    w.services.isSignedIn = c.signedIn;
    w.enter("rm_BootUp");
    EXPECT_EQ(w.services.signInStarts, c.starts) << c.settings << " signed in " << c.signedIn;
  }
}

TEST(MainMenu, EntryResetsPlayAndRereadsTheFrontOfBothFiles) {
  TestWorld w;
  w.storage.files["Score.ini"] = "100 7 50 40 30 20 10 5";
  // The values that matter below are the first, language 2, and the 20th, the 3 deaths that the
  // menu must not read again.
  w.storage.files["Settings.ini"] = "2 0 0 1 1 1 1 1 0 0 1 1 0 0 1 0 0 0 0 3 0";
  w.enter("rm_BootUp");
  // The tune has to be running already, or the check for a restart at the end would mean nothing.
  ASSERT_TRUE(w.sound().isPlaying("snd_Music_Baahlectronica"));
  GlobalState& gs = w.gs;
  // A run and some unsaved changes.
  gs.Stage = 3;
  gs.Lives = 0;
  gs.RevSpeed = 7;
  gs.Score = 42;
  gs.Pause = 1;
  gs.UICanClick = 1;
  gs.OpenPopUp = 1;
  gs.GoatBucks = 999;
  gs.HighScoreBlitz1 = 77;
  gs.RecordScore = 1;
  gs.Language = 0;
  gs.RevolutionHazardSpace = 14;
  gs.Achievement_10Deaths = 4;  // behind the first ten: not read again
  gs.StartButtonText = "stale";

  // The state above has to survive until the menu's own entry code deals with it; the change of
  // scene takes effect in the following step.
  w.game->gotoScene("rm_MainMenu_Rev");
  w.step();
  ASSERT_EQ(w.game->sceneName(), "rm_MainMenu_Rev");
  EXPECT_EQ(gs.Stage, 1);
  EXPECT_EQ(gs.Lives, 3);
  EXPECT_EQ(gs.RevSpeed, 5);
  EXPECT_EQ(gs.Score, 0);
  EXPECT_EQ(gs.Pause, 0);
  EXPECT_EQ(gs.UICanClick, 0);
  EXPECT_EQ(gs.OpenPopUp, 0);
  EXPECT_EQ(gs.CurrentSpeed, -5);
  // Back from 999 to the file's first value, so unsaved coins are lost on entry.
  EXPECT_EQ(gs.GoatBucks, 100);
  EXPECT_EQ(gs.RecordScore, 0);
  EXPECT_EQ(gs.Language, 2);
  // The file says 50, but this score lies beyond what the menu reads, so the unsaved 77 stays.
  EXPECT_EQ(gs.HighScoreBlitz1, 77);
  EXPECT_EQ(gs.Achievement_10Deaths, 4);
  // Start-up puts this number back, the menu leaves it alone.
  EXPECT_EQ(gs.RevolutionHazardSpace, 14);
  EXPECT_EQ(gs.StartButtonText, shippedLine(w, "DEU.ini", 2));
  // The music runs on without a restart.
  int loops = 0;
  for (const auto& c : w.sound().history())
    if (c.kind == eng::SoundCommand::Kind::Loop) ++loops;
  EXPECT_EQ(loops, 1);
  EXPECT_TRUE(w.sound().isPlaying("snd_Music_Baahlectronica"));
  EXPECT_EQ(w.storage.writes, 0);
}

TEST(GoogleManager, StartsSignInWhenCreated) {
  TestWorld w;
  w.enter("rm_Options");
  // No step follows, so the sign-in has to start during creation itself. There is no settings file
  // either, so it does not wait for a saved answer.
  ASSERT_NE(w.game->scene().spawnByNameAtDepth("GoogleManager", 0, 0, 0), nullptr);
  EXPECT_EQ(w.services.signInStarts, 1);
}

}  // namespace
