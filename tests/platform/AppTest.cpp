// The program headless, end to end: frames run, scripted input arrives in
// its frame, the services' screen keeps taps from the game, the dumps and
// the screenshot are written, and nothing is saved just by starting.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/GameEntity.h"
#include "platform/App.h"
#include "TestClock.h"

namespace fs = std::filesystem;

namespace {

// Handed to the game as a service by the test that owns it. Entries read "3 press 1 100,200":
// frame, event, finger, screen position.
struct InputLog {
  std::vector<std::string> lines;
};

// Writes every input it sees into the log the test provides.
class InputProbe : public eng::Kind<InputProbe, GameEntity> {
 public:
  static constexpr const char* TypeName = "InputProbe";
  void onGlobalPress(const eng::Touch& t) override { log("press", t); }
  void onGlobalRelease(const eng::Touch& t) override { log("release", t); }
  void onKey(const std::string& key) override {
    // Logged before the leaderboards open, so the key that opens them is on record even though
    // later taps are kept from the game.
    add("key " + key);
    if (key == "L") platform().services.showLeaderboards();
  }
  // Overridden to do nothing, so the probe needs no sprite.
  void onDraw() override {}

 private:
  void log(const char* what, const eng::Touch& t) {
    std::ostringstream s;
    s << what << " " << t.finger << " " << t.screenX << "," << t.screenY;
    add(s.str());
  }
  void add(const std::string& what) {
    // Tests that provide no log run the same scenes; the probe then stays silent.
    if (auto* l = game().tryService<InputLog>())
      l->lines.push_back(std::to_string(game().frame()) + " " + what);
  }
};

// Builds two small scenes in place of the real ones. Just rm_BootUp sets Zandrelplayed to 7, so
// finding 7 while in rm_Other proves that the start scene ran first.
void probeScenes(eng::Registry& r) {
  r.addType<InputProbe>();
  r.scene("rm_BootUp").layouts.push_back([](eng::Scene& s) {
    s.addLayer("Main", 0);
    s.spawn<InputProbe>(0, 0, "Main");
  });
  r.scene("rm_BootUp").creationSteps.push_back([](eng::Scene& s) {
    s.game().service<GlobalState>().Zandrelplayed = 7;  // shows that the start-up ran
  });
  r.scene("rm_Other").layouts.push_back([](eng::Scene& s) {
    s.addLayer("Main", 0);
    s.spawn<InputProbe>(0, 0, "Main");
  });
}

class HeadlessApp : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run side by side out of each other's folder.
    dir_ = fs::temp_directory_path() / ("velmora-app-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same process id may have left.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Extra arguments follow the common ones, so a test can give --data-dir a second time and have
  // its value win. The check is an EXPECT because an ASSERT cannot be used in a function that
  // returns a value.
  plat::Options options(std::vector<std::string> extra = {}, bool headless = true) {
    std::vector<std::string> args = {"--seed", "7", "--data-dir", (dir_ / "store").string()};
    if (headless) args.push_back("--headless");
    args.insert(args.end(), extra.begin(), extra.end());
    auto parsed = plat::parseCommandLine(args);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.options;
  }
  std::string file(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // path is handed out.
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  std::string read(const std::string& name) {
    // Binary mode keeps the PNG's bytes as they are. A missing file yields an empty string, which
    // the callers' comparisons then reject.
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
};

// Width and height from a PNG's header chunk.
std::pair<unsigned, unsigned> pngSize(const std::string& bytes) {
  // 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type and 4 each for width
  // and height. The signature's first byte is not a letter, so the comparison starts at 1.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
  auto be = [&](size_t at) {
    unsigned v = 0;
    // Most significant byte first: 00 00 02 D0 gives 2 * 256 + 208 = 720. Without the cast, D0
    // would be negative where char is signed and would spoil the higher bits.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {be(16), be(20)};
}

}  // namespace

TEST_F(HeadlessApp, RunsWritesScreenshotAndDumpsAndSavesNothing) {
  auto o = options({"--frames", "5", "--screenshot", (dir_ / "shot.png").string(), "--dump-state",
                    (dir_ / "state.txt").string(), "--dump-entities", (dir_ / "entities.txt").string()});
  plat::App app(o);
  ASSERT_EQ(app.run(), 0);
  EXPECT_EQ(app.game().frame(), 5);

  EXPECT_EQ(pngSize(read("shot.png")), (std::pair<unsigned, unsigned>{1280, 720}));
  const std::string state = read("state.txt");
  // rfind with position 0 can match at the start alone, so this tests how the dump begins.
  EXPECT_EQ(state.rfind("Scene=rm_BootUp\nFrame=5\n", 0), 0u) << state;
  // The line breaks on both sides pin the whole line; -50 would not pass for -5.
  EXPECT_NE(state.find("\nCurrentSpeed=-5\n"), std::string::npos);
  EXPECT_NE(state.find("\nSkinUnlock_PixelBikeCost=2000\n"), std::string::npos);
  const std::string entities = read("entities.txt");
  EXPECT_EQ(entities.rfind("Camera=", 0), 0u) << entities;
  EXPECT_NE(entities.find("\nViewport="), std::string::npos);

  // Starting the game writes no file into the storage folder.
  std::vector<std::string> stored;
  // Iterating throws if the folder does not exist, so the run must have created it, yet left it
  // empty.
  for (const auto& e : fs::directory_iterator(dir_ / "store")) stored.push_back(e.path().filename());
  EXPECT_TRUE(stored.empty()) << stored.front();
}

TEST_F(HeadlessApp, ScriptedInputArrivesInItsFrameAndTheServicesScreenHoldsTaps) {
  fs::create_directories(dir_ / "store");
  // Written by hand ahead of the app, since the services' stored state has to be there when it
  // starts.
  std::ofstream(dir_ / "store" / plat::LocalServices::kStoreName) << "signed_in 1\n";
  auto script = file("input.txt",
                     "at 3 tap 100 200 1\n"
                     "at 6 key l          # opens the leaderboards\n"
                     "at 8 tap 640 360    # closes them; the game sees nothing\n"
                     "at 12 press 50 60\n");
  auto o = options({"--frames", "14", "--script", script, "--dump-state", (dir_ / "state.txt").string()});
  plat::App app(o, probeScenes);
  // start(), frame() and finish() are called one by one, not through run(), so that the log can be
  // provided before the first frame.
  ASSERT_EQ(app.start(), 0);
  InputLog log;
  app.game().provide(log);
  while (app.frame()) {
  }
  EXPECT_EQ(app.finish(), 0);
  EXPECT_FALSE(app.services().overlayOpen());
  // The tap at 3 lifts two frames later, at 5. Its last number is the finger, which is 0 when left
  // out, as for the press at 12. The key arrives in upper case. The tap at 8 is missing because it
  // went to the leaderboards.
  const std::vector<std::string> want = {"3 press 1 100,200", "5 release 1 100,200", "6 key L",
                                         "12 press 0 50,60"};
  EXPECT_EQ(log.lines, want);
  EXPECT_NE(read("state.txt").find("\nZandrelplayed=7\n"), std::string::npos);
}

TEST_F(HeadlessApp, SceneOptionEntersTheSceneAfterTheStartUp) {
  auto o = options({"--frames", "2", "--scene", "rm_Other", "--dump-state", (dir_ / "state.txt").string()});
  plat::App app(o, probeScenes);
  ASSERT_EQ(app.run(), 0);
  const std::string state = read("state.txt");
  // The frame count is 2 in the second scene, so entering it does not add to the frames asked for.
  EXPECT_EQ(state.rfind("Scene=rm_Other\nFrame=2\n", 0), 0u) << state;
  EXPECT_NE(state.find("\nZandrelplayed=7\n"), std::string::npos);
}

TEST_F(HeadlessApp, MistakesInTheRunStopWithExitCode2) {
  // The first line is valid and the second is not: one bad line is enough to refuse the script.
  const std::string badScript = file("bad.txt", "at 3 tap 1 2\nat 4 poke 1 2\n");
  std::ofstream(dir_ / "not-a-folder") << "x";
  const std::vector<std::vector<std::string>> cases = {
      {"--script", badScript},
      {"--script", (dir_ / "missing.txt").string()},
      {"--scene", "rm_NoSuchScene"},
      {"--data-dir", (dir_ / "not-a-folder").string()},
  };
  for (const auto& extra : cases) {
    // Names the failing case by its value, as all of them share the one assertion.
    SCOPED_TRACE(extra[1]);
    plat::App app(options(extra), probeScenes);
    EXPECT_EQ(app.start(), 2);
  }
}

TEST(CommandLineExit, BadOptionsExitWith2) {
  std::vector<std::string> args = {"velmora", "--frames", "lots"};
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which therefore must not change or go away before
  // runMain returns.
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStderr();
  EXPECT_EQ(plat::runMain(static_cast<int>(argv.size()), argv.data()), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("--frames"), std::string::npos);
}

// A window on SDL's dummy video driver, paced by the real clock, and the
// dummy audio device (never the machine's speakers).
class WindowedApp : public HeadlessApp {
 protected:
  void SetUp() override {
    HeadlessApp::SetUp();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  void TearDown() override {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    HeadlessApp::TearDown();
  }
  plat::Options windowed(std::vector<std::string> extra = {}) { return options(std::move(extra), false); }
  // The app, started, its frames paced by the test's clock.
  int start(plat::App& app) {
    app.usePacerClock(clock_);
    return app.start();
  }
  // Display frames until the game has stepped `frame` times (a bounded number of them).
  static void runTo(plat::App& app, long frame) {
    for (int i = 0; app.game().frame() < frame && i < 100000; ++i) app.frame();
  }
  // Display frames while `seconds` of the test's clock pass.
  void runFor(plat::App& app, double seconds) {
    for (const double until = clock_.now + seconds; clock_.now < until;) app.frame();
  }
  TestClock clock_;
  // Events the system sends from a thread of its own, as Android does.
  static void fromSystemThread(Uint32 type) {
    std::thread([type] {
      SDL_Event e{};
      e.type = type;
      SDL_PushEvent(&e);
    }).join();
  }
};

// The dummy driver's presents claim vsync and return at once, like a hidden
// window's: the game still runs its 60 steps a second, no more.
TEST_F(WindowedApp, StepsAtSixtyASecondWhenPresentsDoNotWait) {
  plat::App app(windowed({"--frames", "100000"}), probeScenes);
  ASSERT_EQ(start(app), 0);
  runFor(app, 1);
  EXPECT_GE(app.game().frame(), 59);
  EXPECT_LE(app.game().frame(), 61);
}

TEST_F(WindowedApp, ScriptedF11SwitchesFullscreenLikeTheKey) {
  auto script = file("keys.txt", "at 2 key F11\nat 4 key f11\n");
  plat::App app(windowed({"--frames", "5", "--script", script}), probeScenes);
  ASSERT_EQ(start(app), 0);
  InputLog log;
  app.game().provide(log);
  ASSERT_NE(app.window(), nullptr);
  runTo(app, 2);
  EXPECT_TRUE(SDL_GetWindowFlags(app.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  runTo(app, 4);
  EXPECT_FALSE(SDL_GetWindowFlags(app.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"2 key F11", "4 key F11"}));
}

TEST_F(WindowedApp, BackgroundStopsTheGameAndTheReturnDoesNotCatchUp) {
  plat::App app(windowed({"--frames", "100000"}), probeScenes);
  ASSERT_EQ(start(app), 0);
  app.game().sound().loop("snd_Music");
  runTo(app, 3);
  // The sounds are made ahead while the first frames run (the device opens
  // on a worker meanwhile, so the mixer is asked nothing before); the music
  // starts once they are. The bound only guards against a hang.
  for (Uint64 until = SDL_GetTicks64() + 120000; app.preparedShare() < 1 && SDL_GetTicks64() < until;) app.frame();
  app.frame();
  ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "no dummy audio device";
  EXPECT_EQ(Mix_Playing(-1), 1);

  fromSystemThread(SDL_APP_WILLENTERBACKGROUND);
  EXPECT_EQ(Mix_Paused(-1), 1) << "the sound stops before the system suspends the app";
  const long away = app.game().frame();
  runFor(app, 0.3);
  EXPECT_EQ(app.game().frame(), away);

  fromSystemThread(SDL_APP_DIDENTERFOREGROUND);
  app.frame();
  EXPECT_LE(app.game().frame(), away + 1) << "the time spent away was made up";
  EXPECT_EQ(Mix_Paused(-1), 0);
  runTo(app, away + 3);
  EXPECT_GE(app.game().frame(), away + 3);
}
