// Whole games played without a finger. The built-in player decides when to
// jump, but its taps never reach the game: they are handed to the keyboard
// or to gamepads as SDL events (the quarter a tap lands in picks the key or
// button), and the end-of-run panel is left with the menu keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/App.h"
#include "versus/HeadButtGoat.h"

namespace fs = std::filesystem;

namespace {

enum class Hands { Keyboard, Pads };

// SDL events as a keyboard or a pad sends them.
void pushKey(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

void pushPad(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

// One press of a key or button, let go some frames later.
struct Press {
  bool isPad = false;
  SDL_Keycode key = 0;
  SDL_JoystickID pad = 0;
  SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_A;
  long upAt = 0;  // in calls of App::frame
  bool sentDown = false;
};

bool has(const eng::Scene& scene, const std::string& type) {
  for (const eng::Entity* e : scene.allEntities())
    if (e->alive() && type == e->typeName()) return true;
  return false;
}

class PlayedWithout : public ::testing::TestWithParam<Hands> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("velmora-keys-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(static_cast<int>(GetParam())));
    fs::remove_all(dir_);
  }
  void TearDown() override {
    app_.reset();  // the game and the saves it still writes go before their folder
    fs::remove_all(dir_);
  }

  // Starts `scene` with the built-in player whose taps become presses.
  plat::App& open(const std::string& scene, bool twoSides, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--seed", "5", "--autoplay", "--scene", scene,
                                     "--data-dir", (dir_ / scene).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    auto parsed = plat::parseCommandLine(args);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    app_ = std::make_unique<plat::App>(parsed.options);
    EXPECT_EQ(app_->start(), 0);
    app_->game().setTapHands([this, twoSides](double sx, double sy, int, int hold) {
      if (handsOff_) return;
      const bool top = sy < 360, left = sx < 640;
      Press p;
      p.upAt = calls_ + 1 + hold;
      if (GetParam() == Hands::Keyboard) {
        p.key = top ? (left ? SDLK_q : SDLK_o) : (left ? SDLK_a : SDLK_l);
      } else if (twoSides) {
        // The first pad plays the bottom, the second the top.
        p.isPad = true;
        p.pad = top ? 41 : 40;
        p.button = top ? (left ? SDL_CONTROLLER_BUTTON_X : SDL_CONTROLLER_BUTTON_Y)
                       : (left ? SDL_CONTROLLER_BUTTON_A : SDL_CONTROLLER_BUTTON_B);
      } else {
        p.isPad = true;
        p.pad = 40;
        p.button = top ? (left ? SDL_CONTROLLER_BUTTON_X : SDL_CONTROLLER_BUTTON_Y)
                       : (left ? SDL_CONTROLLER_BUTTON_A : SDL_CONTROLLER_BUTTON_B);
      }
      presses_.push_back(p);
      ++pressCount_;
    });
    if (twoSides && GetParam() == Hands::Pads) {
      // The second pad is seen first, and still plays the top: numbers follow arrival.
      pushPad(40, SDL_CONTROLLER_BUTTON_BACK, false);
    }
    return *app_;
  }

  // One display frame with the presses due sent before it.
  void frame() {
    for (auto& p : presses_) {
      if (!p.sentDown) {
        p.isPad ? pushPad(p.pad, p.button, true) : pushKey(p.key, true);
        p.sentDown = true;
      } else if (p.upAt <= calls_) {
        p.isPad ? pushPad(p.pad, p.button, false) : pushKey(p.key, false);
        p.upAt = -1;
      }
    }
    std::erase_if(presses_, [](const Press& p) { return p.upAt < 0; });
    ASSERT_TRUE(app_->frame());
    ++calls_;
  }

  template <class Until>
  bool playUntil(Until until, long limit) {
    for (long i = 0; i < limit && !until(); ++i) {
      frame();
      if (HasFatalFailure()) return false;
    }
    return until();
  }

  // The menu side: a keyboard Tabs to the way back and presses Enter; a pad presses B.
  void goBack(const char* backType) {
    handsOff_ = true;
    auto& game = app_->game();
    // The panel's buttons wake a moment after it opens, for fingers too.
    for (int i = 0; i < 30; ++i) frame();
    if (GetParam() == Hands::Keyboard) {
      for (int i = 0; i < 20; ++i) {
        const eng::Entity* f = app_->keys().focused(game);
        if (f && std::string(f->typeName()) == backType) break;
        pushKey(SDLK_TAB, true);
        pushKey(SDLK_TAB, false);
        frame();
      }
      const eng::Entity* f = app_->keys().focused(game);
      ASSERT_TRUE(f);
      EXPECT_EQ(std::string(f->typeName()), backType);
      pushKey(SDLK_RETURN, true);
      pushKey(SDLK_RETURN, false);
    } else {
      pushPad(40, SDL_CONTROLLER_BUTTON_B, true);
      pushPad(40, SDL_CONTROLLER_BUTTON_B, false);
    }
    EXPECT_TRUE(playUntil([&] { return game.sceneName() == "rm_MainMenu_Rev"; }, 600));
  }

  fs::path dir_;
  std::unique_ptr<plat::App> app_;
  std::vector<Press> presses_;
  long calls_ = 0;
  int pressCount_ = 0;
  bool handsOff_ = false;  // the player stops pressing, so the run comes to its end
};

TEST_P(PlayedWithout, AWholeBlitzRunToItsSummaryAndBackToTheMenu) {
  // Android: the quarters of stage 3 take the tap gesture, so a key must let go in time.
  plat::App& app = open("rm_RevolutionMode_v2", false, {"--os", "android"});
  ASSERT_TRUE(playUntil([&] { return app.state().Stage == 3; }, 30000))
      << "the keys did not carry the run into the four-lane stage";
  const int before = pressCount_;
  const double score = app.state().Score;
  ASSERT_TRUE(playUntil([&] { return app.state().Score >= score + 30; }, 30000)) << "stage 3 scored nothing";
  EXPECT_GE(pressCount_, before + 30);
  EXPECT_GT(app.state().Lives, 0) << "the quarters' keys did not keep the runners alive";
  // Then the player stops and the run ends.
  handsOff_ = true;
  ASSERT_TRUE(playUntil([&] { return has(app.game().scene(), "RevModePlayAgain"); }, 30000)) << "no end";
  goBack("BackToMainMenu");
}

TEST_P(PlayedWithout, AClassicGameToItsEndThenAReplay) {
  plat::App& app = open("rm_GameSpace", false);
  ASSERT_TRUE(playUntil([&] { return app.state().Score >= 30; }, 30000)) << "the keys scored nothing";
  EXPECT_EQ(app.state().Pause, 0);
  handsOff_ = true;
  ASSERT_TRUE(playUntil([&] { return app.state().Pause == 1; }, 30000)) << "the game did not end";
  // The panel's replay: a keyboard's space (Classic's own key), a pad's A on the focused button.
  for (int i = 0; i < 30; ++i) frame();
  if (GetParam() == Hands::Keyboard) {
    pushKey(SDLK_SPACE, true);
    pushKey(SDLK_SPACE, false);
  } else {
    for (int i = 0; i < 10 && !(app.keys().focused(app.game()) &&
                                std::string(app.keys().focused(app.game())->typeName()) == "PlayButton");
         ++i) {
      pushPad(40, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
      pushPad(40, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
      frame();
    }
    pushPad(40, SDL_CONTROLLER_BUTTON_A, true);
    pushPad(40, SDL_CONTROLLER_BUTTON_A, false);
  }
  EXPECT_TRUE(playUntil([&] { return app.state().Pause == 0 && app.state().Score == 0; }, 120));
}

TEST_P(PlayedWithout, AVersusMatchToItsEndWithBothSides) {
  plat::App& app = open("rm_HeadButt", true);
  // Every quarter's goat leaves its track at some point: both sides' keys (or pads) reach it.
  std::set<double> jumped;
  ASSERT_TRUE(playUntil(
      [&] {
        for (const HeadButtGoat* g : app.game().scene().all<HeadButtGoat>())
          if (g->IsJumping != HeadButtGoat::kOnTrack) jumped.insert(g->Quad);
        return has(app.game().scene(), "RevModePlayAgain");
      },
      60000))
      << "the match did not end";
  EXPECT_EQ(jumped, (std::set<double>{1, 2, 3, 4}));
  EXPECT_TRUE(app.state().P1Lives <= 0 || app.state().P2Lives <= 0);
  goBack("BackToMainMenu");
}

INSTANTIATE_TEST_SUITE_P(KeysAndPads, PlayedWithout, ::testing::Values(Hands::Keyboard, Hands::Pads),
                         [](const auto& info) { return info.param == Hands::Keyboard ? "Keyboard" : "Gamepad"; });

}  // namespace
