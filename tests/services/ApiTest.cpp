// The services API end to end over HTTP, on SQLite and on PostgreSQL, with
// a stand-in replay (FakeVerifier) that says how each run ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "FakeVerifier.h"
#include "Harness.h"

namespace services_test {
namespace {

using nlohmann::json;

// Builds the script FakeVerifier reads word by word: run("Blitz", 120, "fake") gives "mode Blitz
// score 120 frames 10800 fake". The run's id is the hash of that whole text, so equal arguments
// mean the same run, and `extra` is how a test makes two runs of equal score distinct.
std::string run(const std::string& mode, long long score, const std::string& extra = {}) {
  return "mode " + mode + " score " + std::to_string(score) + " frames 10800 " + extra;
}

// Runs each test once per store kind. The members' order matters: `h` is declared last and so
// destroyed first, which stops the server before the database and the verifier it works with go
// away.
class ApiTest : public testing::TestWithParam<StoreKind> {
 protected:
  // A skip here keeps the test's body from running, so the bodies use `h` without checking that it
  // was made.
  void SetUp() override {
    db = std::make_unique<ScratchDatabase>(GetParam());
    if (!db->available()) GTEST_SKIP() << "no PostgreSQL: set VELMORA_TEST_POSTGRES (scripts/ci/services.sh)";
    start({});
  }
  void start(Harness::Options options) {
    // The old server has to end before its successor opens the same database. Without this,
    // make_unique would build the new harness first and the assignment would destroy the old one
    // only afterwards.
    h.reset();
    // Set on every start, so origins a test puts in its own options are replaced.
    options.config.origins = {"https://play.example"};
    h = std::make_unique<Harness>(db->url(), verifier, options);
  }
  // Takes the reply of newPlayer; the token is handed out in that body, and the tests pass it on
  // as the bearer token of later calls.
  std::string token(const Reply& player) { return player.body["token"].get<std::string>(); }

  FakeVerifier verifier;
  std::unique_ptr<ScratchDatabase> db;
  std::unique_ptr<Harness> h;
};

TEST_P(ApiTest, HealthAndPlayers) {
  EXPECT_EQ(h->call("GET", "/v1/health").body, json({{"ok", true}}));

  // The spaces around the name are trimmed, those inside stay, as "Zoë the Goat" shows below.
  const Reply named = h->newPlayer("  Heidi  ");
  EXPECT_EQ(named.body["name"], "Heidi");
  EXPECT_EQ(token(named).size(), 64u);  // 256 random bits in hex
  const Reply anon = h->newPlayer();
  const std::string made = anon.body["name"];
  EXPECT_FALSE(made.empty());
  // A name the server makes up keeps the limit that chosen names have.
  EXPECT_LE(made.size(), 16u);
  EXPECT_NE(token(anon), token(named));
  EXPECT_NE(anon.body["id"], named.body["id"]);

  const Reply renamed = h->call("PATCH", "/v1/players/me", R"({"name":"Zoë the Goat"})", token(anon));
  EXPECT_EQ(renamed.status, 200);
  EXPECT_EQ(renamed.body["name"], "Zoë the Goat");
  // No token at all and a token of the right length that belongs to nobody get the same answer.
  EXPECT_EQ(h->call("PATCH", "/v1/players/me", R"({"name":"X"})").status, 401);
  EXPECT_EQ(h->call("PATCH", "/v1/players/me", R"({"name":"X"})", std::string(64, 'a')).status, 401);
}

TEST_P(ApiTest, RefusedNamesSayWhy) {
  // One player serves all the cases, as a refused name changes nothing the next case depends on.
  const std::string t = token(h->newPlayer("Start"));
  // The names as JSON writes them.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "empty"},
      {"    ", "empty"},
      {"ABCDEFGHIJKLMNOPQ", "longer than 16"},
      {R"(tab\there)", "control"},
      {R"(bell\u0007)", "control"},
      {R"(c1\u0085)", "control"},
      {"zero\u200Bwidth", "invisible"},
      {"flip\u202Eevil", "invisible"},
      {"soft\u00ADhyphen", "invisible"},
      {"ideo\u3000space", "invisible"},
      {"tag\U000E0041", "invisible"},
      {"bad\xC3", "JSON"},
      {"over\xC0\xAF", "JSON"},
  };
  for (const auto& [name, why] : cases) {
    // The body is put together by hand. A JSON writer would escape the backslashes of the raw
    // strings, so that \t reached the server as two characters, and would throw on the broken
    // UTF-8 of the last two cases.
    const Reply r = h->call("PATCH", "/v1/players/me", "{\"name\":\"" + name + "\"}", t);
    EXPECT_EQ(r.status, 400) << name;
    // An answer without "error" reads as an empty string, in which no reason is found, so the case
    // fails with the body printed.
    EXPECT_NE(r.body.value("error", std::string()).find(why), std::string::npos)
        << name << ": " << r.body.dump();
  }
  // Both bodies are well-formed JSON: the first decodes to a name with a zero character in it, the
  // second has a number where text belongs. The refusal therefore can't come from the parser.
  EXPECT_EQ(h->call("POST", "/v1/players", R"({"name":"a\u0000b"})").status, 400);
  EXPECT_EQ(h->call("POST", "/v1/players", R"({"name":42})").status, 400);
  // Sixteen characters, not bytes.
  EXPECT_EQ(h->call("PATCH", "/v1/players/me", R"({"name":"ääääääääääääääää"})", t).status, 200);
}

TEST_P(ApiTest, VerifiedRunsAreRankedOnTheirBoard) {
  const std::string a = token(h->newPlayer("Ann")), b = token(h->newPlayer("Bob")),
                    c = token(h->newPlayer("Cy"));
  Reply r = h->postRun(a, run("Blitz", 120), 120);
  EXPECT_EQ(r.status, 201) << r.body.dump();
  EXPECT_EQ(r.body["board"], "blitz");
  EXPECT_EQ(r.body["rank"], 1);
  EXPECT_EQ(r.body["best"], 120);
  r = h->postRun(b, run("Blitz", 300), 300);
  EXPECT_EQ(r.body["rank"], 1);
  // The added word changes the text and so the id. Without it Cy would post the very run Ann
  // posted, which is refused as someone else's.
  r = h->postRun(c, run("Blitz", 120, "fake"), 120);  // ties share a rank
  EXPECT_EQ(r.body["rank"], 2);
  // The answer gives the standing, not this run's place: Ann's best is still 120 with only Bob's
  // 300 ahead, hence rank 2.
  r = h->postRun(a, run("Blitz", 50), 50);  // a lower run keeps the best
  EXPECT_EQ(r.status, 201);
  EXPECT_EQ(r.body["best"], 120);
  EXPECT_EQ(r.body["rank"], 2);
  // Boards are ranked apart: 7 points lead Classic although the same player has 120 on Blitz.
  r = h->postRun(a, run("Classic", 7), 7);
  EXPECT_EQ(r.body["board"], "classic");
  EXPECT_EQ(r.body["rank"], 1);

  const Reply board = h->call("GET", "/v1/leaderboards/blitz", {}, a);
  EXPECT_EQ(board.status, 200);
  EXPECT_EQ(board.body["total"], 3);
  EXPECT_EQ(board.body["span"], "all");
  ASSERT_EQ(board.body["entries"].size(), 3u);
  // The whole object is compared, so an extra field would fail it, such as the "me" mark that the
  // caller's own entry carries. Bob is player 2 as the second one made in a fresh store.
  EXPECT_EQ(board.body["entries"][0], json({{"rank", 1}, {"name", "Bob"}, {"score", 300}, {"player", 2}}));
  EXPECT_EQ(board.body["entries"][1]["name"], "Ann");  // reached 120 first
  EXPECT_EQ(board.body["entries"][2]["rank"], 2);
  EXPECT_EQ(board.body["me"], json({{"rank", 2}, {"score", 120}}));
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/blitz").body["me"], nullptr);
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/classic").body["total"], 1);
}

TEST_P(ApiTest, TheSameRunCountsOnce) {
  const std::string a = token(h->newPlayer("Ann")), b = token(h->newPlayer("Bob"));
  EXPECT_EQ(h->postRun(a, run("Blitz", 90), 90).status, 201);
  // The same text gives the same id, so the run is recognised and answered with 200 and its
  // standing instead of a second 201.
  const Reply again = h->postRun(a, run("Blitz", 90), 90);
  EXPECT_EQ(again.status, 200);
  EXPECT_EQ(again.body["repeat"], true);
  EXPECT_EQ(again.body["rank"], 1);
  // The id holds nothing of the player, so Bob sending Ann's text meets her run.
  EXPECT_EQ(h->postRun(b, run("Blitz", 90), 90).status, 409);  // someone else's run
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/blitz").body["total"], 1);
}

TEST_P(ApiTest, RunsThatDoNotEndAsClaimedPostNothing) {
  const std::string a = token(h->newPlayer("Ann"));
  // `why` is a piece of the expected error text; it tells apart the many refusals that share
  // status 422.
  struct Case {
    std::string replay;
    long long claimed;
    int status;
    std::string why;
  };
  // The claim must match exactly, one point over or under is refused. An hour at 60 frames a
  // second is 216000 frames, and both long runs are one past it. FakeVerifier doesn't know the
  // word "at" and would call that script invalid, so the answer "longer than an hour" proves it
  // was never asked. The last case stays under the HTTP server's own 2 MiB limit, so that the
  // API's check on the replay is the one that answers.
  const std::vector<Case> cases = {
      {run("Blitz", 120), 121, 422, "another score"},
      {run("Blitz", 120), 119, 422, "another score"},
      {run("Versus", 3), 3, 422, "no board"},
      {run("Blitz", 120, "unfinished"), 120, 422, "does not finish"},
      {"garbage!", 0, 422, "not a run"},
      {"", 0, 422, "not a run"},
      {run("Blitz", 5, "endless"), 5, 422, "time limit"},
      {"mode Blitz score 5 frames 216001", 5, 422, "longer than an hour"},
      {"at 216001 tap 1 1\n", 0, 422, "longer than an hour"},  // refused before it is played
      {std::string((1 << 20) + 1, '#'), 0, 413, "1 MiB"},
  };
  for (const auto& c : cases) {
    const Reply r = h->postRun(a, c.replay, c.claimed);
    EXPECT_EQ(r.status, c.status) << c.replay.substr(0, 40);
    EXPECT_NE(r.body.value("error", std::string()).find(c.why), std::string::npos) << r.body.dump();
  }
  // These fail on the shape of the body, hence 400 and not 422: a score that is text, a fractional
  // score, no replay, no JSON, and a hundred thousand brackets opened and never closed.
  EXPECT_EQ(h->call("POST", "/v1/runs", R"({"replay":"mode Blitz","score":"12"})", a).status, 400);
  EXPECT_EQ(h->call("POST", "/v1/runs", R"({"replay":"mode Blitz","score":1.5})", a).status, 400);
  EXPECT_EQ(h->call("POST", "/v1/runs", R"({"score":1})", a).status, 400);
  EXPECT_EQ(h->call("POST", "/v1/runs", "not json", a).status, 400);
  EXPECT_EQ(h->call("POST", "/v1/runs", std::string(100000, '['), a).status, 400);
  // The run itself would be accepted; only the missing token stands against it.
  EXPECT_EQ(h->postRun("", run("Blitz", 1), 1).status, 401);
  // Every post above was refused, so the board must be empty, and its entries an empty list rather
  // than null.
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/blitz").body["total"], 0);
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/blitz").body["entries"], json::array());
}

TEST_P(ApiTest, SpansAreUtcWeeksAndDays) {
  const std::string a = token(h->newPlayer("Ann")), b = token(h->newPlayer("Bob"));
  // The server takes its time from this clock, so the test moves through days and weeks without
  // waiting.
  h->clock = 1'798'761'600 + 3600;  // Friday 2027-01-01 01:00Z
  h->postRun(a, run("Blitz", 200), 200);
  h->clock += 86400;  // Saturday: a new day, the same week
  h->postRun(b, run("Blitz", 100), 100);
  // Counts the board's entries for all time, this week and this day, in that order. On Saturday
  // that is 2, 2, 1: both runs fall in the week, but only Bob's on the day.
  auto totals = [&] {
    std::vector<long long> t;
    for (const char* span : {"all", "week", "day"})
      t.push_back(h->call("GET", std::string("/v1/leaderboards/blitz?span=") + span).body["total"]);
    return t;
  };
  EXPECT_EQ(totals(), (std::vector<long long>{2, 2, 1}));
  // Nothing has been posted since, yet both short spans are empty: they follow the clock at the
  // time of asking, and weeks turn on Monday.
  h->clock += 2 * 86400;  // Monday 2027-01-04: a new week
  EXPECT_EQ(totals(), (std::vector<long long>{2, 0, 0}));
  h->postRun(b, run("Blitz", 150), 150);  // Bob's best of the week, not of all time
  const Reply week = h->call("GET", "/v1/leaderboards/blitz?span=week", {}, b);
  EXPECT_EQ(week.body["entries"][0]["score"], 150);
  EXPECT_EQ(week.body["me"], json({{"rank", 1}, {"score", 150}}));
  // The same 150 is first of the week, where it stands alone, and second of all time, behind Ann's
  // 200.
  const Reply all = h->call("GET", "/v1/leaderboards/blitz?span=all", {}, b);
  EXPECT_EQ(all.body["me"], json({{"rank", 2}, {"score", 150}}));
  // A span that doesn't exist is a bad request, while a mode without a board is a thing not found.
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/blitz?span=year").status, 400);
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/versus").status, 404);
}

TEST_P(ApiTest, AroundMeShowsTheNeighbours) {
  std::vector<std::string> tokens;
  for (int i = 0; i < 30; ++i) {
    tokens.push_back(token(h->newPlayer("P" + std::to_string(i))));
    // The whole-number division gives the players scores in pairs: 0 and 1 have 1000, 2 and 3 have
    // 990, 20 and 21 have 900. The salt keeps the two runs of a pair from being the same run.
    h->postRun(tokens.back(), run("Blitz", 1000 - 10 * (i / 2), "fake " + std::to_string(i)),
               1000 - 10 * (i / 2));
  }
  // Player 20 has 900 with player 21: rank 21 (twenty ahead).
  const Reply r = h->call("GET", "/v1/leaderboards/blitz?around=me&limit=5", {}, tokens[20]);
  // An assertion, because the lines below read into the entries.
  ASSERT_EQ(r.status, 200);
  EXPECT_EQ(r.body["me"], json({{"rank", 21}, {"score", 900}}));
  std::vector<std::string> names;
  std::vector<long long> ranks;
  for (const auto& e : r.body["entries"]) {
    names.push_back(e["name"]);
    ranks.push_back(e["rank"]);
  }
  // Five places leave two on each side of P20. Ties stand in the order they were posted, and ranks
  // skip after them: P18 and P19 have 910 with eighteen ahead, so both are 19, and P22 with 890
  // has twenty-two ahead.
  EXPECT_EQ(names, (std::vector<std::string>{"P18", "P19", "P20", "P21", "P22"}));
  EXPECT_EQ(ranks, (std::vector<long long>{19, 19, 21, 21, 23}));
  EXPECT_EQ(r.body["entries"][2]["me"], true);
  // The first and the last are around themselves as far as there are neighbours.
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/blitz?around=me&limit=3", {}, tokens[0]).body["entries"].size(),
            2u);
  // Three places mean one neighbour on each side. At either end one side is empty, and the answer
  // is not filled up from the other.
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/blitz?around=me&limit=3", {}, tokens[29]).body["entries"].size(),
            2u);
  // Without an entry, the top.
  const std::string none = token(h->newPlayer("None"));
  const Reply top = h->call("GET", "/v1/leaderboards/blitz?around=me&limit=2", {}, none);
  EXPECT_EQ(top.body["me"], nullptr);
  EXPECT_EQ(top.body["entries"][0]["rank"], 1);
  // "me" needs a token to mean anyone, so here the missing token is an error, while a plain board
  // can be read without one.
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/blitz?around=me").status, 401);
  // Limits run from 1 to 100; both values just outside are tried, and text and a negative number
  // too.
  for (const char* bad : {"limit=0", "limit=101", "limit=x", "limit=-1", "around=you"})
    EXPECT_EQ(h->call("GET", std::string("/v1/leaderboards/blitz?") + bad, {}, none).status, 400) << bad;
  // The highest limit is accepted and gives as many entries as there are.
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/blitz?limit=100").body["entries"].size(), 30u);
}

// The server keeps a board's top a moment: what it shows must still agree
// with the runs and names it has just accepted.
TEST_P(ApiTest, TheTopShowsAcceptedRunsAndNamesAtOnce) {
  // 101 players, 2000 down to 1800 by twos: the top hundred, and one below it.
  std::vector<std::string> tokens;
  // Salted scripts and steps of two leave a free score between neighbours, which the climb below
  // needs.
  for (int i = 0; i <= 100; ++i) {
    tokens.push_back(token(h->newPlayer("P" + std::to_string(i))));
    ASSERT_EQ(h->postRun(tokens.back(), run("Blitz", 2000 - 2 * i, "fake " + std::to_string(i)), 2000 - 2 * i)
                  .status,
              201);
  }
  auto names = [](const Reply& r) {
    std::vector<std::string> out;
    for (const auto& e : r.body["entries"]) out.push_back(e["name"]);
    return out;
  };
  const std::string last = tokens[100];
  Reply board = h->call("GET", "/v1/leaderboards/blitz?limit=100", {}, last);
  ASSERT_EQ(board.body["entries"].size(), 100u);
  EXPECT_EQ(board.body["entries"][99]["name"], "P99");
  // The caller's own standing is given even when it lies below the entries shown.
  EXPECT_EQ(board.body["me"], json({{"rank", 101}, {"score", 1800}}));
  // Has the server read the week's top before the climb, so that the last check of this test would
  // notice an outdated one.
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/blitz?span=week&limit=100").body["entries"][99]["name"], "P99");

  // P100 climbs to 1901, between P49 (1902) and P50 (1900): fifty ahead.
  Reply posted = h->postRun(last, run("Blitz", 1901, "fake climb"), 1901);
  ASSERT_EQ(posted.status, 201);
  EXPECT_EQ(posted.body["rank"], 51);
  board = h->call("GET", "/v1/leaderboards/blitz?limit=100", {}, last);
  EXPECT_EQ(board.body["me"], json({{"rank", 51}, {"score", 1901}}));
  ASSERT_EQ(board.body["entries"].size(), 100u);
  // P100 is player 101 because the names count from 0 and the ids from 1.
  EXPECT_EQ(board.body["entries"][50],
            json({{"rank", 51}, {"name", "P100"}, {"score", 1901}, {"player", 101}, {"me", true}}));
  EXPECT_EQ(board.body["entries"][51]["rank"], 52);
  EXPECT_EQ(board.body["entries"][51]["name"], "P50");
  EXPECT_EQ(board.body["entries"][99]["name"], "P98");  // P99 dropped out
  // One neighbour on each side. This way of reading must give the same order and the same standing
  // as the top just read.
  const Reply around = h->call("GET", "/v1/leaderboards/blitz?around=me&limit=3", {}, last);
  EXPECT_EQ(names(around), (std::vector<std::string>{"P49", "P100", "P50"}));
  EXPECT_EQ(around.body["me"], board.body["me"]);

  // A run below the top leaves it as it was; the newcomer is counted and ranked at once.
  const std::string low = token(h->newPlayer("Low"));
  ASSERT_EQ(h->postRun(low, run("Blitz", 3, "fake low"), 3).status, 201);
  // The total goes from 101 to 102 and the newcomer is last, while the hundred names are compared
  // with those read before the run.
  const Reply lowBoard = h->call("GET", "/v1/leaderboards/blitz?limit=100", {}, low);
  EXPECT_EQ(lowBoard.body["me"], json({{"rank", 102}, {"score", 3}}));
  EXPECT_EQ(lowBoard.body["total"], 102);
  EXPECT_EQ(names(lowBoard), names(board));

  // A new name shows at once, at the top and around.
  ASSERT_EQ(h->call("PATCH", "/v1/players/me", R"({"name":"Climber"})", last).status, 200);
  board = h->call("GET", "/v1/leaderboards/blitz?limit=100", {}, last);
  EXPECT_EQ(board.body["entries"][50]["name"], "Climber");
  // This player has posted nothing since the first run, so the rename alone must change what the
  // top shows.
  ASSERT_EQ(h->call("PATCH", "/v1/players/me", R"({"name":"Leader"})", tokens[0]).status, 200);
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/blitz?limit=1").body["entries"][0]["name"], "Leader");
  // The week's top, read before the climb, has it too.
  const Reply week = h->call("GET", "/v1/leaderboards/blitz?span=week&limit=100", {}, last);
  EXPECT_EQ(week.body["entries"][50]["name"], "Climber");
  EXPECT_EQ(week.body["me"], board.body["me"]);
}

TEST_P(ApiTest, Achievements) {
  const std::string a = token(h->newPlayer("Ann"));
  Reply r = h->call("POST", "/v1/achievements/getalife", "", a);
  EXPECT_EQ(r.status, 201);
  const std::string when = r.body["earnedAt"];
  EXPECT_EQ(when, "2027-01-01T00:00:00Z");
  // Were the time written again, it would now read 00:01:40 instead of midnight.
  h->clock += 100;
  r = h->call("POST", "/v1/achievements/getalife", "", a);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body["earnedAt"], when);                                    // the first time stays
  EXPECT_EQ(h->call("POST", "/v1/achievements/100", "", a).status, 403);  // only a verified run earns it
  EXPECT_EQ(h->call("POST", "/v1/achievements/nope", "", a).status, 404);
  EXPECT_EQ(h->call("POST", "/v1/achievements/getalife").status, 401);
  // Posted first and higher than the Blitz run on purpose: "400" staying false below shows that
  // these 500 points were not counted, and "100" comes from the 150 on Blitz.
  h->postRun(a, run("Classic", 500), 500);  // Classic scores earn none
  h->postRun(a, run("Blitz", 150), 150);

  r = h->call("GET", "/v1/achievements", {}, a);
  ASSERT_EQ(r.status, 200);
  // Gathered in a map, so the order in which the server lists them doesn't matter.
  std::map<std::string, bool> earned;
  for (const auto& e : r.body["achievements"]) earned[e["id"]] = e["earned"];
  EXPECT_EQ(
      earned,
      (std::map<std::string, bool>{
          {"customized", false}, {"100", true}, {"400", false}, {"10deaths", false}, {"getalife", true}}));
  // The request that got 403 before gets 200 now, as for any achievement already earned.
  EXPECT_EQ(h->call("POST", "/v1/achievements/100", "", a).status, 200);
}

TEST_P(ApiTest, RequestsPastTheLimitGet429) {
  Harness::Options o;
  o.config.perAddressPerMinute = 20;
  o.config.perTokenPerMinute = 5;
  // Replaces the server that SetUp started, since the limits are part of its configuration.
  start(o);
  const std::string a = token(h->newPlayer("Ann"));  // 1 from the address
  int ok = 0, limited = 0;
  for (int i = 0; i < 8; ++i) {
    const Reply r = h->call("GET", "/v1/achievements", {}, a);
    (r.status == 200 ? ok : limited) += 1;
    if (r.status == 429) {
      EXPECT_FALSE(r.header("Retry-After").empty());
    }
  }
  EXPECT_EQ(ok, 5);  // per token
  EXPECT_EQ(limited, 3);
  // Requests refused per token still count for the address: 1 for the new player, 8 for the loop
  // and 11 here make 20, the whole allowance.
  for (int i = 0; i < 11; ++i) EXPECT_EQ(h->call("GET", "/v1/health").status, 200);
  EXPECT_EQ(h->call("GET", "/v1/health").status, 429);  // the 21st from the address
  // The limits go by the test's clock, so a minute passes at once.
  h->clock += 60;                                       // the next minute
  EXPECT_EQ(h->call("GET", "/v1/achievements", {}, a).status, 200);
}

TEST_P(ApiTest, AFullReplayQueueRefusesAtOnce) {
  Harness::Options o;
  o.workers = 1;
  o.queue = 1;
  // Long enough that the held replay ends because the test releases it and not because its time
  // runs out.
  o.replayTime = std::chrono::seconds(60);
  start(o);
  const std::string a = token(h->newPlayer("Ann"));
  // Zero stands for no answer yet; the threads store the HTTP status when theirs comes.
  std::array<std::atomic<int>, 3> statuses{};
  // Its script says "hold", so it keeps the only worker busy until `released` is set.
  std::thread first([&] { statuses[0] = h->postRun(a, run("Blitz", 10, "hold fake 0"), 10).status; });
  while (verifier.holding == 0 && statuses[0] == 0) std::this_thread::yield();  // the one worker is taken
  ASSERT_EQ(statuses[0], 0) << "the held replay ended";
  std::thread second([&] { statuses[1] = h->postRun(a, run("Blitz", 20, "fake 1"), 20).status; });
  std::thread third([&] { statuses[2] = h->postRun(a, run("Blitz", 30, "fake 2"), 30).status; });
  // The queue holds one: whichever came first waits, the other is refused at once.
  while (statuses[1] == 0 && statuses[2] == 0) std::this_thread::yield();
  // While the worker is held, neither the first run nor the queued one can be answered, so the
  // status that has arrived is the refusal. The indexes 1 and 2 add up to 3, which makes 3 -
  // refused the one that waited.
  const int refused = statuses[1] != 0 ? 1 : 2;
  EXPECT_EQ(statuses[refused], 503);
  // Ends the held run, after which the worker takes the one in the queue. The threads are joined
  // before the results are read.
  verifier.released = true;
  first.join();
  second.join();
  third.join();
  EXPECT_EQ(statuses[0], 201);
  EXPECT_EQ(statuses[3 - refused], 201);
}

TEST_P(ApiTest, TokensAreNeitherLoggedNorKept) {
  const Reply p = h->newPlayer("Ann");
  const std::string t = token(p);
  h->call("GET", "/v1/achievements", {}, t);
  h->postRun(t, run("Blitz", 120), 120);
  h->call("PATCH", "/v1/players/me", R"({"name":"Anna"})", t);
  h->call("GET", "/v1/leaderboards/blitz?around=me", {}, t);
  // A refused token must stay out of the log as well, and this one contains the real token.
  h->call("GET", "/v1/leaderboards/blitz?around=me", {}, "wrong" + t);
  // The log is complete only once the server's thread has ended.
  h->stop();
  const std::string log = h->log();
  // Shows that requests are logged at all; otherwise the two checks below would pass on an empty
  // log.
  EXPECT_NE(log.find("POST /v1/runs 201"), std::string::npos) << log;
  EXPECT_EQ(log.find(t), std::string::npos);
  // The first 16 characters are looked for too, so a shortened token would be found as well.
  EXPECT_EQ(log.find(t.substr(0, 16)), std::string::npos);
  const std::string kept = db->everything();
  EXPECT_NE(kept.find("Anna"), std::string::npos);  // the search sees what is kept
  EXPECT_EQ(kept.find(t), std::string::npos);
  EXPECT_EQ(kept.find(t.substr(0, 16)), std::string::npos);
}

TEST_P(ApiTest, LimitsOnRequestsAndCors) {
  const std::string a = token(h->newPlayer("Ann"));
  // 3 MiB is over the 2 MiB the harness allows a request, so this is refused for its size before
  // the body matters.
  EXPECT_EQ(h->call("POST", "/v1/runs", std::string(3u << 20, ' '), a).status, 413);
  httplib::Headers many;
  for (int i = 0; i < 80; ++i) many.emplace("X-Pad-" + std::to_string(i), "1");
  EXPECT_EQ(h->call("GET", "/v1/health", {}, {}, many).status, 431);

  const Reply allowed = h->call("GET", "/v1/health", {}, {}, {{"Origin", "https://play.example"}});
  EXPECT_EQ(allowed.header("Access-Control-Allow-Origin"), "https://play.example");
  // A foreign origin still gets its answer, only without the header, and it is the browser that
  // then withholds the answer from the page.
  const Reply other = h->call("GET", "/v1/health", {}, {}, {{"Origin", "https://evil.example"}});
  EXPECT_EQ(other.header("Access-Control-Allow-Origin"), "");
  const Reply preflight =
      h->call("OPTIONS", "/v1/runs", {}, {},
              {{"Origin", "https://play.example"}, {"Access-Control-Request-Method", "POST"}});
  EXPECT_EQ(preflight.status, 204);
  // A browser asks first before it sends Authorization to another origin, and posting a run needs
  // that header.
  EXPECT_NE(preflight.header("Access-Control-Allow-Headers").find("Authorization"), std::string::npos);
  EXPECT_EQ(h->call("OPTIONS", "/v1/runs", {}, {}, {{"Origin", "https://evil.example"}}).status, 403);
}

TEST_P(ApiTest, TheBrowserBuildIsServedCompressedAndCached) {
  // The process id keeps test programs that run side by side out of each other's directory.
  const auto web = std::filesystem::temp_directory_path() / ("velmora-web-" + std::to_string(getpid()));
  std::filesystem::create_directories(web / "assets");
  std::string page = "<!doctype html><title>Velmora</title>";
  for (int i = 0; i < 200; ++i) page += "<p>goat</p>";
  std::ofstream(web / "index.html") << page;
  std::ofstream(web / "assets" / "game.wasm") << std::string(5000, 'w');
  // Lies right beside the served directory, where the paths with ".." below would lead.
  std::ofstream(web.parent_path() / "secret.txt") << "not to be served";
  Harness::Options o;
  o.config.webDir = web.string();
  start(o);
  httplib::Client client("127.0.0.1", h->port());
  // The client would otherwise unpack the body itself, and its compressed size couldn't be
  // measured.
  client.set_decompress(false);
  auto r = client.Get("/", {{"Accept-Encoding", "gzip, br"}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->get_header_value("Content-Encoding"), "gzip");  // once, by us
  EXPECT_EQ(r->get_header_value("Cache-Control"), "no-cache");
  // The page is about 2200 bytes of one repeated line, so a quarter of it is an easy bound for
  // gzip.
  EXPECT_LT(r->body.size(), page.size() / 4);
  const std::string etag = r->get_header_value("ETag");
  EXPECT_FALSE(etag.empty());
  client.set_decompress(true);
  r = client.Get("/index.html", {{"Accept-Encoding", "gzip"}});
  EXPECT_EQ(r->body, page);
  // Sending the tag back says the client has this version already, and the answer needs no body.
  r = client.Get("/", {{"If-None-Match", etag}});
  EXPECT_EQ(r->status, 304);
  r = client.Get("/assets/game.wasm");
  // Browsers compile WebAssembly while it loads only when it comes with this type.
  EXPECT_EQ(r->get_header_value("Content-Type"), "application/wasm");
  EXPECT_EQ(r->body.size(), 5000u);
  for (const char* path :
       {"/../secret.txt", "/assets/../../secret.txt", "/%2e%2e/secret.txt", "/nothing.js"}) {
    // Leaving the directory, plainly or percent-encoded, looks just like a file that isn't there.
    r = client.Get(path);
    ASSERT_TRUE(r) << path;
    EXPECT_EQ(r->status, 404) << path;
  }
  EXPECT_EQ(h->call("GET", "/v1/health").status, 200);  // the API beside it
  std::filesystem::remove_all(web);
  std::filesystem::remove(web.parent_path() / "secret.txt");
}

// One instantiation per store puts the store's name in front of the tests, so either can be chosen
// with a filter.
INSTANTIATE_TEST_SUITE_P(Sqlite, ApiTest, testing::Values(StoreKind::Sqlite), storeName);
INSTANTIATE_TEST_SUITE_P(Postgres, ApiTest, testing::Values(StoreKind::Postgres), storeName);

}  // namespace
}  // namespace services_test
