// The services stand-in: sign-in takes a moment, what is posted is kept in
// the app's storage, and its screens sit over the game until a tap.
#include <gtest/gtest.h>

#include "core/ProgramTexts.h"
#include "platform/DeviceQueries.h"
#include "platform/LocalServices.h"
#include "support/TestWorld.h"

using plat::LocalServices;
using Kind = eng::PointerEvent::Kind;

namespace {

// Reads the ids afresh on each call and returns them by value, so a test that compares ids with
// what the service holds keeps one copy of its own.
plat::ServiceIds shippedIds() {
  testing_support::DataFolder data;
  return plat::ServiceIds::load(data);
}

// The position defaults to one fixed point because most checks here turn on the kind and the
// finger alone.
eng::PointerEvent ev(Kind k, int finger, double x = 640, double y = 360) { return {k, finger, x, y}; }

}  // namespace

TEST(LocalServices, SignInCompletesAboutHalfASecondLaterAndIsKept) {
  testing_support::MemoryStorage storage;
  {
    LocalServices s(storage, shippedIds());
    EXPECT_FALSE(s.signedIn());
    s.startSignIn();
    // Counting from 1 makes this one tick short of the full wait, so the checks below see the last
    // frame before sign-in completes. The single tick after the second startSignIn must then
    // finish it; had that call restarted the wait, one tick would not be enough.
    for (int i = 1; i < LocalServices::kSignInFrames; ++i) s.tick();
    EXPECT_FALSE(s.signedIn());
    EXPECT_FALSE(s.available());
    s.startSignIn();  // asking again does not start the wait over
    s.tick();
    EXPECT_TRUE(s.signedIn());
    EXPECT_TRUE(s.available());
  }
  // The first service is gone by now, so a signed-in answer can only have come through the shared
  // storage.
  LocalServices again(storage, shippedIds());
  EXPECT_TRUE(again.signedIn());
  again.signOut();
  EXPECT_FALSE(again.signedIn());
  // A third service on the same storage shows that signing out was stored too, not just changed in
  // memory.
  EXPECT_FALSE(LocalServices(storage, shippedIds()).signedIn());
}

TEST(LocalServices, SignOutCancelsASignInUnderWay) {
  testing_support::MemoryStorage storage;
  LocalServices s(storage, shippedIds());
  s.startSignIn();
  s.tick();
  s.signOut();
  // Twice the full wait, so a sign-in that was still pending would have completed by the end of
  // the loop.
  for (int i = 0; i < 2 * LocalServices::kSignInFrames; ++i) s.tick();
  EXPECT_FALSE(s.signedIn());
  EXPECT_EQ(storage.writes, 0);  // nothing changed, nothing written
}

TEST(LocalServices, PostsNeedASignedInPlayerAndKeepTheBest) {
  testing_support::MemoryStorage storage;
  const auto ids = shippedIds();
  const std::string blitz = ids.leaderboards.at(0).id;
  const std::string century = ids.achievements.at(1).id;
  {
    LocalServices s(storage, ids);
    // Posted before signing in, these must be dropped rather than held back: 99 would otherwise
    // beat the 51 posted later and show up as the best.
    s.postScore(blitz, 99);
    s.postAchievement(century, 100);
    EXPECT_FALSE(s.best(blitz).has_value());
    EXPECT_FALSE(s.unlocked(century));

    s.startSignIn();
    for (int i = 0; i < LocalServices::kSignInFrames; ++i) s.tick();
    s.postScore(blitz, 51);
    // The lower score leaves the best at 51 but still counts as a post, which is why two recent
    // posts are expected. The achievement is not among them.
    s.postScore(blitz, 40);
    s.postAchievement(century, 100);
    EXPECT_EQ(s.best(blitz), 51);
    EXPECT_EQ(s.recentPosts().size(), 2u);
  }
  LocalServices reloaded(storage, ids);
  EXPECT_EQ(reloaded.best(blitz), 51);
  EXPECT_TRUE(reloaded.unlocked(century));
  // Recent posts run from oldest to newest, so the last is the 40 even though it never became the
  // best.
  EXPECT_EQ(reloaded.recentPosts().back(), (std::pair<std::string, double>{blitz, 40}));
}

// Whatever the store writes, it reads back: big and fractional values, and
// ids with line endings or spaces in them.
TEST(LocalServices, StoreReadsBackWhatItWrote) {
  // Each entry strains the stored form in its own way: very large and very small numbers, 0.1
  // which has no exact binary value, line endings that could split or shorten a line, and a "%41"
  // that must come back as typed and not as an escape.
  const std::vector<std::pair<std::string, double>> posts = {
      {"VLM-LB", 100000}, {"VLM-LB", 1e6},      {"id-ending-in-cr\r", 7},   {"two\nlines", 8},
      {"VLM-LB", 0.1},    {"VLM-LB", 1e-7},     {"a %41 b\\c ", 123456789}, {"VLM-LB", 1e300},
  };
  testing_support::MemoryStorage storage;
  {
    LocalServices s(storage, shippedIds());
    s.startSignIn();
    for (int i = 0; i < LocalServices::kSignInFrames; ++i) s.tick();
    for (const auto& [id, v] : posts) s.postScore(id, v);
    s.postAchievement("ach-cr\r", 100);
  }
  LocalServices reloaded(storage, shippedIds());
  // Order, ids and values must all match exactly, so a number written with too few digits fails
  // here.
  EXPECT_EQ(std::vector(reloaded.recentPosts().begin(), reloaded.recentPosts().end()), posts);
  EXPECT_EQ(reloaded.best("VLM-LB"), 1e300);
  EXPECT_EQ(reloaded.best("id-ending-in-cr\r"), 7);
  EXPECT_TRUE(reloaded.unlocked("ach-cr\r"));
  // The id without its carriage return is a different id; a reader that trimmed line ends would
  // mix the two up.
  EXPECT_FALSE(reloaded.unlocked("ach-cr"));
}

TEST(LocalServices, DamagedStoreReadsWhatItCan) {
  testing_support::MemoryStorage storage;
  // Good lines stand between and after the damaged ones, so reading must skip a bad line and go
  // on. The "nan" entry must not become a best, since no comparison with it would ever be true.
  storage.files[LocalServices::kStoreName] =
      "signed_in 1\nbest nan VLM-X\nbest 12 VLM-LB\nbest\nunlocked \n\xff\xfe junk\nunlocked VLM-A\n";
  LocalServices s(storage, shippedIds());
  EXPECT_TRUE(s.signedIn());
  EXPECT_EQ(s.best("VLM-LB"), 12);
  EXPECT_FALSE(s.best("VLM-X").has_value());
  EXPECT_TRUE(s.unlocked("VLM-A"));
}

TEST(LocalServices, OverlayKeepsTouchesFromTheGameUntilATapClosesIt) {
  testing_support::MemoryStorage storage;
  LocalServices s(storage, shippedIds());
  s.showLeaderboards();
  EXPECT_FALSE(s.overlayOpen());  // the screens need a signed-in player

  s.startSignIn();
  for (int i = 0; i < LocalServices::kSignInFrames; ++i) s.tick();
  // The press on the game's button opens the screen; its release still belongs to the game.
  EXPECT_TRUE(s.passPointer(ev(Kind::Down, 0)));
  // Finger 0 is already down when the screen opens, so its move and release still pass to the game
  // and do not close the screen.
  s.showLeaderboards();
  ASSERT_EQ(s.screen(), LocalServices::Screen::Leaderboards);
  EXPECT_TRUE(s.passPointer(ev(Kind::Move, 0)));
  EXPECT_TRUE(s.passPointer(ev(Kind::Up, 0)));
  EXPECT_TRUE(s.overlayOpen());

  // A new touch is the overlay's, from press to release, and the release closes it.
  EXPECT_FALSE(s.passPointer(ev(Kind::Down, 2, 100, 100)));
  EXPECT_TRUE(s.overlayOpen());
  EXPECT_FALSE(s.passPointer(ev(Kind::Move, 2, 120, 100)));
  EXPECT_FALSE(s.passPointer(ev(Kind::Up, 2, 120, 100)));
  EXPECT_FALSE(s.overlayOpen());
  // With the screen closed, a new press by the same finger goes to the game again.
  EXPECT_TRUE(s.passPointer(ev(Kind::Down, 2)));
}

TEST(LocalServices, OverlayListsTheShippedBoardsAndAchievements) {
  testing_support::MemoryStorage storage;
  const auto ids = shippedIds();
  // These stop the test on a wrong count, because the indexes 1 and 4 used below would otherwise
  // run past the end.
  ASSERT_EQ(ids.leaderboards.size(), 2u);
  ASSERT_EQ(ids.achievements.size(), 5u);
  for (const auto& e : ids.achievements) EXPECT_FALSE(e.id.empty()) << e.key;

  LocalServices s(storage, ids);
  s.startSignIn();
  for (int i = 0; i < LocalServices::kSignInFrames; ++i) s.tick();
  s.postScore(ids.leaderboards[1].id, 321);
  s.postAchievement(ids.achievements[4].id, 100);

  eng::DrawList boards;
  s.showLeaderboards();
  s.drawOverlay(boards);
  EXPECT_TRUE(boards.hasText(ids.leaderboards[0].title));
  EXPECT_TRUE(boards.hasText("321"));
  for (const auto& c : boards.cmds()) EXPECT_TRUE(c.screenSpace);

  eng::DrawList achievements;
  // Called while the leaderboards are still open, so this also covers going from one screen
  // straight to the other. With one of five achievements posted, four must read as locked.
  s.showAchievements();
  s.drawOverlay(achievements);
  EXPECT_TRUE(achievements.hasText(ids.achievements[4].title));
  EXPECT_EQ(achievements.texts("Unlocked").size(), 1u);
  EXPECT_EQ(achievements.texts("Locked").size(), 4u);
}

TEST(Network, OfflineAnswersNotConnected) {
  // The true asks for the offline answer, which must hold even on a machine with a working
  // network.
  plat::InterfaceNetwork offline(true);
  EXPECT_FALSE(offline.connected());
}

// Its words are in the player's language, as the phone's own screens are.
TEST(LocalServices, OverlaySpeaksThePlayersLanguage) {
  testing_support::MemoryStorage storage;
  testing_support::DataFolder data;
  core::ProgramTexts texts;
  texts.load(data, "FR");
  const auto ids = shippedIds();
  LocalServices s(storage, ids);
  // The texts are handed over before anything is drawn, so both screens below are drawn with them.
  s.useTexts(texts);
  s.startSignIn();
  for (int i = 0; i < LocalServices::kSignInFrames; ++i) s.tick();
  s.postAchievement(ids.achievements[4].id, 100);

  eng::DrawList boards;
  s.showLeaderboards();
  s.drawOverlay(boards);
  EXPECT_TRUE(boards.hasText("Classements"));
  EXPECT_TRUE(boards.hasText("Meilleurs scores Blitz"));
  EXPECT_TRUE(boards.hasText(texts.get("services.local.close")));
  EXPECT_FALSE(boards.hasText("Tap anywhere to close"));

  eng::DrawList achievements;
  s.showAchievements();
  s.drawOverlay(achievements);
  EXPECT_TRUE(achievements.hasText("Succès"));
  EXPECT_TRUE(achievements.hasText("Une vie de plus"));
  EXPECT_EQ(achievements.texts(texts.get("services.local.unlocked")).size(), 1u);
  EXPECT_EQ(achievements.texts(texts.get("services.local.locked")).size(), 4u);
  // The counts above compare against whatever the loaded texts return, so they would also pass on
  // English words; this check rules that out.
  EXPECT_FALSE(achievements.hasText("Locked"));
}
