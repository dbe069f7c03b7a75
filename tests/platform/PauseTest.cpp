// The program's pause over every run: it stops every step, so a paused run
// ends exactly as one that never paused, only later; keys, the button and
// going to the background open it; the touches around it reach the game
// whole.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/App.h"
#include "TestClock.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kRuns[] = {"rm_RevolutionMode_v2", "rm_HeadButt", "rm_GameSpace"};

struct Dumps {
  std::string state, entities;
};

class PauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("velmora-pause-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  plat::Options options(const std::string& scene, long frames, const std::string& script = "",
                        bool headless = true, const std::string& autoplay = "--autoplay") {
    const std::string store = (dir_ / ("store" + std::to_string(++runs_))).string();
    std::vector<std::string> args = {"--seed", "7", "--data-dir", store, "--scene", scene, "--frames", std::to_string(frames)};
    if (!autoplay.empty()) args.push_back(autoplay);  // "": nobody plays
    if (headless) args.push_back("--headless");
    if (!script.empty()) {
      std::ofstream(dir_ / "script.txt") << script;
      args.insert(args.end(), {"--script", (dir_ / "script.txt").string()});
    }
    args.insert(args.end(), {"--dump-state", (dir_ / "state.txt").string(), "--dump-entities",
                             (dir_ / "entities.txt").string()});
    auto parsed = plat::parseCommandLine(args);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.options;
  }
  Dumps run(const std::string& scene, long frames, const std::string& script = "",
           const std::string& autoplay = "--autoplay") {
    plat::App app(options(scene, frames, script, true, autoplay));
    EXPECT_EQ(app.run(), 0);
    return {read("state.txt"), read("entities.txt")};
  }
  std::string read(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static bool has(const std::string& dump, const std::string& line) {
    return dump.rfind(line + "\n", 0) == 0 || dump.find("\n" + line + "\n") != std::string::npos;
  }
  static bool listed(const std::string& entities, const std::string& type) {
    return entities.rfind(type + " ", 0) == 0 || entities.find("\n" + type + " ") != std::string::npos;
  }

  fs::path dir_;
  int runs_ = 0;
};

// The built-in player plays each mode; a pause of 150 steps in the middle
// of the run changes nothing but when it ends.
TEST_F(PauseTest, APausedRunEndsAsOneThatNeverPaused) {
  for (const char* scene : kRuns) {
    SCOPED_TRACE(scene);
    const Dumps straight = run(scene, 900);
    const Dumps midway = run(scene, 500, "at 400 key P\n");
    EXPECT_TRUE(has(midway.state, "Frame=399")) << "the step of the key ran";
    EXPECT_TRUE(has(midway.state, "Paused=1"));
    for (const char* part : {"PauseButton", "PauseOverlay", "PauseResume", "PauseMainMenu"})
      EXPECT_TRUE(listed(midway.entities, part)) << part;

    const Dumps paused = run(scene, 1050, "at 400 key P\nat 550 key ESCAPE\n");
    EXPECT_TRUE(has(paused.state, "Paused=0"));
    EXPECT_EQ(paused.state, straight.state);
    EXPECT_EQ(paused.entities, straight.entities);
    EXPECT_FALSE(listed(paused.entities, "PauseOverlay"));
  }
}

// Keys, the corner button and the overlay's own buttons, each way in and out.
TEST_F(PauseTest, KeysAndButtonsOpenAndCloseIt) {
  struct Case {
    const char* what;
    const char* scene;
    const char* script;
    const char* endScene;
    bool paused;
  };
  const Case cases[] = {
      {"P opens", "rm_RevolutionMode_v2", "at 60 key P\n", "rm_RevolutionMode_v2", true},
      {"Back opens, Escape closes", "rm_HeadButt", "at 60 key BACK\nat 70 key ESCAPE\n", "rm_HeadButt", false},
      {"Versus' corner button opens", "rm_HeadButt", "at 60 tap 50 50\n", "rm_HeadButt", true},
      {"Blitz's corner button opens", "rm_RevolutionMode_v2", "at 60 tap 1230 50\n", "rm_RevolutionMode_v2", true},
      {"the button on Classic's bar opens", "rm_GameSpace", "at 60 tap 20 30\n", "rm_GameSpace", true},
      {"Resume closes", "rm_RevolutionMode_v2", "at 60 tap 1230 50\nat 70 tap 640 325\n", "rm_RevolutionMode_v2",
       false},
      {"a press on Resume lifted off it does nothing", "rm_RevolutionMode_v2",
       "at 60 key P\nat 70 press 640 325\nat 72 release 640 600\n", "rm_RevolutionMode_v2", true},
      {"Main menu leaves the run", "rm_GameSpace", "at 60 key P\nat 70 tap 640 445\n", "rm_MainMenu_Rev", false},
      {"outside a run the keys are the game's", "rm_MainMenu_Rev", "at 60 key P\n", "rm_MainMenu_Rev", false},
      {"the first Enter only shows the focus", "rm_RevolutionMode_v2", "at 60 key P\nat 70 key ENTER\n",
       "rm_RevolutionMode_v2", true},
      {"Enter on the focus resumes", "rm_HeadButt", "at 60 key P\nat 70 key ENTER\nat 72 key ENTER\n",
       "rm_HeadButt", false},
      {"an arrow moves the focus to Main menu", "rm_GameSpace",
       "at 60 key P\nat 70 key DOWN\nat 72 key DOWN\nat 74 key SPACE\n", "rm_MainMenu_Rev", false},
      // Pads: Start pauses every run from either pad; on the overlay the
      // d-pad moves the focus and A taps, as arrows and Enter do.
      {"pad Start opens Blitz", "rm_RevolutionMode_v2", "at 60 key PAD1_START\n", "rm_RevolutionMode_v2", true},
      {"the first pad's Start opens Versus", "rm_HeadButt", "at 60 key PAD1_START\n", "rm_HeadButt", true},
      {"the second pad's Start opens Versus", "rm_HeadButt", "at 60 key PAD2_START\n", "rm_HeadButt", true},
      {"pad Start opens Classic", "rm_GameSpace", "at 60 key PAD1_START\n", "rm_GameSpace", true},
      {"and again closes Versus", "rm_HeadButt", "at 60 key PAD2_START\nat 70 key PAD1_START\n", "rm_HeadButt",
       false},
      {"pad A twice resumes", "rm_HeadButt", "at 60 key PAD2_START\nat 70 key PAD2_A\nat 72 key PAD2_A\n",
       "rm_HeadButt", false},
      {"the pad's first A only shows the focus", "rm_RevolutionMode_v2",
       "at 60 key PAD1_START\nat 70 key PAD1_A\n", "rm_RevolutionMode_v2", true},
      {"the d-pad moves the focus to Main menu", "rm_HeadButt",
       "at 60 key PAD1_START\nat 70 key PAD1_DOWN\nat 72 key PAD1_DOWN\nat 74 key PAD1_A\n", "rm_MainMenu_Rev",
       false},
      {"a pad leaves Blitz", "rm_RevolutionMode_v2",
       "at 60 key PAD1_START\nat 70 key PAD1_UP\nat 72 key PAD1_UP\nat 74 key PAD1_A\n", "rm_MainMenu_Rev", false},
      {"pad B closes it", "rm_GameSpace", "at 60 key PAD1_START\nat 70 key PAD1_B\n", "rm_GameSpace", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Dumps d = run(c.scene, 90, c.script);
    EXPECT_TRUE(has(d.state, std::string("Scene=") + c.endScene)) << d.state.substr(0, 40);
    EXPECT_TRUE(has(d.state, c.paused ? "Paused=1" : "Paused=0"));
    EXPECT_EQ(listed(d.entities, "PauseOverlay"), c.paused);
  }
}

// Over an end-of-run panel the corner is the panel's: no button, and a tap
// there is the game's. A finished run has nothing to pause: no key opens it.
TEST_F(PauseTest, TheButtonStepsAsideForTheEndPanel) {
  const Dumps over = run("rm_HeadButt", 3000, "at 2990 tap 50 50\n", "--autoplay=bottom");
  ASSERT_TRUE(has(over.state, "Pause=1")) << "the match is not over";
  EXPECT_TRUE(has(over.state, "Paused=0"));
  EXPECT_FALSE(listed(over.entities, "PauseButton"));
  const Dumps keyed = run("rm_HeadButt", 3000, "at 2990 key P\n", "--autoplay=bottom");
  EXPECT_TRUE(has(keyed.state, "Paused=0"));
  // Classic's game-over panel, with nobody playing.
  const Dumps classic = run("rm_GameSpace", 600, "at 590 tap 20 30\n", "");
  ASSERT_TRUE(has(classic.state, "Pause=1")) << "the game is not over";
  EXPECT_TRUE(has(classic.state, "Paused=0"));
  EXPECT_FALSE(listed(classic.entities, "PauseButton"));
}

// A finger resting on a goat's zone when the pause opens and lifted while it
// is up: the game sees the release on the resume, so no goat stays held.
TEST_F(PauseTest, AFingerLiftedDuringThePauseIsReleasedOnTheResume) {
  plat::App app(options("rm_HeadButt", 100,
                        "at 30 press 900 600 1\nat 31 key P\nat 40 release 900 600 1\nat 50 key P\n"));
  ASSERT_EQ(app.start(), 0);
  while (app.ticks() < 45) app.frame();
  EXPECT_TRUE(app.paused());
  EXPECT_EQ(app.game().fingers().count(1), 1u);
  while (app.ticks() < 51) app.frame();
  EXPECT_FALSE(app.paused());
  EXPECT_EQ(app.game().fingers().count(1), 0u);
}

// In a window: the app sent to the background, or its window minimised,
// comes back to the overlay, with no step taken and the sound faded down
// (effects out, the music ducked), playing on rather than cut.
TEST_F(PauseTest, GoingAwayOpensItAndHoldsTheSound) {
  for (Uint32 away : {static_cast<Uint32>(SDL_APP_WILLENTERBACKGROUND), static_cast<Uint32>(SDL_WINDOWEVENT)}) {
    SCOPED_TRACE(away == SDL_WINDOWEVENT ? "minimised" : "background");
    // Set each time: the last app's SDL_Quit cleared them.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    plat::App app(options("rm_RevolutionMode_v2", 100000, "", false));
    // Paced by a clock of the test's: a busy machine runs the same frames.
    TestClock clock;
    app.usePacerClock(clock);
    ASSERT_EQ(app.start(), 0);
    for (int i = 0; app.game().frame() < 5 && i < 100000; ++i) app.frame();
    ASSERT_GE(app.game().frame(), 5);
    // The sounds are made ahead (the device opens on a worker meanwhile, so
    // the mixer is asked nothing before); the run's music starts once they
    // are. The bound only guards against a hang.
    for (Uint64 until = SDL_GetTicks64() + 120000; app.preparedShare() < 1 && SDL_GetTicks64() < until;) app.frame();
    app.frame();
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "no dummy audio device";

    std::thread([away, &app] {
      SDL_Event e{};
      e.type = away;
      if (away == SDL_WINDOWEVENT) {
        e.window.event = SDL_WINDOWEVENT_MINIMIZED;
        e.window.windowID = SDL_GetWindowID(app.window());
      }
      SDL_PushEvent(&e);
    }).join();
    app.frame();
    if (away == SDL_APP_WILLENTERBACKGROUND) {
      std::thread([] {
        SDL_Event e{};
        e.type = SDL_APP_DIDENTERFOREGROUND;
        SDL_PushEvent(&e);
      }).join();
    }
    const long at = app.game().frame();
    for (const double until = clock.now + 0.3; clock.now < until;) app.frame();
    EXPECT_TRUE(app.paused());
    EXPECT_EQ(app.game().frame(), at);
    EXPECT_GT(Mix_Playing(-1), 0) << "the run's music";
    EXPECT_EQ(Mix_Paused(-1), 0) << "back from away, nothing is left stopped";
    EXPECT_TRUE(app.soundDucked());
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
