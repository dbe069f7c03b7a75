// The click lock: one press acts on one guarded control, popups are modal,
// early lifts and the finger that left a screen free nothing too soon.
#include "FrontWorld.h"
#include "frontend/ClickControler.h"
#include "frontend/ConfirmPopup.h"
#include "frontend/CustomizeTabs.h"
#include "frontend/ItemCards.h"
#include "frontend/MenuButtons.h"

using namespace frontend;
using frontend_test::FrontWorld;

TEST(ClickLock, OnePressActsOnOneGuardedControlOnly) {
  FrontWorld w;
  w.startIn("rm_MainMenu_Rev");
  // A Scores sign lying over the Customize sign.
  auto* customize = w.need<CustomizeButton>();
  w.game->scene().spawnAtDepth<ScoresButton>(customize->x, customize->y, 0);
  w.sound().clearHistory();
  w.pressOn<CustomizeButton>();
  w.step();
  EXPECT_EQ(w.game->sceneName(), "rm_Customize");
  EXPECT_EQ(w.sound().playCount("snd_MenuClick"), 1);
}

TEST(ClickLock, PopupIsModalUntilItsButtonIsLifted) {
  FrontWorld w;
  w.storage.files["Score.ini"] = "150 0 0 0 0 0 0 0";
  w.startIn("rm_Customize");
  w.click<RunnersButton>();
  w.settle();
  w.click<Runner_WDD>();
  w.settle();
  ASSERT_NE(w.first<PopUpDeny>(), nullptr);
  EXPECT_EQ(w.gs.OpenPopUp, 1);
  EXPECT_EQ(w.gs.UICanClick, 1) << "the lift of the opening press keeps the popup's lock";

  // A guarded card under the veil does nothing, and its lift frees nothing.
  w.click<Runner_DefaultSkin>();
  EXPECT_EQ(w.gs.GoatSkin, 0);
  EXPECT_EQ(w.gs.UICanClick, 1);

  w.pressOn<PopUpDeny>();
  w.step();
  EXPECT_EQ(w.gs.OpenPopUp, 0);
  EXPECT_EQ(w.gs.UICanClick, 1) << "closing leaves the lock to the lift";
  EXPECT_FALSE(w.first<ConfirmPopup>());
  w.release(0, 0);
  w.step();
  EXPECT_EQ(w.gs.UICanClick, 0);
}

TEST(ClickLock, LiftsInTheFirstMomentsFreeNothing) {
  FrontWorld w;
  w.enter("rm_BootUp");
  w.game->gotoScene("rm_MainMenu_Rev");
  w.step(2);  // the start release has run: the menu is free
  ASSERT_EQ(w.gs.UICanClick, 0);
  w.pressOn<PlayButtonSelection_V2>();
  w.step();
  EXPECT_EQ(w.gs.UICanClick, 1);
  w.release(0, 0);
  w.step();
  EXPECT_EQ(w.gs.UICanClick, 1) << "a lift before the lock is awake";
  w.step(20);
  w.release(0, 0);
  w.step();
  EXPECT_EQ(w.gs.UICanClick, 0);
}

TEST(ClickLock, ThePressThatLeftAScreenCannotActInTheNext) {
  FrontWorld w;
  w.startIn("rm_MainMenu_Rev");
  w.pressOn<CustomizeButton>(0);
  w.step();
  ASSERT_EQ(w.game->sceneName(), "rm_Customize");
  w.step();
  // Another finger while the first still rests on the screen.
  w.pressOn<RunnersButton>(1);
  w.step();
  EXPECT_EQ(w.need<RunnersButton>()->CreateMenu, 0);
  w.release(0, 0, 0);
  w.release(0, 0, 1);
  w.step();
  EXPECT_EQ(w.gs.UICanClick, 0);
  w.click<RunnersButton>();
  EXPECT_EQ(w.need<RunnersButton>()->CreateMenu, 1);
}
