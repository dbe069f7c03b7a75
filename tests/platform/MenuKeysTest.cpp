// The menus with keys and pads: a visible focus moves between the controls
// of a screen, Enter taps the focused one as a finger would, Escape or pad B
// tap the way back; Classic's own space key and a run's Escape are left as
// they are. Pads are numbered as they arrive, and a freed number is reused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "frontend/MenuButtons.h"
#include "platform/App.h"

namespace fs = std::filesystem;

namespace {

void tapKey(SDL_Keycode k) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  SDL_PushEvent(&e);
}

class MenuKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("velmora-menukeys-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override {
    app_.reset();  // the game and the saves it still writes go before their folder
    fs::remove_all(dir_);
  }

  plat::App& open(const std::string& scene) {
    auto parsed = plat::parseCommandLine({"--headless", "--seed", "3", "--scene", scene, "--data-dir", dir_.string()});
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    app_ = std::make_unique<plat::App>(parsed.options);
    EXPECT_EQ(app_->start(), 0);
    steps(90);  // the boards come down and the buttons wake up
    return *app_;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) app_->frame();
  }
  std::string focus() {
    const eng::Entity* e = app_->keys().focused(app_->game());
    return e ? e->typeName() : "";
  }
  std::string afterKey(SDL_Keycode k, int frames = 2) {
    tapKey(k);
    steps(frames);
    return focus();
  }

  fs::path dir_;
  std::unique_ptr<plat::App> app_;
};

TEST_F(MenuKeys, ArrowsAndTabMoveAFocusThatIsDrawnAndEnterTapsIt) {
  plat::App& app = open("rm_MainMenu_Rev");
  EXPECT_EQ(focus(), "") << "no focus until a key asks for one";
  // Play and the flag share the top row; Customize and Options the next.
  const std::vector<std::pair<SDL_Keycode, std::string>> moves = {
      {SDLK_DOWN, "PlayButtonSelection_V2"}, {SDLK_RIGHT, "LanguageButton"}, {SDLK_DOWN, "OptionsButton"},
      {SDLK_LEFT, "CustomizeButton"},         {SDLK_UP, "PlayButtonSelection_V2"}, {SDLK_TAB, "LanguageButton"},
      {SDLK_TAB, "CustomizeButton"},          {SDLK_RIGHT, "OptionsButton"}};
  for (const auto& [key, expected] : moves) EXPECT_EQ(afterKey(key), expected) << SDL_GetKeyName(key);

  // The ring is drawn around the focused control, on the screen.
  eng::DrawList overlay;
  app.keys().drawFocus(app.game(), overlay);
  const eng::Box box = *app.keys().focused(app.game())->box();
  ASSERT_FALSE(overlay.cmds().empty());
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const auto& c : overlay.cmds()) {
    EXPECT_TRUE(c.screenSpace);
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y);
  }
  EXPECT_EQ(overlay.sprites("spr_FocusRingCorner").size(), 4u);
  EXPECT_LT(left, box.left);  // the main menu's camera is the screen
  EXPECT_GT(right, box.right);
  EXPECT_LT(top, box.top);
  EXPECT_GT(bottom, box.bottom);

  tapKey(SDLK_RETURN);
  steps(60);
  EXPECT_EQ(app.game().sceneName(), "rm_Options");
  EXPECT_EQ(focus(), "") << "a new screen starts without a focus";
}

TEST_F(MenuKeys, EscapeGoesBackButSpaceStaysTheBackButtonsOwnKey) {
  plat::App& app = open("rm_Options");
  tapKey(SDLK_ESCAPE);
  steps(30);
  EXPECT_EQ(app.game().sceneName(), "rm_MainMenu_Rev");

  // A phone's Back key goes back as Escape does.
  plat::App& phone = open("rm_Options");
  tapKey(SDLK_AC_BACK);
  steps(30);
  EXPECT_EQ(phone.game().sceneName(), "rm_MainMenu_Rev");

  plat::App& again = open("rm_Options");
  afterKey(SDLK_TAB);
  ASSERT_NE(focus(), "");
  tapKey(SDLK_SPACE);  // on this screen space is the back button's: to the older title
  steps(30);
  EXPECT_EQ(again.game().sceneName(), "rm_MainMenu");
}

TEST_F(MenuKeys, EscapeInARunIsLeftToTheRun) {
  plat::App& app = open("rm_RevolutionMode_v2");
  tapKey(SDLK_ESCAPE);
  steps(60);
  EXPECT_EQ(app.game().sceneName(), "rm_RevolutionMode_v2");
}

TEST(PadNumbers, FollowArrivalAndAFreedNumberIsReused) {
  plat::EventInput input;
  auto button = [&](SDL_JoystickID which, Uint8 b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = which;
    e.cbutton.button = b;
    EXPECT_TRUE(input.handle(e));
  };
  auto axis = [&](SDL_JoystickID which, Uint8 a, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = which;
    e.caxis.axis = a;
    e.caxis.value = value;
    input.handle(e);
  };
  button(12, SDL_CONTROLLER_BUTTON_A, true);
  button(30, SDL_CONTROLLER_BUTTON_Y, true);
  button(12, SDL_CONTROLLER_BUTTON_A, false);
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 12;
  input.handle(removed);
  button(44, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);  // plugged in later: takes the free number
  // The stick is a d-pad: past half way presses, near the middle lets go, and no chatter between.
  axis(30, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  axis(30, SDL_CONTROLLER_AXIS_LEFTX, -12000);
  axis(30, SDL_CONTROLLER_AXIS_LEFTX, 0);
  axis(30, SDL_CONTROLLER_AXIS_LEFTY, 32767);
  const eng::FrameInput got = input.take();
  EXPECT_EQ(got.keys, (std::vector<std::string>{"PAD1_A", "PAD2_Y", "PAD1_LB", "PAD2_LEFT", "PAD2_DOWN"}));
  EXPECT_EQ(got.keysUp, (std::vector<std::string>{"PAD1_A", "PAD2_LEFT"}));
}

}  // namespace

namespace {

// A pad plugged in while the game runs (SDL's virtual controller stands in
// for the device) works at once: its d-pad moves the focus and A taps.
TEST_F(MenuKeys, APadPluggedInWhileTheGameRunsWorksAtOnce) {
  plat::App& app = open("rm_MainMenu_Rev");
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* device = SDL_JoystickOpen(index);
  ASSERT_NE(device, nullptr) << SDL_GetError();
  steps(2);
  auto press = [&](SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(device, b, SDL_PRESSED);
    steps(2);
    SDL_JoystickSetVirtualButton(device, b, SDL_RELEASED);
    steps(2);
  };
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(focus(), "PlayButtonSelection_V2");
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(focus(), "CustomizeButton");
  press(SDL_CONTROLLER_BUTTON_A);
  steps(60);
  EXPECT_EQ(app.game().sceneName(), "rm_Customize");
  SDL_JoystickClose(device);
  SDL_JoystickDetachVirtual(index);
}

}  // namespace

namespace {

// A key held while the run gives way to the menu is a finger still resting
// there: letting go lifts it in the menu, as a finger would be lifted.
TEST_F(MenuKeys, AKeyHeldAcrossAChangeOfSceneIsLiftedWhenLetGo) {
  plat::App& app = open("rm_RevolutionMode_v2");
  const auto held = [&app] { return app.game().fingers().count(plat::KeyMapper::kKeyFinger) > 0; };
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_q;
  SDL_PushEvent(&e);
  SDL_Event padDown{};
  padDown.type = SDL_CONTROLLERBUTTONDOWN;
  padDown.cbutton.which = 3;
  padDown.cbutton.button = SDL_CONTROLLER_BUTTON_Y;  // the top-right quarter
  SDL_PushEvent(&padDown);
  steps(2);
  ASSERT_TRUE(held());
  ASSERT_TRUE(app.game().fingers().count(plat::KeyMapper::kKeyFinger + 1));
  app.game().gotoScene("rm_MainMenu_Rev");
  steps(3);
  ASSERT_EQ(app.game().sceneName(), "rm_MainMenu_Rev");
  e.type = SDL_KEYUP;
  SDL_PushEvent(&e);
  SDL_Event padUp = padDown;
  padUp.type = SDL_CONTROLLERBUTTONUP;
  SDL_PushEvent(&padUp);
  steps(1);
  EXPECT_FALSE(held());
  EXPECT_FALSE(app.game().fingers().count(plat::KeyMapper::kKeyFinger + 1));
}

}  // namespace

namespace {

// With a popup up, Escape taps its "no" before the way back beneath it.
TEST_F(MenuKeys, EscapeAnswersAPopupBeforeLeavingTheScreen) {
  plat::App& app = open("rm_Customize");
  auto tabTo = [&](const std::string& type) {
    for (int i = 0; i < 30 && focus() != type; ++i) afterKey(SDLK_TAB);
    return focus() == type;
  };
  auto popupUp = [&] {
    for (const eng::Entity* e : app.game().scene().allEntities())
      if (e->alive() && std::string(e->typeName()) == "PopUpDeny") return true;
    return false;
  };
  ASSERT_TRUE(tabTo("RunnersButton"));
  tapKey(SDLK_RETURN);
  steps(90);
  ASSERT_TRUE(tabTo("Runner_WDD")) << "the runners' cards are up";
  tapKey(SDLK_RETURN);
  steps(90);
  ASSERT_TRUE(popupUp()) << "the card asks to buy";
  tapKey(SDLK_ESCAPE);
  steps(90);
  EXPECT_FALSE(popupUp()) << "Escape said no";
  EXPECT_EQ(app.game().sceneName(), "rm_Customize") << "and stayed on the screen";
  tapKey(SDLK_ESCAPE);
  steps(60);
  EXPECT_EQ(app.game().sceneName(), "rm_MainMenu_Rev");
}

}  // namespace

namespace {

void tapPad(SDL_GameControllerButton b) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.which = 7;
  e.cbutton.button = static_cast<Uint8>(b);
  SDL_PushEvent(&e);
  e.type = SDL_CONTROLLERBUTTONUP;
  SDL_PushEvent(&e);
}

// The game as it starts, on its splash (a fresh data folder asks the sign-in question).
class Splash : public MenuKeys {
 protected:
  plat::App& boot(const fs::path& data, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--seed", "3", "--data-dir", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    auto parsed = plat::parseCommandLine(args);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    app_ = std::make_unique<plat::App>(parsed.options);
    EXPECT_EQ(app_->start(), 0);
    steps(90);  // the title sign has come down
    return *app_;
  }
  bool up(const std::string& type) {
    for (const eng::Entity* e : app_->game().scene().allEntities())
      if (e->alive() && type == e->typeName()) return true;
    return false;
  }
  // The controls Tab goes round, `n` presses of it.
  std::set<std::string> tabRound(int n) {
    std::set<std::string> seen;
    for (int i = 0; i < n; ++i) seen.insert(afterKey(SDLK_TAB));
    return seen;
  }
};

// Keys reach only what a finger could: on the splash the first Enter (or
// pad A) taps the title sign, not the hidden menu beneath; with the sign-in
// question up, only its two buttons.
TEST_F(Splash, KeysReachOnlyTheTitleSignAndThenTheQuestion) {
  for (bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "pad" : "keyboard");
    boot(dir_ / (pad ? "pad" : "keys"));
    EXPECT_EQ(tabRound(3), (std::set<std::string>{"ZandrelSign"}));
    boot(dir_ / (pad ? "pad2" : "keys2"));
    pad ? tapPad(SDL_CONTROLLER_BUTTON_A) : tapKey(SDLK_RETURN);
    steps(60);
    ASSERT_TRUE(up("GoogleSignInPopup")) << "the first press did not tap the title sign";
    EXPECT_EQ(tabRound(6), (std::set<std::string>{"GoogleConfirm", "GoogleDeny"}));
  }
}

// Under the shop's purchase popup the card that opened it and the way back
// lie under the veil: keys go to the popup's buttons only.
TEST_F(MenuKeys, UnderThePurchasePopupKeysReachOnlyItsButtons) {
  plat::App& app = open("rm_Customize");
  auto tabTo = [&](const std::string& type) {
    for (int i = 0; i < 30 && focus() != type; ++i) afterKey(SDLK_TAB);
    return focus() == type;
  };
  ASSERT_TRUE(tabTo("RunnersButton"));
  tapKey(SDLK_RETURN);
  steps(90);
  ASSERT_TRUE(tabTo("Runner_WDD"));
  tapKey(SDLK_RETURN);
  steps(90);
  EXPECT_EQ(focus(), "") << "the focus stayed on the card under the veil";
  const std::set<std::string> popup = {"PopUpConfirm", "PopUpDeny"};
  EXPECT_TRUE(popup.count(afterKey(SDLK_DOWN))) << focus();
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(popup.count(afterKey(SDLK_TAB))) << focus();
  EXPECT_EQ(app.game().sceneName(), "rm_Customize");
}

// Back cancels the sign-in question: it closes, nothing is saved, the menu
// is free, and the question comes again at the next start.
TEST_F(Splash, BackOnTheSignInQuestionCancelsItUnanswered) {
  struct Case {
    const char* what;
    bool pad;
    SDL_Keycode key;
  };
  const Case cases[] = {{"Back", false, SDLK_AC_BACK}, {"Escape", false, SDLK_ESCAPE}, {"pad B", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path data = dir_ / c.what;
    plat::App& app = boot(data, {"--os", "android"});
    app.game().tapScreen(640, 560);  // a finger on the title sign
    steps(60);
    ASSERT_TRUE(up("GoogleSignInPopup"));
    c.pad ? tapPad(SDL_CONTROLLER_BUTTON_B) : tapKey(c.key);
    steps(30);
    EXPECT_FALSE(up("GoogleSignInPopup"));
    EXPECT_EQ(app.state().GoogleSignin, 0);
    EXPECT_EQ(app.state().GoogleSignInPass, 0);
    EXPECT_EQ(afterKey(SDLK_TAB), "PlayButtonSelection_V2") << "the menu is not free";
    tapKey(SDLK_RETURN);
    steps(60);
    EXPECT_TRUE(up("KestrunsRev")) << "the menu took no press: Play shows no modes";

    boot(data, {"--os", "android"}).game().tapScreen(640, 560);
    steps(60);
    EXPECT_TRUE(up("GoogleSignInPopup")) << "the question did not come again";
  }
}

}  // namespace
