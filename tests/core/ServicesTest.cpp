// The high-score tables, the services gate and the five achievements.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Procedures.h"
#include "core/ServiceIds.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Checks how the local tables and flags work together with the online services, using a test
// double that records every post. The sorts update the table and save the score file whether or
// not the services gate is open, but post only a new best and only through an open gate. An
// achievement raises its flag in the global state once posted, so a call at a closed gate changes
// nothing and a later one can still succeed. Expected ids are looked up by key in services.ini, so
// none is written out here.
std::string idOf(TestWorld& w, const std::string& key) {
  return core::parseServiceIds(w.data.read("services.ini").value_or(""))[key];
}

// The pointers to members name the three places of a table, best first, so the same test bodies
// run for both modes.
struct Table {
  const char* mode;
  std::function<void(eng::Game&)> sort;
  double GlobalState::*first;
  double GlobalState::*second;
  double GlobalState::*third;
  const char* leaderboard;
};

const std::vector<Table> kTables = {
    {"Blitz", BlitzHighScoreSort, &GlobalState::HighScoreBlitz1, &GlobalState::HighScoreBlitz2,
     &GlobalState::HighScoreBlitz3, "leaderboard.blitz"},
    {"Classic", ClassicHighScoreSort, &GlobalState::HighScoreClassic1, &GlobalState::HighScoreClassic2,
     &GlobalState::HighScoreClassic3, "leaderboard.classic"},
};

// A score enters below those it equals. With 50, 40, 30 a 30 changes nothing, a 40 goes in under
// the 40 and pushes the 30 out, and a 50 takes second place. That last one is saved but not
// posted, because the best was only equalled.
TEST(HighScoreSort, EntersTheScoreByStrictRankAndPostsOnlyANewBest) {
  struct Case {
    std::vector<double> table;
    double score;
    std::vector<double> expect;
    bool saved;
  };
  const std::vector<Case> cases = {
      {{50, 40, 30}, 30, {50, 40, 30}, false}, {{50, 40, 30}, 31, {50, 40, 31}, true},
      {{50, 40, 30}, 40, {50, 40, 40}, true},  {{50, 40, 30}, 50, {50, 50, 40}, true},
      {{50, 40, 30}, 51, {51, 50, 40}, true},  {{0, 0, 0}, 0, {0, 0, 0}, false},
      {{0, 0, 0}, 1, {1, 0, 0}, true},
  };
  for (const Table& t : kTables) {
    for (const Case& c : cases) {
      TestWorld w;
      w.services.isSignedIn = true;
      w.gs.*t.first = c.table[0];
      w.gs.*t.second = c.table[1];
      w.gs.*t.third = c.table[2];
      // A sort saves the whole score file, so the coins have to appear in it as the first line,
      // which is checked below.
      w.gs.GoatBucks = 321;
      w.gs.Score = c.score;
      t.sort(*w.game);
      std::string what = std::string(t.mode) + " score " + std::to_string(c.score);
      EXPECT_EQ((std::vector<double>{w.gs.*t.first, w.gs.*t.second, w.gs.*t.third}), c.expect) << what;
      EXPECT_EQ(w.storage.writes, c.saved ? 1 : 0) << what;
      if (c.saved) {
        EXPECT_EQ(w.storage.files["Score.ini"].substr(0, 4), "321\n") << what;
      }
      bool newBest = c.score > c.table[0];
      // An assert, because the lines after it read the first entry of the list.
      ASSERT_EQ(w.services.scores.size(), newBest ? 1u : 0u) << what;
      if (newBest) {
        EXPECT_EQ(w.services.scores[0].first, idOf(w, t.leaderboard)) << what;
        EXPECT_EQ(w.services.scores[0].second, c.score) << what;
      }
    }
  }
}

// The gate is closed in two ways here, signed out or declined while signed in. Both must still
// keep the 75 and write the file once.
TEST(HighScoreSort, ClosedGateStillKeepsTheBestLocally) {
  for (const Table& t : kTables) {
    for (bool declined : {false, true}) {
      TestWorld w;
      w.services.isSignedIn = declined;  // a declined player may be signed in by other means
      w.gs.GoogleSignInPass = declined ? 1 : 0;
      w.gs.Score = 75;
      t.sort(*w.game);
      EXPECT_EQ(w.gs.*t.first, 75) << t.mode;
      EXPECT_EQ(w.storage.writes, 1) << t.mode;
      // Signing in later does not post the old best.
      w.services.isSignedIn = true;
      w.gs.GoogleSignInPass = 0;
      // 60 is below the 75 already kept, so the open gate has nothing new to post and the earlier
      // 75 is not made up for.
      w.gs.Score = 60;
      t.sort(*w.game);
      EXPECT_TRUE(w.services.scores.empty()) << t.mode;
    }
  }
}

// Runs through all four combinations; only signed in and not declined opens the gate.
TEST(ServicesGate, OpenOnlyWhenSignedInAndNotDeclined) {
  struct Case {
    bool signedIn;
    double declined;
    bool open;
  };
  for (const Case& c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}, Case{false, 1, false}}) {
    TestWorld w;
    w.services.isSignedIn = c.signedIn;
    w.gs.GoogleSignInPass = c.declined;
    EXPECT_EQ(ServicesGateOpen(*w.game), c.open) << c.signedIn << " " << c.declined;
  }
}

TEST(Achievements, ScoreAchievementsPostOnceEachAndRetryWhileTheGateIsClosed) {
  TestWorld w;
  w.gs.Score = 150;
  Ach_100(*w.game);  // signed out: nothing, the flag stays down
  Ach_400(*w.game);
  EXPECT_TRUE(w.services.achievements.empty());
  EXPECT_EQ(w.gs.Achievement_100, 0);

  w.services.isSignedIn = true;
  // 150 is enough for the first achievement but not for the second, so exactly one post may appear
  // although both procedures run.
  Ach_100(*w.game);
  Ach_400(*w.game);
  ASSERT_EQ(w.services.achievements.size(), 1u);
  EXPECT_EQ(w.services.achievements[0].first, idOf(w, "achievement.100"));
  EXPECT_EQ(w.services.achievements[0].second, 100);
  EXPECT_EQ(w.gs.Achievement_100, 1);

  w.gs.Score = 450;
  // The score still qualifies for this one, but its flag is up, so the second post in the list has
  // to be the 400.
  Ach_100(*w.game);
  Ach_400(*w.game);
  ASSERT_EQ(w.services.achievements.size(), 2u);
  EXPECT_EQ(w.services.achievements[1].first, idOf(w, "achievement.400"));
  EXPECT_EQ(w.gs.Achievement_400, 1);
}

TEST(Achievements, EachPostsAtMostOncePerFlag) {
  // qualify sets up whatever the achievement needs besides an open gate, which for the first two
  // cases is nothing. flag is the field that has to be 1 after the post.
  struct Case {
    const char* key;
    std::function<void(eng::Game&)> post;
    std::function<void(GlobalState&)> qualify;
    double GlobalState::*flag;
  };
  const std::vector<Case> cases = {
      {"achievement.customized", Ach_Customized, [](GlobalState&) {}, &GlobalState::Achievement_Customized},
      {"achievement.getalife", Ach_GetALife, [](GlobalState&) {}, &GlobalState::Achievement_GetALife},
      {"achievement.10deaths", Ach_10Deaths, [](GlobalState& gs) { gs.Achievement_10Deaths = 10; },
       &GlobalState::Achievement_10Deaths_Earned},
  };
  for (const Case& c : cases) {
    TestWorld w;
    w.services.isSignedIn = true;
    w.gs.GoogleSignInPass = 1;  // declined: nothing, even when signed in
    c.qualify(w.gs);
    c.post(*w.game);
    EXPECT_TRUE(w.services.achievements.empty()) << c.key;
    w.gs.GoogleSignInPass = 0;
    c.post(*w.game);
    // The second call meets the raised flag and must add nothing.
    c.post(*w.game);
    ASSERT_EQ(w.services.achievements.size(), 1u) << c.key;
    EXPECT_EQ(w.services.achievements[0].first, idOf(w, c.key)) << c.key;
    // Were the key missing from services.ini, the comparison above could hold between two empty
    // ids.
    EXPECT_FALSE(w.services.achievements[0].first.empty()) << c.key;
    EXPECT_EQ(w.gs.*c.flag, 1) << c.key;
  }
  // Nine deaths are one short of the ten that qualified above, so even an open gate posts nothing.
  TestWorld nine;
  nine.services.isSignedIn = true;
  nine.gs.Achievement_10Deaths = 9;
  Ach_10Deaths(*nine.game);
  EXPECT_TRUE(nine.services.achievements.empty());
}

}  // namespace
