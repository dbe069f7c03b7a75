// The replay library plays a run's own script as the program does: the
// same score, `Pause` and frames as `velmora --headless --script FILE` in an
// empty data folder, for every mode; several at once in one process; and
// it tells a script it cannot trust.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "engine/Game.h"
#include "platform/App.h"
#include "platform/InputRecorder.h"
#include "platform/Options.h"
#include "replay/RunReplay.h"
#include "support/BuiltInPlayerRun.h"
#include "support/EntityDump.h"
#include "support/RandomKeys.h"

namespace fs = std::filesystem;

namespace {

struct ModeCase {
  const char* name;
  const char* run;  // the run's name, as its LastRun file has it
  const char* scene;
  const char* settings;  // Settings.ini of the session
  const char* os;
  unsigned seed;
};

class RunReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("velmora-runreplay-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static plat::Options options(const std::vector<std::string>& args) {
    auto parsed = plat::parseCommandLine(args);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.options;
  }

  // A session that enters the run's scene and plays it with random key taps
  // until it ends; returns the run's own script as the game kept it.
  std::string session(const ModeCase& c, long frames = 4000) {
    const fs::path data = dir_ / (std::string("live-") + c.name);
    fs::create_directories(data);
    std::ofstream(data / "Settings.ini") << c.settings;
    std::ofstream input(dir_ / "input.script");
    testing_support::writeRandomKeys(input, c.seed, frames);
    input.close();
    plat::App app(options({"--headless", "--seed", std::to_string(c.seed), "--os", c.os, "--scene", c.scene,
                           "--frames", std::to_string(frames), "--data-dir", data.string(), "--script",
                           (dir_ / "input.script").string()}));
    EXPECT_EQ(app.run(), 0);
    std::ifstream kept(data / plat::lastRunFile(c.run));
    std::stringstream text;
    text << kept.rdbuf();
    return text.str();
  }

  // What `velmora --headless --script FILE` in an empty data folder ends with.
  struct Ended {
    std::string state;
    long frames = 0;
  };
  Ended program(const std::string& script) {
    const fs::path empty = dir_ / "empty";
    fs::remove_all(empty);
    fs::create_directories(empty);
    std::ofstream(dir_ / "run.script") << script;
    plat::App app(
        options({"--headless", "--data-dir", empty.string(), "--script", (dir_ / "run.script").string()}));
    EXPECT_EQ(app.start(), 0);
    while (app.frame()) {
    }
    Ended e{app.stateText(), app.ticks()};
    EXPECT_EQ(app.finish(), 0);
    return e;
  }

  fs::path dir_;
};

std::string field(const std::string& state, const std::string& name) {
  const auto at = state.find("\n" + name + "=");
  if (at == std::string::npos) return "?";
  const auto from = at + name.size() + 2;
  return state.substr(from, state.find('\n', from) - from);
}

const ModeCase kModes[] = {
    {"Blitz", "Blitz", "rm_RevolutionMode_v2", "0 0 0 1", "android", 3},
    {"BlitzSketchy", "Blitz", "rm_RevolutionMode_v2", "1 0 0 1 1 1 1", "desktop", 11},
    {"Classic", "Classic", "rm_GameSpace", "0", "desktop", 5},
    {"Versus", "Versus", "rm_HeadButt", "0 0 0 0 2 2", "android", 9},
};

TEST_F(RunReplayTest, EveryModeEndsAsTheProgramEndsIt) {
  for (const ModeCase& c : kModes) {
    SCOPED_TRACE(c.name);
    const std::string script = session(c);
    ASSERT_NE(script.find("\nstart run "), std::string::npos) << script.substr(0, 300);
    const replay::Outcome o = replay::play(script);
    EXPECT_EQ(o.status, replay::Outcome::Status::Finished) << o.error;
    EXPECT_EQ(o.mode, c.run);
    const Ended e = program(script);
    EXPECT_EQ(plat::formatNumber(o.score), field(e.state, "Score")) << e.state;
    EXPECT_EQ(plat::formatNumber(o.pause), field(e.state, "Pause"));
    EXPECT_EQ(o.paused ? "1" : "0", field(e.state, "Paused"));
    EXPECT_EQ(o.frames, e.frames);
    EXPECT_EQ(o.runId.size(), 64u);
    if (std::string(c.run) == "Versus") {
      const bool topIn = field(e.state, "P1Lives") != "0", bottomIn = field(e.state, "P2Lives") != "0";
      EXPECT_EQ(o.winner, topIn && !bottomIn ? "top" : bottomIn && !topIn ? "bottom" : "");
    }
  }
}

// A replay keeps no draw list and skips the drawing but for what it changes
// in the game. The same runs drawn and not match in the whole state and
// every entity, all along the run: the restless player's runs of every
// mode, and the built-in player's long runs, which pass through what
// drawing changes (the stage texts and transitions, the cornucopia's trail,
// the Sketchy doodles' draws and the pixel bike in Blitz; Classic's rolls
// and spawns, its goats sinking into holes and its game-over board).
TEST_F(RunReplayTest, DrawingOnOrOffPlaysTheSameRun) {
  struct Played {
    std::string name, script;
    std::vector<const char*> passesThrough;  // (parts of) type names some dump along the run shows
  };
  std::vector<Played> runs;
  for (const ModeCase& c : kModes) runs.push_back({c.name, session(c), {}});
  const struct {
    testing_support::PlayerRun run;
    std::vector<const char*> passesThrough;
  } players[] = {
      {{"Blitz", "rm_RevolutionMode_v2", "0 0 0 1", 5, 4000, 8000, 30},
       {"TransitionGoat", "BigBonus", "SparkleTrail", "RevolutionLand01", "RevPauseMenu"}},
      {{"Blitz", "rm_RevolutionMode_v2", "0 0 0 1 1 2 0 1 0 1", 2, 2500, 6000, 30},
       {"DefaultBackgroundC_A", "RevGoat_01_4J1_V2", "RevPauseMenu"}},
      {{"Classic", "rm_GameSpace", "0", 5, 2500, 6000, 300},
       {"Cloud", "Hole", "Feet", "PauseMenu", "PlayButton"}},
  };
  for (const auto& p : players) {
    runs.push_back(
        {p.run.name + "-player-" + std::to_string(p.run.seed),
         testing_support::builtInPlayerRun(p.run, dir_ / ("player-" + std::to_string(runs.size()))),
         p.passesThrough});
    ASSERT_FALSE(runs.back().script.empty()) << runs.back().name;
  }
  for (const Played& r : runs) {
    SCOPED_TRACE(r.name);
    auto watched = [&r](bool drawing) {
      std::vector<std::string> dumps;
      replay::Playing p;
      p.drawing = drawing;
      p.watchEvery = 20;
      p.watch = [&dumps](long long frame, const std::string& state, const std::string& entities) {
        dumps.push_back("frame " + std::to_string(frame) + "\n" + state + entities);
      };
      // What the dumps leave out: sprites, animation, depths, timers, motion.
      p.watchGame = [&dumps](long long, const eng::Game& game) {
        dumps.back() += testing_support::deepEntityDump(game.scene());
      };
      const replay::Outcome o = replay::play(r.script, {}, p);
      dumps.push_back(std::string("end ") + replay::statusName(o.status) + " " + plat::formatNumber(o.score));
      return dumps;
    };
    const auto drawn = watched(true), dropped = watched(false);
    ASSERT_GT(drawn.size(), 50u);
    ASSERT_EQ(drawn.size(), dropped.size());
    for (size_t i = 0; i < drawn.size(); ++i) ASSERT_EQ(drawn[i], dropped[i]);
    if (!r.passesThrough.empty()) {
      EXPECT_EQ(drawn.back().rfind("end Finished ", 0), 0u) << drawn.back();
    }
    auto shows = [](const std::string& dump, const char* type) {
      std::istringstream lines(dump);
      for (std::string line; std::getline(lines, line);)
        if (line.substr(0, line.find(' ')).find(type) != std::string::npos) return true;
      return false;
    };
    for (const char* type : r.passesThrough)
      EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const std::string& d) {
        return shows(d, type);
      })) << type;
  }
}

TEST_F(RunReplayTest, SeveralReplaysRunAtOnceInOneProcess) {
  const std::string blitz = session(kModes[0]);
  const std::string versus = session(kModes[3]);
  const replay::Outcome a = replay::play(blitz), b = replay::play(versus);
  ASSERT_EQ(a.status, replay::Outcome::Status::Finished) << a.error;
  ASSERT_EQ(b.status, replay::Outcome::Status::Finished) << b.error;
  std::vector<replay::Outcome> got(4);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < got.size(); ++i)
    threads.emplace_back([&, i] { got[i] = replay::play(i % 2 ? versus : blitz); });
  for (auto& t : threads) t.join();
  for (size_t i = 0; i < got.size(); ++i) {
    const replay::Outcome& want = i % 2 ? b : a;
    EXPECT_EQ(got[i].status, want.status) << i;
    EXPECT_EQ(got[i].score, want.score) << i;
    EXPECT_EQ(got[i].frames, want.frames) << i;
    EXPECT_EQ(got[i].runId, want.runId) << i;
  }
}

TEST_F(RunReplayTest, TheRunsIdentityIsWhatMakesTheRun) {
  const std::string script = session(kModes[2]);
  const std::string id = replay::play(script).runId;
  // Comments and spacing make no other run.
  EXPECT_EQ(replay::play("# posted again\n" + script + "\n\n# the end\n").runId, id);
  // Another input, or another start, does.
  EXPECT_NE(replay::play(script + "at 3 key Q\n").runId, id);
  std::string other = script;
  const auto at = other.find("start state GoatBucks ");
  ASSERT_NE(at, std::string::npos);
  other.insert(at + std::string("start state GoatBucks ").size(), "1");
  EXPECT_NE(replay::play(other).runId, id);
}

TEST_F(RunReplayTest, AScriptItCannotTrustIsTold) {
  using S = replay::Outcome::Status;
  const std::string script = session(kModes[0]);
  struct Bad {
    std::string text;
    S status;
    const char* says;
  };
  std::string wrongScene = script;
  wrongScene.replace(wrongScene.find("run Blitz scene rm_RevolutionMode_v2"), 36,
                     "run Blitz scene rm_HeadButt");
  // Cut short: the script's frames end before the run does.
  std::string cut = script;
  const auto frames = cut.find("\nstart frames ") + 1;
  cut.replace(frames, cut.find('\n', frames) - frames, "start frames 50");
  const Bad cases[] = {
      {"at 5 key Q\n", S::Invalid, "no start"},         {"start frames 10\nat 5 key Q\n", S::Invalid, "lack"},
      {"at x banana\n" + script, S::Invalid, "line 1"}, {wrongScene, S::Invalid, "not the scene"},
      {cut, S::NotFinished, "had not ended"},
  };
  for (const Bad& b : cases) {
    const replay::Outcome o = replay::play(b.text);
    EXPECT_EQ(o.status, b.status) << replay::statusName(o.status) << ": " << o.error;
    EXPECT_NE(o.error.find(b.says), std::string::npos) << o.error;
  }
  replay::Limits shortOne;
  shortOne.maxFrames = 100;
  EXPECT_EQ(replay::play(script, shortOne).status, S::TooLong);
  replay::Limits late;
  late.deadline = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  const replay::Outcome timedOut = replay::play(script, late);
  EXPECT_EQ(timedOut.status, S::TimedOut);
  EXPECT_LT(timedOut.frames, 300);
}

}  // namespace

namespace {

// A posted script is anyone's: a start with numbers no game would reach
// plays, or is refused, without harm to the process.
TEST_F(RunReplayTest, AStartOfOddNumbersPlaysWithoutHarm) {
  std::string script = session(kModes[0], 600);
  std::vector<std::string> names;
  for (size_t at = script.find("start state "); at != std::string::npos;
       at = script.find("start state ", at + 1)) {
    const size_t from = at + 12;
    names.push_back(script.substr(from, script.find(' ', from) - from));
  }
  ASSERT_GT(names.size(), 40u);
  const ModeCase* scenes[] = {&kModes[0], &kModes[2], &kModes[3]};
  for (const ModeCase* m : scenes) {
    std::string base = m == &kModes[0] ? script : session(*m, 600);
    for (const std::string& name : names)
      for (const char* odd : {"-1", "3", "7.5", "-1000000", "99999999999"}) {
        std::string s = base;
        const std::string key = "start state " + name + " ";
        const size_t at = s.find(key);
        ASSERT_NE(at, std::string::npos);
        const size_t from = at + key.size();
        s.replace(from, s.find('\n', from) - from, odd);
        const replay::Outcome o = replay::play(s);
        if (o.status == replay::Outcome::Status::Invalid) {
          EXPECT_NE(o.error.find(name), std::string::npos) << o.error;
        }
      }
  }
}

}  // namespace
