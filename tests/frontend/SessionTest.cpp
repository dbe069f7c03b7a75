// A whole session as a player plays it, from a first start on a fresh
// device: the title sign and the sign-in question, a Blitz run played by the
// built-in player up to its summary, a Classic game left alone until it ends,
// a Versus match, and back to the menu after each.
#include <cmath>
#include <functional>
#include <string>

#include "FrontWorld.h"
#include "classic/PauseMenu.h"
#include "frontend/MenuButtons.h"
#include "frontend/ModePicker.h"
#include "frontend/SignInPrompt.h"
#include "frontend/TitleSplash.h"
#include "play/BackToMainMenu.h"
#include "play/RevPauseMenu.h"
#include "versus/TransitionFadeHeadButt.h"

using namespace frontend;
using frontend_test::FrontWorld;

namespace {

// Generous limits, in frames at 60 per second.
constexpr int kScreenFrames = 120;  // a board drops, a button wakes up
constexpr int kBlitzRunFrames = 60 * 60 * 4;
constexpr int kClassicGameFrames = 60 * 60;
constexpr int kVersusMatchFrames = 60 * 60 * 4;
constexpr double kStage3Points = 12;

class Session : public FrontWorld {
 public:
  Session() : FrontWorld(plat::OsKind::Android) {}

  // Steps until cond holds; records which wait ran out.
  bool waitFor(const std::function<bool()>& cond, int maxFrames, const std::string& what) {
    const bool ok = stepUntil(cond, maxFrames);
    EXPECT_TRUE(ok) << "still waiting for " << what << " after " << maxFrames << " frames in "
                    << game->sceneName();
    return ok;
  }
  bool inScene(const std::string& scene) {
    return waitFor([&] { return game->sceneName() == scene; }, kScreenFrames, scene);
  }

  // A finger on the middle of the control's collision box, lifted two frames
  // later at the same spot of the screen, whatever the press led to.
  template <class T>
  bool tapControl() {
    T* e = first<T>();
    EXPECT_NE(e, nullptr) << T::TypeName << " is not on the screen";
    if (!e || !e->box()) return false;
    const eng::Box b = *e->box();
    double sx = 0, sy = 0;
    game->scene().sceneToScreen((b.left + b.right) / 2, (b.top + b.bottom) / 2, sx, sy);
    press(sx, sy);
    step(2);
    release(sx, sy);
    step();
    return true;
  }

  // Play, then the mode's sign once the board has come down.
  template <class Sign>
  bool pickMode(const std::string& scene) {
    if (!waitFor([&] { return gs.UICanClick == 0 && first<PlayButtonSelection_V2>(); }, kScreenFrames,
                 "a free main menu"))
      return false;
    step(kSettleFrames);  // the menu's buttons wake up a moment after it opens
    if (!tapControl<PlayButtonSelection_V2>()) return false;
    if (!waitFor([&] { return first<ThreeSignMenu>() && first<ThreeSignMenu>()->y == DropBoard::kRestY; },
                 kScreenFrames, "the mode picker at rest"))
      return false;
    step(2);  // the signs follow the board a frame behind
    return tapControl<Sign>() && inScene(scene);
  }

  // The back button of an end panel, once it takes presses.
  bool backToMenu() {
    if (!waitFor([&] { return first<BackToMainMenu>() && first<BackToMainMenu>()->CanClick == 1; },
                 kScreenFrames, "the back-to-menu button"))
      return false;
    return tapControl<BackToMainMenu>() && inScene("rm_MainMenu_Rev");
  }
};

}  // namespace

TEST(Session, FirstStartThroughEveryMode) {
  Session w;
  ASSERT_TRUE(w.storage.files.empty()) << "a fresh device";
  w.enter("rm_BootUp");

  // The title sign, then "not now" to the sign-in question.
  ASSERT_TRUE(w.waitFor([&] { return w.first<ZandrelSign>() && w.first<ZandrelSign>()->CanPress == 1; },
                        kScreenFrames, "the title sign at rest"));
  ASSERT_TRUE(w.tapControl<ZandrelSign>());
  ASSERT_TRUE(w.waitFor(
      [&] {
        return w.first<GoogleSignInPopup>() && w.first<GoogleSignInPopup>()->y == GoogleSignInPopup::kRestY;
      },
      kScreenFrames, "the sign-in question at rest"));
  w.step();  // its buttons ride on it a frame behind
  ASSERT_TRUE(w.tapControl<GoogleDeny>());
  ASSERT_TRUE(w.waitFor([&] { return !w.first<GoogleSignInPopup>(); }, kScreenFrames, "the question to go"));
  EXPECT_EQ(w.services.signInStarts, 0);
  EXPECT_EQ(w.settings()[15], 1) << "the decline is remembered";

  // Blitz: the built-in player clears stages 1 and 2, where nothing counts;
  // stage 3 starts from 0, so it plays on there for a dozen points and then
  // lets the goats run out of lives.
  w.game->enableAutoplay("intro");
  ASSERT_TRUE(w.pickMode<KestrunsRev>("rm_RevolutionMode_v2"));
  ASSERT_TRUE(w.waitFor([&] { return w.gs.Stage == 3 && w.gs.Pause == 0; }, kBlitzRunFrames, "stage 3"));
  EXPECT_EQ(w.settings()[3], 1) << "the intro is done and saved";
  w.game->enableAutoplay("");
  ASSERT_TRUE(w.waitFor([&] { return w.gs.Score >= kStage3Points; }, kBlitzRunFrames, "stage-3 points"));
  w.game->enableAutoplay("intro");
  ASSERT_TRUE(
      w.waitFor([&] { return w.first<RevPauseMenu>() != nullptr; }, kBlitzRunFrames, "the run summary"));
  EXPECT_EQ(w.gs.Stage, 3);
  EXPECT_LE(w.gs.Lives, 0);
  const double runScore = w.gs.Score;
  ASSERT_GT(runScore, 9);
  ASSERT_LE(runScore, 30) << "a score the multiplier of 1.1 applies to";
  EXPECT_EQ(w.gs.GoatBucks, std::floor(runScore * 1.1)) << "the award for " << runScore;
  EXPECT_EQ(w.scores()[0], w.gs.GoatBucks) << "the award is saved";
  EXPECT_EQ(w.settings()[3], 1);
  EXPECT_EQ(w.gs.HighScoreBlitz1, runScore) << "the first run's score tops the Blitz board";
  EXPECT_EQ(w.scores()[2], runScore);
  const double bucks = w.gs.GoatBucks;
  ASSERT_TRUE(w.backToMenu());
  EXPECT_EQ(w.gs.GoatBucks, bucks) << "the menu reads back what the summary saved";
  EXPECT_EQ(w.gs.PlayIntro, 1);

  // Classic, with no finger on any window: the first hole ends the game.
  w.game->registry().setAutoplayer("rm_GameSpace", [](eng::Game&, const std::string&) {});
  ASSERT_TRUE(w.pickMode<KestrunsClassicButton>("rm_GameSpace"));
  ASSERT_TRUE(w.waitFor([&] { return w.first<classic::PauseMenu>() != nullptr; }, kClassicGameFrames,
                        "the Classic game-over panel"));
  EXPECT_EQ(w.gs.Pause, 1);
  ASSERT_TRUE(w.backToMenu());
  EXPECT_EQ(w.gs.GoatBucks, bucks) << "Classic awards nothing";

  // Versus: the built-in player takes the bottom row, so the top row loses.
  // The first match of the session opens with the rules.
  w.game->enableAutoplay("bottom");
  ASSERT_TRUE(w.pickMode<KestrunsHeadButt>("rm_HeadButt"));
  EXPECT_TRUE(w.first<TransitionFadeHeadButt>()) << "the rules on the first match";
  ASSERT_TRUE(w.waitFor([&] { return w.first<RevPauseMenu>() != nullptr; }, kVersusMatchFrames,
                        "the end of the match"));
  EXPECT_EQ(w.gs.PlayedHeadButtIntro, 1);
  EXPECT_LE(w.gs.P1Lives, 0) << "the top row, left alone, loses";
  EXPECT_GT(w.gs.P2Lives, 0);
  ASSERT_TRUE(w.backToMenu());
  EXPECT_EQ(w.gs.GoatBucks, bucks) << "Versus awards nothing";

  // The menu speaks the language of a fresh device.
  EXPECT_EQ(w.gs.Language, 0);
  w.step(FrontWorld::kSettleFrames);
  for (size_t line : {10, 12, 13, 14}) {  // Play, Options, Scores, Customize
    const std::string label = w.languageLine("ENG.ini", line);
    EXPECT_TRUE(w.drawn().hasText(label)) << "the menu shows \"" << label << "\"";
  }
  EXPECT_EQ(w.gs.PlayButtonLabel, w.languageLine("ENG.ini", 10));
  EXPECT_EQ(w.gs.PlayButtonLabel, "Play");
}
