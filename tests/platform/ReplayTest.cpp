// A session recorded with --record plays again with --script, frame for
// frame: a monkey session over the menus and all three modes, with keys,
// pads, the mouse and several fingers at random, is compared step by step
// with its replay through both dumps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RegisterAll.h"
#include "frontend/MenuButtons.h"
#include "frontend/ModePicker.h"
#include "frontend/SignInPrompt.h"
#include "frontend/TitleSplash.h"
#include "platform/App.h"
#include "platform/Dumps.h"
#include "core/Procedures.h"
#include "play/BackToMainMenu.h"
#include "play/RevModePlayAgain.h"
#include "replay/RunReplay.h"

namespace fs = std::filesystem;
using namespace frontend;

namespace {

void push(SDL_Event e) { SDL_PushEvent(&e); }

SDL_Event key(SDL_Keycode k, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = k;
  return e;
}

SDL_Event pad(SDL_JoystickID which, SDL_GameControllerButton b, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = which;
  e.cbutton.button = static_cast<Uint8>(b);
  return e;
}

SDL_Event mouse(Uint32 type, double x, double y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = static_cast<Sint32>(x);
    e.motion.y = static_cast<Sint32>(y);
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(x);
    e.button.y = static_cast<Sint32>(y);
  }
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, double x, double y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = static_cast<float>(x / 1280);
  e.tfinger.y = static_cast<float>(y / 720);
  return e;
}

// What a frame leaves behind, as both dumps see it.
std::size_t fingerprint(plat::App& app) {
  return std::hash<std::string>{}(plat::stateDump(app.game(), app.state()) + plat::entityDump(app.game().scene()));
}

// The same with the program's pause, as --dump-state and --dump-entities write them.
std::string ending(plat::App& app) { return app.stateText() + app.entitiesText(); }

// Walks the menus into each mode in turn and back, and fills every run with
// random presses; menus only get harmless noise, so the route holds.
class Monkey {
 public:
  Monkey(plat::App& app, unsigned seed) : app_(app), rng_(seed) {}

  std::vector<std::string> modesPlayed;
  // Each mode's first end-of-run panel is answered with "try again" once.
  bool tryAgain = false;
  // Each run is paused with Escape a moment after it starts (and resumed 40 frames on).
  bool pauseInRuns = false;
  // Called in the menus before a mode is picked: what a player changes there.
  std::function<void(plat::App&, int)> inMenu;

  void beforeFrame() {
    eng::Game& g = app_.game();
    const std::string& scene = g.sceneName();
    const bool inRun = g.registry().runControls(scene) != nullptr;
    // A finger that lands on the pause button stops the run: Escape goes on, a moment later.
    if (app_.paused()) {
      noise(false);
      if (++pausedFor_ == 40) {
        push(key(SDLK_ESCAPE, true));
        later(2, key(SDLK_ESCAPE, false));
        pausedFor_ = 0;
      }
      return;
    }
    if (inRun) {
      if (modesPlayed.empty() || modesPlayed.back() != scene) modesPlayed.push_back(scene);
      if (g.sceneInstance() != runInstance_) {
        runInstance_ = g.sceneInstance();
        runFrames_ = 0;
      }
      if (pauseInRuns && ++runFrames_ == 90) {
        push(key(SDLK_ESCAPE, true));
        later(2, key(SDLK_ESCAPE, false));
      }
      if (auto* back = first<BackToMainMenu>(); back && back->CanClick == 1) {
        if (tryAgain && !triedAgain_.count(scene))
          if (auto* again = first<RevModePlayAgain>(); again && again->box()) {
            triedAgain_.insert(scene);
            return click(*again);
          }
        return click(*back);
      }
      noise(true);
      return;
    }
    noise(false);
    if (--wait_ > 0) return;
    if (auto* sign = first<ZandrelSign>(); sign && sign->CanPress == 1) return click(*sign);
    if (auto* popup = first<GoogleSignInPopup>(); popup && popup->y == GoogleSignInPopup::kRestY) {
      if (auto* deny = first<GoogleDeny>()) return click(*deny);
    }
    // The first menu lies under the title splash, in the start-up scene.
    if ((scene != "rm_MainMenu_Rev" && scene != "rm_BootUp") || next_ >= 3) return;
    if (auto* board = first<ThreeSignMenu>(); board && board->y == DropBoard::kRestY) {
      if (eng::Entity* sign = next_ == 0   ? static_cast<eng::Entity*>(first<KestrunsRev>())
                              : next_ == 1 ? static_cast<eng::Entity*>(first<KestrunsClassicButton>())
                                           : static_cast<eng::Entity*>(first<KestrunsHeadButt>())) {
        if (inMenu) inMenu(app_, next_);
        ++next_;
        return click(*sign);
      }
    }
    if (app_.state().UICanClick == 0 && !first<ThreeSignMenu>())
      if (auto* play = first<PlayButtonSelection_V2>()) click(*play);
  }

 private:
  template <class T>
  T* first() {
    return app_.game().scene().first<T>();
  }

  // A mouse click on the middle of the control, let go three frames later.
  void click(const eng::Entity& e) {
    const eng::Box b = *e.box();
    double sx = 0, sy = 0;
    app_.game().scene().sceneToScreen((b.left + b.right) / 2, (b.top + b.bottom) / 2, sx, sy);
    push(mouse(SDL_MOUSEBUTTONDOWN, sx, sy));
    later(3, mouse(SDL_MOUSEBUTTONUP, sx, sy));
    wait_ = 60;
  }

  void later(int frames, SDL_Event e) { queued_.push_back({frame_ + frames, e}); }

  void noise(bool inRun) {
    ++frame_;
    for (auto it = queued_.begin(); it != queued_.end();) {
      if (it->first <= frame_) {
        push(it->second);
        it = queued_.erase(it);
      } else {
        ++it;
      }
    }
    std::uniform_int_distribution<int> pick(0, 99);
    const int roll = pick(rng_);
    std::uniform_real_distribution<double> x(0, 1279), y(0, 719);
    std::uniform_int_distribution<int> hold(1, 30);
    if (!inRun) {
      // Focus moves and a wandering mouse change nothing by themselves.
      if (roll < 3) {
        const SDL_Keycode k = std::array{SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_TAB}[pick(rng_) % 5];
        push(key(k, true));
        later(hold(rng_), key(k, false));
      } else if (roll < 6) {
        push(mouse(SDL_MOUSEMOTION, x(rng_), y(rng_)));
      }
      return;
    }
    if (roll < 8) {
      const SDL_Keycode k = std::array{SDLK_q, SDLK_o, SDLK_a, SDLK_l}[pick(rng_) % 4];
      push(key(k, true));
      later(hold(rng_), key(k, false));
    } else if (roll < 12) {
      const auto b = std::array{SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
                                SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER}[pick(rng_) % 5];
      const SDL_JoystickID which = 70 + pick(rng_) % 2;
      push(pad(which, b, true));
      later(hold(rng_), pad(which, b, false));
    } else if (roll < 15) {
      const SDL_FingerID id = 500 + pick(rng_) % 3;
      const double fx = x(rng_), fy = y(rng_);
      push(finger(SDL_FINGERDOWN, id, fx, fy));
      later(1, finger(SDL_FINGERMOTION, id, fx + 3.25, fy - 1.5));
      later(hold(rng_), finger(SDL_FINGERUP, id, fx + 3.25, fy - 1.5));
    }
  }

  plat::App& app_;
  std::mt19937 rng_;
  int next_ = 0;
  std::set<std::string> triedAgain_;
  long runInstance_ = -1;
  int runFrames_ = 0;
  int wait_ = 0;
  int pausedFor_ = 0;
  long frame_ = 0;
  std::vector<std::pair<long, SDL_Event>> queued_;
};

class Replay : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("velmora-replay-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The whole game; the built-in player clears Blitz's first two stages and
  // plays Versus, and leaves Classic to the monkey, so that every run ends.
  static void game(eng::Registry& r) {
    registerGame(r);
    r.setAutoplayer("rm_GameSpace", [](eng::Game&, const std::string&) {});
  }
  plat::Options options(std::vector<std::string> extra) {
    auto parsed = plat::parseCommandLine(extra);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.options;
  }
  fs::path dir_;
};

TEST_F(Replay, ARecordedSessionOverTheMenusAndEveryModePlaysAgainFrameForFrame) {
  constexpr long kFrames = 30000;
  const std::string record = (dir_ / "session.script").string();
  std::vector<std::size_t> live;
  std::vector<std::string> modes;
  {
    plat::App app(options({"--headless", "--seed", "21", "--os", "android", "--frames", std::to_string(kFrames),
                           "--data-dir", (dir_ / "live").string(), "--record", record, "--autoplay=intro"}),
                  &Replay::game);
    ASSERT_EQ(app.start(), 0);
    Monkey monkey(app, 99);
    for (bool more = true; more;) {
      monkey.beforeFrame();
      more = app.frame();
      live.push_back(fingerprint(app));
    }
    ASSERT_EQ(app.finish(), 0);
    modes = monkey.modesPlayed;
  }
  EXPECT_EQ(modes, (std::vector<std::string>{"rm_RevolutionMode_v2", "rm_GameSpace", "rm_HeadButt"}))
      << "the session went through every mode";

  std::ifstream in(record);
  std::string header;
  std::getline(in, header);
  EXPECT_EQ(header.rfind("# velmora --seed 21 --os android --autoplay=intro --script ", 0), 0u) << header;
  std::stringstream rest;
  rest << in.rdbuf();
  for (const char* kind : {" key Q", " keyup Q", " key PAD1_", " key PAD2_", " press ", " move ", " release "})
    EXPECT_NE(rest.str().find(kind), std::string::npos) << "nothing like '" << kind << "' was recorded";

  // The replay, with no hand on anything.
  plat::App app(options({"--headless", "--seed", "21", "--os", "android", "--frames", std::to_string(kFrames),
                         "--data-dir", (dir_ / "replay").string(), "--script", record, "--autoplay=intro"}),
                &Replay::game);
  ASSERT_EQ(app.start(), 0);
  size_t frame = 0;
  for (bool more = true; more; ++frame) {
    more = app.frame();
    ASSERT_LT(frame, live.size());
    ASSERT_EQ(fingerprint(app), live[frame]) << "the replay parts from the session at frame " << frame + 1;
  }
  EXPECT_EQ(frame, live.size());

  // Each mode's last run is kept in the data folder, as a script of that run's inputs.
  for (const char* run : {"Blitz", "Classic", "Versus"}) {
    std::ifstream kept(dir_ / "live" / plat::lastRunFile(run));
    std::string first;
    ASSERT_TRUE(std::getline(kept, first)) << run;
    EXPECT_EQ(first.rfind(std::string("# Velmora ") + run + " run: ", 0), 0u) << first;
  }
}

}  // namespace

namespace {

// A session played from a script that sets the measured rate is recorded
// with those rates, so the record plays as the script did.
TEST_F(Replay, ARecordKeepsTheRatesOfTheScriptItPlays) {
  const fs::path script = dir_ / "rates.script";
  std::ofstream(script) << "at 1 fps 30\nat 200 fps 144\nat 300 key Q\nat 305 keyup Q\nat 400 fps 47.5\n";
  auto play = [&](const fs::path& from, const std::string& record) {
    std::vector<std::string> args = {"--headless", "--seed", "3", "--scene", "rm_RevolutionMode_v2", "--frames",
                                     "600", "--data-dir", (dir_ / ("d" + record)).string(), "--script",
                                     from.string()};
    if (!record.empty()) args.insert(args.end(), {"--record", (dir_ / record).string()});
    plat::App app(options(args));
    EXPECT_EQ(app.start(), 0);
    while (app.frame()) {
    }
    std::string end = ending(app);
    EXPECT_EQ(app.finish(), 0);
    return end;
  };
  const std::string scripted = play(script, "session.script");
  std::ifstream in(dir_ / "session.script");
  std::stringstream text;
  text << in.rdbuf();
  for (const char* line : {"at 1 fps 30\n", "at 200 fps 144\n", "at 400 fps 47.5\n"})
    EXPECT_NE(text.str().find(line), std::string::npos) << line << " is not in\n" << text.str();
  EXPECT_EQ(play(dir_ / "session.script", ""), scripted) << "the record plays another game";
}

// A record names the saves it began from; played from others it says so,
// once, naming the files that differ, and plays all the same.
TEST_F(Replay, ARecordPlayedFromOtherSavesSaysWhichDiffer) {
  const std::string score = "900 0 0 0 0 0 0 0", settings = "0 0 0 1";
  auto saves = [&](const std::string& folder, const std::string& sc, const std::string& se, const char* store) {
    const fs::path d = dir_ / folder;
    fs::create_directories(d);
    if (!sc.empty()) std::ofstream(d / "Score.ini") << sc;
    if (!se.empty()) std::ofstream(d / "Settings.ini") << se;
    if (store) std::ofstream(d / "GameServices.txt") << store;
    return d.string();
  };
  const std::string record = (dir_ / "session.script").string();
  {
    plat::App app(options({"--headless", "--seed", "5", "--scene", "rm_RevolutionMode_v2", "--frames", "300",
                           "--data-dir", saves("live", score, settings, "signed_in 1\n"), "--record", record}));
    ASSERT_EQ(app.run(), 0);
  }
  struct From {
    const char* name;
    std::string score, settings;
    const char* store;
    std::vector<std::string> differ;
  };
  const From cases[] = {
      {"same", score, settings, "signed_in 1\n", {}},
      {"fresh", "", "", nullptr, {"Score.ini", "Settings.ini", "GameServices.txt"}},
      {"poorer", "10 0 0 0 0 0 0 0", settings, "signed_in 1\n", {"Score.ini"}},
      {"signedOut", score, settings, "signed_in 0\n", {"GameServices.txt"}},
  };
  for (const From& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    plat::App app(options({"--headless", "--seed", "5", "--scene", "rm_RevolutionMode_v2", "--frames", "300",
                           "--data-dir", saves(c.name, c.score, c.settings, c.store), "--script", record}));
    const int rc = app.run();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(app.ticks(), 300) << "the replay still runs";
    if (c.differ.empty()) {
      EXPECT_EQ(err, "");
      continue;
    }
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("other saves"), std::string::npos) << err;
    for (const char* name : plat::kSavesFiles) {
      const bool named = err.find(name) != std::string::npos;
      EXPECT_EQ(named, std::find(c.differ.begin(), c.differ.end(), name) != c.differ.end()) << name << ": " << err;
    }
  }
}

// Every position a recording writes reads back as the very same number,
// tiny ones included (the script takes no exponents).
TEST(RecordedNumbers, ReadBackExactly) {
  const std::vector<double> xs = {0.5, 1279.9999389648438, 1e-7, 3.0000000000000004, 640, 2.5e-300};
  plat::InputRecorder rec("velmora --seed 1", "session.script");
  eng::FrameInput in;
  for (double x : xs) in.pointers.push_back({eng::PointerEvent::Kind::Move, 4, x, 719 - x / 2});
  rec.add(3, in);
  const auto parsed = plat::parseScript(rec.text());
  ASSERT_TRUE(parsed.ok()) << parsed.error << "\n" << rec.text();
  ASSERT_EQ(parsed.events.size(), xs.size());
  for (size_t i = 0; i < xs.size(); ++i) {
    EXPECT_EQ(parsed.events[i].pointer.x, xs[i]);
    EXPECT_EQ(parsed.events[i].pointer.y, 719 - xs[i] / 2);
    EXPECT_EQ(parsed.events[i].pointer.finger, 4);
    EXPECT_EQ(parsed.events[i].frame, 3);
  }
}

}  // namespace

namespace {

// A run's own script plays that run alone: from another data folder, with
// no option but --headless and the script, it goes frame for frame as the
// run went in its session, to the same end. Sessions over the menus into
// every mode, with pauses, other saves, a language change and a purchase
// before the runs, and runs after "try again".
struct RunCase {
  const char* name;
  const char* os;
  unsigned seed;
  const char* settings;  // Settings.ini to start from ("" none)
  const char* scores;    // Score.ini
  bool tryAgain;
  bool changesInMenu;  // language, shop and choices changed in memory, unsaved
  bool pauses;         // every run paused a moment after its start
  bool player = true;  // the built-in player clears Blitz's intro (and plays Versus)
};

class RunReplays : public Replay, public ::testing::WithParamInterface<RunCase> {};

long runStartFrame(const std::string& script) {
  const std::string mark = "# Recorded from frame ";
  auto at = script.find(mark);
  if (at == std::string::npos) return -1;
  return std::stol(script.substr(at + mark.size()));
}

TEST_P(RunReplays, EveryModesLastRunPlaysAloneToTheSameEnd) {
  const RunCase& c = GetParam();
  constexpr long kFrames = 30000;
  const fs::path live = dir_ / "live";
  fs::create_directories(live);
  if (*c.settings) std::ofstream(live / "Settings.ini") << c.settings;
  if (*c.scores) std::ofstream(live / "Score.ini") << c.scores;
  std::vector<std::string> seen;  // the session's ending after each step slot
  {
    std::vector<std::string> args = {"--headless", "--seed", std::to_string(c.seed), "--os", c.os, "--frames",
                                     std::to_string(kFrames), "--data-dir", live.string()};
    if (c.player) args.push_back("--autoplay=intro");
    plat::App app(options(args), &Replay::game);
    ASSERT_EQ(app.start(), 0);
    Monkey monkey(app, c.seed * 7 + 1);
    monkey.tryAgain = c.tryAgain;
    monkey.pauseInRuns = c.pauses;
    if (c.changesInMenu)
      monkey.inMenu = [](plat::App& a, int pick) {
        GlobalState& g = a.state();
        // Each mode in another language, environment and runner, bought
        // just now: nothing of it saved.
        g.Language = (pick + 1) % 6;
        LocScript(a.game());
        g.GoatBucks = 5000 - 150 * pick;
        g.EnvUnlock_PixelCity = g.EnvUnlock_Sketchy = g.SkinUnlock_WDD = g.SkinUnlock_PixelBike = 1;
        g.EnvironmentSet = (pick + 1) % 3;
        g.GoatSkin = (pick + 2) % 3;
      };
    for (bool more = true; more;) {
      monkey.beforeFrame();
      more = app.frame();
      seen.push_back(ending(app));
    }
    ASSERT_EQ(app.finish(), 0);
    EXPECT_EQ(monkey.modesPlayed.size(), 3u);
  }
  if (c.pauses) {
    EXPECT_NE(std::find_if(seen.begin(), seen.end(),
                           [](const std::string& e) { return e.find("\nPaused=1\n") != std::string::npos; }),
              seen.end())
        << "the session paused";
  }

  for (const char* run : {"Blitz", "Classic", "Versus"}) {
    SCOPED_TRACE(run);
    const fs::path file = live / plat::lastRunFile(run);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const long from = runStartFrame(text.str());
    ASSERT_GT(from, 0) << text.str().substr(0, 400);
    // Elsewhere: another data folder, with other saves in it.
    const fs::path other = dir_ / (std::string("other-") + run);
    fs::create_directories(other);
    std::ofstream(other / "Settings.ini") << "1 1 1 1 2 2 1 1 1 1 2";
    std::ofstream(other / "Score.ini") << "9999 50 40 30 20 10 5 1";
    fs::copy_file(file, other / "run.script");
    plat::App app(options({"--headless", "--data-dir", other.string(), "--script", (other / "run.script").string()}),
                  &Replay::game);
    ASSERT_EQ(app.start(), 0);
    long k = 0;
    for (bool more = true; more;) {
      more = app.frame();
      ++k;
      const size_t at = static_cast<size_t>(from + k - 2);
      ASSERT_LT(at, seen.size());
      ASSERT_EQ(ending(app), seen[at]) << "the replay parts from the run at its frame " << k;
    }
    EXPECT_GT(k, 30) << "the run's script plays the run's frames";
    // The replay library, as the services verify a posted run, ends it the
    // same; it plays the whole game, so not a Classic run of this fixture's
    // game, whose built-in player leaves Classic alone.
    if (std::string(run) == "Classic" && text.str().find("autoplay off") == std::string::npos) {
      EXPECT_EQ(app.finish(), 0);
      continue;
    }
    const replay::Outcome o = replay::play(text.str());
    const std::string end = ending(app);
    EXPECT_EQ(o.frames, k);
    EXPECT_NE(end.find("\nScore=" + plat::formatNumber(o.score) + "\n"), std::string::npos) << o.score;
    EXPECT_NE(end.find("\nPause=" + plat::formatNumber(o.pause) + "\n"), std::string::npos) << o.pause;
    EXPECT_NE(end.find(std::string("\nPaused=") + (o.paused ? "1" : "0") + "\n"), std::string::npos);
    EXPECT_EQ(o.mode, run);
    EXPECT_NE(o.status, replay::Outcome::Status::Invalid) << o.error;
    EXPECT_EQ(app.finish(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, RunReplays,
    ::testing::Values(RunCase{"FreshAndroid", "android", 21, "", "", false, false, true},
                      RunCase{"SavedChoicesDesktop", "desktop", 5, "2 0 0 1 1 1 1 1 1 1", "800 0 12 9 3 7 5 2",
                              false, false, false},
                      RunCase{"TryAgain", "android", 8, "", "", true, false, false},
                      RunCase{"ChangedInTheMenu", "desktop", 13, "0 0 0 1", "", true, true, true},
                      RunCase{"NoPlayer", "desktop", 17, "0 0 0 1 2 1 1 1 1 1", "300", true, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
