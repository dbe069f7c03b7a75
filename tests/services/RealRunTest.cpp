// Runs the game itself played (build/velmora headless, keys pressed at
// random), posted to the services with the game's own replay checking them:
// ranked on their board, once however often they come, and refused when
// anything in them or in the claim is not the run's.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Harness.h"
#include "services/GameVerifier.h"
#include "support/RandomKeys.h"

namespace services_test {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int runGame(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(VELMORA_BINARY));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    execv(VELMORA_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct GameRun {
  std::string script;    // LastRun-MODE.script as the game kept it
  long long score = -1;  // the score the game itself ends the script with
};

class RealRunTest : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    db = std::make_unique<ScratchDatabase>(GetParam());
    if (!db->available()) GTEST_SKIP() << "no PostgreSQL: set VELMORA_TEST_POSTGRES (scripts/ci/services.sh)";
    ASSERT_TRUE(services::GameVerifier::available());
    dir = fs::temp_directory_path() / ("velmora-realrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Harness::Options o;
    // Real replays take what the machine gives them (a sanitizer build on a busy machine is
    // many times slower), so the time limit is far off; the endless run ends on its hour.
    o.replayTime = std::chrono::milliseconds(120'000);
    h = std::make_unique<Harness>(db->url(), verifier, o);
  }
  void TearDown() override {
    h.reset();
    if (!dir.empty()) fs::remove_all(dir);
  }

  // The score `velmora --headless --script` ends a script with, in an empty data folder.
  long long scoreOf(const std::string& script) {
    const fs::path empty = dir / "empty";
    fs::remove_all(empty);
    fs::create_directories(empty);
    std::ofstream(dir / "check.script") << script;
    EXPECT_EQ(runGame({"--headless", "--data-dir", empty.string(), "--script",
                       (dir / "check.script").string(), "--dump-state", (dir / "state.txt").string()}),
              0);
    const std::string state = readFile(dir / "state.txt");
    const auto at = state.find("\nScore=");
    if (at == std::string::npos) return -1;
    return std::stoll(state.substr(at + 7));
  }

  // A session of the game in `scene`, keys pressed at random until its run ends.
  GameRun play(const std::string& mode, const std::string& scene, const std::string& settings, unsigned seed,
               long frames) {
    const fs::path data = dir / (mode + std::to_string(seed));
    fs::create_directories(data);
    std::ofstream(data / "Settings.ini") << settings;
    std::ofstream input(dir / "input.script");
    testing_support::writeRandomKeys(input, seed, frames);
    input.close();
    EXPECT_EQ(runGame({"--headless", "--seed", std::to_string(seed), "--scene", scene, "--frames",
                       std::to_string(frames), "--data-dir", data.string(), "--script",
                       (dir / "input.script").string()}),
              0);
    GameRun run;
    run.script = readFile(data / ("LastRun-" + mode + ".script"));
    run.score = scoreOf(run.script);
    return run;
  }
  GameRun blitz(unsigned seed) { return play("Blitz", "rm_RevolutionMode_v2", "0 0 0 1", seed, 4000); }
  GameRun classic(unsigned seed) { return play("Classic", "rm_GameSpace", "0", seed, 4000); }

  std::string token(const Reply& r) { return r.body["token"]; }

  services::GameVerifier verifier;
  std::unique_ptr<ScratchDatabase> db;
  std::unique_ptr<Harness> h;
  fs::path dir;
};

TEST_P(RealRunTest, RealRunsArePostedAndRanked) {
  const GameRun b1 = blitz(3), b2 = blitz(4), c1 = classic(5);
  ASSERT_FALSE(b1.script.empty());
  ASSERT_GE(b1.score, 0);
  ASSERT_GE(c1.score, 0);
  const std::string ann = token(h->newPlayer("Ann")), bob = token(h->newPlayer("Bob"));

  Reply r = h->postRun(ann, b1.script, b1.score);
  ASSERT_EQ(r.status, 201) << r.body.dump();
  EXPECT_EQ(r.body["board"], "blitz");
  EXPECT_EQ(r.body["score"], b1.score);
  r = h->postRun(bob, b2.script, b2.score);
  ASSERT_EQ(r.status, 201) << r.body.dump();
  const long long bobRank = b2.score > b1.score ? 1 : b2.score == b1.score ? 1 : 2;
  EXPECT_EQ(r.body["rank"], bobRank);
  r = h->postRun(ann, c1.script, c1.score);
  ASSERT_EQ(r.status, 201) << r.body.dump();
  EXPECT_EQ(r.body["board"], "classic");
  EXPECT_EQ(r.body["rank"], 1);

  // The same run again, even dressed in a comment, counts once.
  r = h->postRun(ann, "# sent again\n" + b1.script, b1.score);
  EXPECT_EQ(r.status, 200) << r.body.dump();
  EXPECT_EQ(r.body["repeat"], true);
  EXPECT_EQ(h->postRun(bob, b1.script, b1.score).status, 409);
  const Reply board = h->call("GET", "/v1/leaderboards/blitz", {}, ann);
  EXPECT_EQ(board.body["total"], 2);
  EXPECT_EQ(board.body["me"]["score"], b1.score);
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/classic").body["entries"][0]["score"], c1.score);
}

TEST_P(RealRunTest, AnythingThatIsNotTheRunIsRefused) {
  const GameRun run = blitz(7);
  ASSERT_GE(run.score, 0);
  const std::string ann = token(h->newPlayer("Ann"));

  // A score one above the replay's, or one below.
  EXPECT_EQ(h->postRun(ann, run.script, run.score + 1).status, 422);
  if (run.score > 0) {
    EXPECT_EQ(h->postRun(ann, run.script, run.score - 1).status, 422);
  }

  // One input changed, so that the run ends otherwise: the claim no longer holds.
  std::istringstream lines(run.script);
  std::vector<std::string> all;
  for (std::string l; std::getline(lines, l);) all.push_back(l);
  bool tried = false;
  for (size_t i = 0; i < all.size() && !tried; ++i) {
    if (all[i].rfind("at ", 0) != 0 || all[i].find(" key ") == std::string::npos) continue;
    for (const char* other : {" key Q", " key O", " key A", " key L"}) {
      std::vector<std::string> changed = all;
      changed[i] = changed[i].substr(0, changed[i].find(" key ")) + other;
      if (changed[i] == all[i]) continue;
      std::string text;
      for (const auto& l : changed) text += l + "\n";
      const long long ends = scoreOf(text);
      if (ends == run.score) continue;  // this change made no difference to the end
      const Reply r = h->postRun(ann, text, run.score);
      EXPECT_EQ(r.status, 422) << "the game ends the changed run with " << ends << ": " << r.body.dump();
      tried = true;
      break;
    }
  }
  EXPECT_TRUE(tried) << "no one-input change ended the run otherwise";

  // Malformed, oversized, endless, the built-in player's, a Versus match.
  const std::string frames = "start frames ";
  auto lasting = [&](std::string text, const std::string& count) {
    const auto at = text.find(frames);
    text.replace(at, text.find('\n', at) - at, frames + count);
    return text;
  };
  // Paused at once and never resumed, for up to an hour of frames.
  std::string endless = lasting(run.script, "216000");
  endless.insert(endless.find("\nat ") + 1, "at 2 key ESCAPE\n");
  std::string bot = run.script;
  bot.replace(bot.find("autoplay off"), 12, "autoplay on");
  const std::string tooLong = lasting(run.script, "216001");
  const std::vector<std::tuple<std::string, int, std::string>> bad = {
      {"at x banana\n" + run.script, 422, "not a run"},
      {run.script.substr(0, run.script.size() / 2), 422, ""},
      {std::string("\x01\x02\x7f") + run.script, 422, "not a run"},
      {run.script + std::string(1 << 20, '#'), 413, "1 MiB"},
      {endless, 422, "the replay"},  // its time limit, or its hour, whichever comes first
      {tooLong, 422, "longer than an hour"},
      {bot, 422, "built-in player"},
  };
  for (const auto& [text, status, why] : bad) {
    const Reply r = h->postRun(ann, text, run.score);
    EXPECT_EQ(r.status, status) << r.body.dump();
    EXPECT_NE(r.body.value("error", std::string()).find(why), std::string::npos) << r.body.dump();
  }
  const GameRun versus = play("Versus", "rm_HeadButt", "0 0 0 0 2 2", 9, 4000);
  ASSERT_FALSE(versus.script.empty());
  const Reply r = h->postRun(ann, versus.script, versus.score);
  EXPECT_EQ(r.status, 422);
  EXPECT_NE(r.body.value("error", std::string()).find("no board"), std::string::npos) << r.body.dump();
  EXPECT_EQ(h->call("GET", "/v1/leaderboards/blitz").body["total"], 0);
}

INSTANTIATE_TEST_SUITE_P(Sqlite, RealRunTest, testing::Values(StoreKind::Sqlite), storeName);
INSTANTIATE_TEST_SUITE_P(Postgres, RealRunTest, testing::Values(StoreKind::Postgres), storeName);

}  // namespace
}  // namespace services_test
