// The title splash and the one-time sign-in question of the start scene.
#include "FrontWorld.h"
#include "frontend/LanguageControls.h"
#include "frontend/MenuButtons.h"
#include "frontend/SignInPrompt.h"
#include "frontend/TitleSplash.h"

using namespace frontend;
using frontend_test::FrontWorld;

namespace {

// Boots and brings the sign to rest (a press while it drops does nothing).
void bootToRestingSign(FrontWorld& w) {
  // Five frames in, the sign is still on its way down, so this first press has to be ignored.
  w.enter("rm_BootUp");
  w.step(5);
  w.pressOn<ZandrelSign>();
  w.step();
  // Lifts the finger again; the press a test makes later is then a new one.
  w.release(0, 0);
  EXPECT_TRUE(w.first<ZandrelSign>()) << "a dropping sign ignores presses";
  EXPECT_FALSE(w.first<GoogleSignInPopup>());
  // An ASSERT here ends just this helper and not the calling test, which goes on and fails at its
  // own checks.
  ASSERT_TRUE(w.stepUntil([&] { return w.first<ZandrelSign>()->CanPress == 1; }, 40));
  EXPECT_EQ(w.first<ZandrelSign>()->y, ZandrelSign::kRestY);
}

}  // namespace

// An answer given under one set of conditions, followed by what it must leave behind.
// settingsSaved false means that the answer causes no write at all, and promptStays also decides
// whether the menu remains held.
struct PromptCase {
  const char* name;
  plat::OsKind os;
  bool alreadySignedIn;
  bool decline;
  int signInStarts;
  double googleSignin, googleSignInPass;
  bool settingsSaved;
  bool promptStays;
};

class SignInPrompt : public ::testing::TestWithParam<PromptCase> {};

// Boots with the sign-in state already set, taps the sign away, answers the question and compares
// the sign-in calls, the globals, the saved slots and the menu lock with the case.
TEST_P(SignInPrompt, AnswersTheQuestionOnce) {
  const PromptCase& c = GetParam();
  FrontWorld w(c.os);
  w.services.isSignedIn = c.alreadySignedIn;
  bootToRestingSign(w);
  w.click<ZandrelSign>();
  EXPECT_FALSE(w.first<ZandrelSign>());
  ASSERT_TRUE(w.first<GoogleSignInPopup>());
  w.settle();
  EXPECT_EQ(w.gs.UICanClick, 1) << "the menu stays held under the question";
  EXPECT_FALSE(w.first<ZandrelIntro>()) << "the backdrop fades as soon as the sign is gone";

  // Taken after the question has settled, so that writes made while starting do not count as the
  // answer's.
  const int writesBefore = w.storage.writes;
  if (c.decline)
    w.click<GoogleDeny>();
  else
    w.click<GoogleConfirm>();
  w.step();

  EXPECT_EQ(w.services.signInStarts, c.signInStarts);
  EXPECT_EQ(w.gs.GoogleSignin, c.googleSignin);
  EXPECT_EQ(w.gs.GoogleSignInPass, c.googleSignInPass);
  EXPECT_EQ(w.storage.writes > writesBefore, c.settingsSaved);
  // GoogleSignin goes to slot 14 and GoogleSignInPass to slot 15; a later start finds the answer
  // there.
  if (c.settingsSaved) {
    EXPECT_EQ(w.settings()[14], c.googleSignin);
    EXPECT_EQ(w.settings()[15], c.googleSignInPass);
  }
  EXPECT_EQ(w.first<GoogleSignInPopup>() != nullptr, c.promptStays);
  EXPECT_EQ(w.gs.UICanClick, c.promptStays ? 1 : 0) << "the menu is usable once the question is gone";
}

// GoogleSignin becomes 1 after a decline as well as after a confirm on Android, so
// GoogleSignInPass is what tells them apart. On desktop the confirm closes the question without
// starting a sign-in or saving. A player who is already signed in gets no reaction: the prompt
// stays and UICanClick remains 1.
INSTANTIATE_TEST_SUITE_P(
    FirstStart, SignInPrompt,
    ::testing::Values(
        PromptCase{"ConfirmOnAndroid", plat::OsKind::Android, false, false, 1, 1, 0, true, false},
        PromptCase{"ConfirmOnDesktop", plat::OsKind::Windows, false, false, 0, 0, 0, false, false},
        PromptCase{"ConfirmWhileSignedIn", plat::OsKind::Android, true, false, 0, 0, 0, false, true},
        PromptCase{"Decline", plat::OsKind::Android, false, true, 0, 1, 1, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

class SignInPromptLayout : public ::testing::TestWithParam<int> {};

// In every language the sign-in button and the note stay on the prompt,
// however long the question is before it is broken into lines.
TEST_P(SignInPromptLayout, ButtonAndNoteStayOnThePrompt) {
  FrontWorld w;
  // Slots 14 and 15 are 0 here, unlike in the tests that skip the question, so the prompt comes up
  // in the chosen language.
  w.storage.files["Settings.ini"] = std::to_string(GetParam()) + " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
  bootToRestingSign(w);
  w.click<ZandrelSign>();
  w.settle();
  const GoogleSignInPopup* prompt = w.need<GoogleSignInPopup>();
  const GoogleConfirm* confirm = w.need<GoogleConfirm>();
  // The boxes are dereferenced just below, so a missing one has to end the test here.
  ASSERT_TRUE(prompt && confirm && prompt->box() && confirm->box());
  const eng::Box panel = *prompt->box();
  const eng::Box button = *confirm->box();
  // The question starts 65 in from the panel's left edge; the button has to keep 5 more, 70 in
  // all.
  EXPECT_GE(button.left, panel.left + 65 + 5) << "right of where the question starts";
  EXPECT_LE(button.right, panel.right);
  EXPECT_GE(button.top, panel.top);

  // A note too long for one line is centred as it wraps, not pushed left.
  const auto note = w.drawn().texts(w.gs.SignInLater);
  // back() on an empty list is undefined, hence the ASSERT. The last match is the one checked.
  ASSERT_FALSE(note.empty());
  EXPECT_GE(note.back()->x, panel.left + 16) << "clear of the prompt's left rim";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SignInPromptLayout, ::testing::Range(0, 6));

TEST(TitleSplash, AnsweredBeforeGoesStraightToTheMenu) {
  FrontWorld w;
  // Both answer slots are 1, so tapping the sign leads to no question.
  w.storage.files["Settings.ini"] = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 0 0 0 0 0";
  bootToRestingSign(w);
  // The finger stays down on purpose: the menu has to be free from the press on, before the lift.
  w.pressOn<ZandrelSign>();
  w.step();
  EXPECT_FALSE(w.first<GoogleSignInPopup>());
  EXPECT_EQ(w.gs.UICanClick, 0);
  w.release(0, 0);
  w.step(20);
  w.click<ScoresButton>();
  EXPECT_EQ(w.game->sceneName(), "rm_Scores");
}

TEST(TitleSplash, NoSplashAfterBackToTheMenu) {
  FrontWorld w;
  w.enter("rm_BootUp");
  // The start scene has already put up its own backdrop and sign. With the flag set, a second
  // backdrop has to remove itself within a frame and bring no second sign.
  w.gs.Zandrelplayed = 1;
  w.game->scene().spawn<ZandrelIntro>(0, 0, "ZandrelSplashBase");
  w.step();
  EXPECT_EQ(w.game->scene().count<ZandrelIntro>(), 1) << "only the start scene's own backdrop";
  EXPECT_EQ(w.game->scene().count<ZandrelSign>(), 1);
}

TEST(LanguageButton, ReadyAMomentAfterTheMenuIsFree) {
  FrontWorld w;
  w.enter("rm_BootUp");
  w.game->gotoScene("rm_MainMenu_Rev");
  // Six frames are too few for the button and the ten further down are enough, so it wakes
  // somewhere between frame 6 and 16.
  w.step(6);
  w.click<LanguageButton>();
  EXPECT_EQ(w.game->sceneName(), "rm_MainMenu_Rev") << "not ready yet";
  EXPECT_EQ(w.gs.UICanClick, 0) << "a press before readiness takes no lock";
  w.step(10);
  w.click<LanguageButton>();
  EXPECT_EQ(w.game->sceneName(), "rm_Loc");
}

TEST(LanguageButton, HeldUnderTheSplashEvenWhenReady) {
  FrontWorld w;
  w.enter("rm_BootUp");
  w.step(70);
  // The button itself is ready by now, so the refused click comes from the splash holding the menu
  // and not from the button's own delay.
  EXPECT_EQ(w.need<LanguageButton>()->CanPress, 1);
  w.click<LanguageButton>();
  EXPECT_EQ(w.game->sceneName(), "rm_BootUp");
}

TEST(TitleSplash, TapsBesideTheSignHoldTheMenu) {
  FrontWorld w;
  bootToRestingSign(w);
  // A full tap, press and lift, well away from the sign. A lift that freed the menu would show in
  // UICanClick.
  w.tap(20, 700);
  w.step(5);
  EXPECT_TRUE(w.first<ZandrelSign>());
  EXPECT_EQ(w.gs.UICanClick, 1);
  // The lift of the press that opened the question frees nothing either.
  w.click<ZandrelSign>();
  w.step(5);
  ASSERT_TRUE(w.first<GoogleSignInPopup>());
  EXPECT_EQ(w.gs.UICanClick, 1);
}
