// The end-of-run panels with keys and pads: the presses mashed as the last
// life goes do nothing there, the first focus is the way on (try again),
// and Escape or Back take the way back instead of pausing a finished run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/App.h"

namespace fs = std::filesystem;

namespace {

constexpr SDL_JoystickID kPad = 40;  // the first pad to arrive: PAD1

void pushKey(SDL_Keycode k, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = k;
  SDL_PushEvent(&e);
}

void pushPad(SDL_GameControllerButton b, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = kPad;
  e.cbutton.button = static_cast<Uint8>(b);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

// A key or a pad button, pressed and let go in one frame.
struct Button {
  bool pad = false;
  SDL_Keycode key = 0;
  SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_A;
};
constexpr Button keyOf(SDL_Keycode k) { return {false, k, SDL_CONTROLLER_BUTTON_A}; }
constexpr Button padOf(SDL_GameControllerButton b) { return {true, 0, b}; }

struct Mode {
  const char* scene;
  const char* mainAction;  // the panel's way on
};
constexpr Mode kBlitz{"rm_RevolutionMode_v2", "RevModePlayAgain"};
constexpr Mode kVersus{"rm_HeadButt", "RevModePlayAgain"};
constexpr Mode kClassic{"rm_GameSpace", "PlayButton"};

class EndPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("velmora-panel-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override {
    app_.reset();  // the game and the saves it still writes go before their folder
    fs::remove_all(dir_);
  }

  // Plays `run` to its end panel and stops on the frame it came up in:
  // Blitz with the built-in player into its four-goat stage and on without
  // a hand, Versus with the bottom side played, Classic with no player.
  plat::App& playToPanel(const Mode& run) {
    std::vector<std::string> args = {"--headless",
                                     "--seed",
                                     "5",
                                     "--scene",
                                     run.scene,
                                     "--data-dir",
                                     (dir_ / std::to_string(++runs_)).string()};
    if (run.scene == kBlitz.scene) args.push_back("--autoplay");
    if (run.scene == kVersus.scene) args.push_back("--autoplay=bottom");
    auto parsed = plat::parseCommandLine(args);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    app_ = std::make_unique<plat::App>(parsed.options);
    EXPECT_EQ(app_->start(), 0);
    if (run.scene == kBlitz.scene) {
      for (int i = 0; i < 30000 && app_->state().Stage != 3; ++i) app_->frame();
      app_->game().setTapHands([](double, double, int, int) {});
    }
    for (int i = 0; i < 30000 && !panelUp(run); ++i) app_->frame();
    EXPECT_TRUE(panelUp(run)) << run.scene << ": no end panel";
    instance_ = app_->game().sceneInstance();
    return *app_;
  }
  bool panelUp(const Mode& run) const {
    for (const eng::Entity* e : app_->game().scene().allEntities())
      if (e->alive() && std::string(e->typeName()) == run.mainAction) return true;
    return false;
  }
  void press(const Button& b) {
    b.pad ? pushPad(b.button, true) : pushKey(b.key, true);
    app_->frame();
    b.pad ? pushPad(b.button, false) : pushKey(b.key, false);
    app_->frame();
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) app_->frame();
  }
  std::string focus() const {
    const eng::Entity* e = app_->keys().focused(app_->game());
    return e ? e->typeName() : "";
  }
  // Still the same run's panel: not left, not restarted.
  bool stillOnThePanel(const Mode& run) const {
    return app_->game().sceneName() == run.scene && app_->game().sceneInstance() == instance_ && panelUp(run);
  }

  fs::path dir_;
  int runs_ = 0;
  std::unique_ptr<plat::App> app_;
  long instance_ = 0;
};

// The jump button mashed through the panel's first half second does
// nothing at all; then the first press shows the focus on try again, and the
// next one takes it.
TEST_F(EndPanel, PressesInItsFirstHalfSecondDoNothingAndTheFocusStartsOnTryAgain) {
  struct Case {
    const char* what;
    Mode run;
    Button mashed, select;
  };
  const Case cases[] = {
      {"Blitz, pad A", kBlitz, padOf(SDL_CONTROLLER_BUTTON_A), padOf(SDL_CONTROLLER_BUTTON_A)},
      {"Blitz, the bottom-left key", kBlitz, keyOf(SDLK_a), keyOf(SDLK_RETURN)},
      {"Classic, pad A", kClassic, padOf(SDL_CONTROLLER_BUTTON_A), padOf(SDL_CONTROLLER_BUTTON_A)},
      {"Classic, space", kClassic, keyOf(SDLK_SPACE), keyOf(SDLK_RETURN)},
      {"Versus, pad A", kVersus, padOf(SDL_CONTROLLER_BUTTON_A), padOf(SDL_CONTROLLER_BUTTON_A)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    playToPanel(c.run);
    // 14 presses over the next 28 frames, as fast as a thumb goes.
    for (int i = 0; i < 14; ++i) press(c.mashed);
    EXPECT_TRUE(stillOnThePanel(c.run));
    EXPECT_EQ(focus(), "") << "a press in the first half second showed the focus";
    steps(4);
    press(c.select);
    EXPECT_EQ(focus(), c.run.mainAction);
    EXPECT_TRUE(stillOnThePanel(c.run));
    press(c.select);
    steps(3);
    EXPECT_EQ(app_->game().sceneName(), c.run.scene);
    EXPECT_NE(app_->game().sceneInstance(), instance_) << "try again did not start a new run";
  }
}

// Escape, Back and pad B take the panel's way back; P and pad Start leave it
// as it is, with no pause over a finished run.
TEST_F(EndPanel, EscapeAndBackTakeTheWayBackAndNothingPausesIt) {
  struct Case {
    const char* what;
    Mode run;
    Button button;
    bool leaves;
  };
  const Case cases[] = {
      {"Blitz, Escape", kBlitz, keyOf(SDLK_ESCAPE), true},
      {"Versus, Back", kVersus, keyOf(SDLK_AC_BACK), true},
      {"Versus, Escape", kVersus, keyOf(SDLK_ESCAPE), true},
      {"Classic, Escape", kClassic, keyOf(SDLK_ESCAPE), true},
      {"Classic, pad B", kClassic, padOf(SDL_CONTROLLER_BUTTON_B), true},
      {"Versus, P", kVersus, keyOf(SDLK_p), false},
      {"Blitz, pad Start", kBlitz, padOf(SDL_CONTROLLER_BUTTON_START), false},
      {"Classic, P", kClassic, keyOf(SDLK_p), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::App& app = playToPanel(c.run);
    steps(40);
    press(c.button);
    EXPECT_FALSE(app.paused());
    steps(30);
    EXPECT_FALSE(app.paused());
    if (c.leaves)
      EXPECT_EQ(app.game().sceneName(), "rm_MainMenu_Rev");
    else
      EXPECT_TRUE(stillOnThePanel(c.run));
  }
}

}  // namespace
