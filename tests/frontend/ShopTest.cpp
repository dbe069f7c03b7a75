// Buying and choosing skins, environments and music on the customize screen.
#include "FrontWorld.h"
#include "frontend/Catalogues.h"
#include "frontend/ConfirmPopup.h"
#include "frontend/CustomizeTabs.h"
#include "frontend/ItemCards.h"

using namespace frontend;
using frontend_test::FrontWorld;

namespace {

// The skin tests call this before touching Runner_WDD. The wait after the click lets the page come
// to rest, so that the next press lands on a card.
void openRunners(FrontWorld& w) {
  w.click<RunnersButton>();
  w.settle();
}

}  // namespace

// One starting balance and the popup it must lead to: offer true means the question with a confirm
// button, false the notice that the bucks do not suffice.
struct PurchaseCase {
  const char* name;
  double bucks;
  bool offer;
};

// The body is empty because the test builds its own FrontWorld. The instantiated suite runs as
// Shop/Purchase, so the plain TEST(Purchase, ...) cases below form a separate suite, and the two
// fixtures do not clash.
class Purchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(Purchase, OfferOrNoticeByTheBalance) {
  const PurchaseCase& c = GetParam();
  FrontWorld w;
  w.storage.files["Score.ini"] = std::to_string(static_cast<int>(c.bucks)) + " 0 0 0 0 0 0 0";
  w.startIn("rm_Customize");
  openRunners(w);
  w.click<Runner_WDD>();
  w.settle();
  const ConfirmPopup* popup = w.need<ConfirmPopup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->MessageBody, c.offer ? w.gs.PopupUnlock : w.gs.PopupNotEnough);
  EXPECT_EQ(popup->MessageItem, c.offer ? w.gs.SkinUnlock_WDD_Title : "0");
  EXPECT_EQ(w.first<PopUpConfirm>() != nullptr, c.offer);
  EXPECT_EQ(w.game->scene().count<PopUpDeny>(), 1);
  EXPECT_TRUE(
      w.drawn().hasText(c.offer ? w.gs.PopupUnlock + " " + w.gs.SkinUnlock_WDD_Title : w.gs.PopupNotEnough));
  // The offer shows its price; the notice how many Goat Bucks are missing.
  if (c.offer) EXPECT_TRUE(w.drawn().hasText("150"));
  else EXPECT_TRUE(w.drawn().hasText("You need 1 more Goat Bucks."));
  if (!c.offer) {
    w.click<PopUpDeny>();
    EXPECT_EQ(w.gs.GoatBucks, c.bucks);
    EXPECT_EQ(w.gs.SkinUnlock_WDD, 0);
    return;
  }

  w.storage.landings.clear();
  w.click<PopUpConfirm>();
  w.step(ConfirmPopup::kSaveAnswerFrames);  // the purchase happens once its save is on the disk
  EXPECT_EQ(w.gs.GoatBucks, 0);
  EXPECT_EQ(w.gs.SkinUnlock_WDD, 1);
  EXPECT_EQ(w.scores()[0], 0);
  EXPECT_EQ(w.settings()[6], 1);
  // Bucks taken and item given reach the disk together, never one alone.
  using Landing = std::set<std::string>;
  EXPECT_EQ(w.storage.landings, std::vector<Landing>{Landing({"Score.ini", "Settings.ini"})});
  EXPECT_EQ(w.gs.GoatSkin, 0) << "buying does not select";
  EXPECT_EQ(w.need<Runner_WDD>()->IsLocked, 1);
  w.step();
  EXPECT_TRUE(w.drawn().hasText("Unlocked!")) << "a purchase celebrates";
  EXPECT_EQ(w.gs.UICanClick, 0);
  w.click<Runner_WDD>();
  EXPECT_EQ(w.gs.GoatSkin, 1);
  EXPECT_EQ(w.settings()[5], 1);
  EXPECT_FALSE(w.first<ConfirmPopup>()) << "an owned item opens no popup";
}

// The two balances sit on either side of the price, so an off-by-one in the comparison fails one
// of them.
INSTANTIATE_TEST_SUITE_P(Shop, Purchase,
                         ::testing::Values(PurchaseCase{"ExactlyEnough", 150, true},
                                           PurchaseCase{"OneShort", 149, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class OfferText : public ::testing::TestWithParam<int> {};

// In every language the offer names the item whole: on the line of the
// question when both fit there, else on a line of its own.
TEST_P(OfferText, TheTitleNeverBreaksInItsMiddle) {
  FrontWorld w;
  w.storage.files["Score.ini"] = "150 0 0 0 0 0 0 0";
  // Slot 0 is the language under test. Slots 14 and 15 mark the sign-in question as answered.
  w.storage.files["Settings.ini"] = std::to_string(GetParam()) + " 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 0 0 0 0 0";
  w.startIn("rm_Customize");
  openRunners(w);
  w.click<Runner_WDD>();
  w.settle();
  const std::string& body = w.gs.PopupUnlock;
  const std::string& title = w.gs.SkinUnlock_WDD_Title;
  const std::string oneLine = body + " " + title;
  // 600 is the width a line may take. The measurement decides which of the two layouts is
  // expected, so a changed translation needs no change here.
  if (w.game->textMetrics().width("fnt_SignUI_A", oneLine) <= 600)
    EXPECT_TRUE(w.drawn().hasText(oneLine));
  else
    EXPECT_TRUE(w.drawn().hasText(body + "\n" + title))
        << "\"" << oneLine << "\" would wrap inside the title";
}

// Range leaves out its end, so this runs languages 0 to 5.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, OfferText, ::testing::Range(0, 6));

// With 500 bucks the balance cannot be what stops the purchase; a wrong charge would show as 350.
TEST(Purchase, ConfirmAfterThePageTurnedTakesNothing) {
  FrontWorld w;
  w.storage.files["Score.ini"] = "500 0 0 0 0 0 0 0";
  w.startIn("rm_Customize");
  openRunners(w);
  w.click<Runner_WDD>();
  w.settle();
  // The page arrows still work under the popup; the card that opened it goes.
  w.click<RunnerDown>();
  // The card is gone after this frame; the assertion makes sure the confirm really acts without
  // it.
  w.step();
  ASSERT_FALSE(w.first<Runner_WDD>());
  w.click<PopUpConfirm>();
  EXPECT_FALSE(w.first<ConfirmPopup>());
  EXPECT_EQ(w.gs.GoatBucks, 500);
  EXPECT_EQ(w.gs.SkinUnlock_WDD, 0);
  EXPECT_EQ(w.gs.UICanClick, 0);
}

TEST(Purchase, OnlyTheFirstPostsTheCustomizedAchievement) {
  FrontWorld w;
  w.services.isSignedIn = true;
  w.storage.files["Score.ini"] = "100 0 0 0 0 0 0 0";
  w.startIn("rm_Customize");
  w.click<AudioButton>();
  w.settle();
  for (int item = 0; item < 2; ++item) {
    if (item == 0)
      w.click<Audio_NotBaahd>();
    else
      w.click<Music_AlienWalkToWork>();
    w.settle();
    w.click<PopUpConfirm>();
    w.step(ConfirmPopup::kSaveAnswerFrames);
  }
  EXPECT_EQ(w.gs.GoatBucks, 0);
  EXPECT_EQ(w.gs.MusicUnlock_NotBaahd, 1);
  EXPECT_EQ(w.gs.MusicUnlock_AlienWalkToWork, 1);
  EXPECT_EQ(w.services.achievements.size(), 1u);
  EXPECT_EQ(w.gs.Achievement_Customized, 1);
  EXPECT_EQ(w.settings()[16], 1);
}

TEST(MusicChoice, TheTrackPlayingGoesOnAndAnotherStartsLooped) {
  FrontWorld w;
  // Track 1 owned; track 0 chosen and playing since start-up.
  w.storage.files["Settings.ini"] = "0 0 0 0 0 0 0 0 0 0 0 1 0 0 1 1 0 0 0 0 0";
  w.startIn("rm_Customize");
  ASSERT_TRUE(w.sound().isPlaying("snd_Music"));
  w.click<AudioButton>();
  w.settle();
  // Forgets the loop begun at start-up, so that an empty history means the click itself sent no
  // command.
  w.sound().clearHistory();
  w.click<Audio_Default>();
  EXPECT_TRUE(w.sound().history().empty()) << "choosing the playing track does not restart it";
  EXPECT_EQ(w.gs.GoatSong, 0);

  w.click<Audio_NotBaahd>();
  EXPECT_EQ(w.gs.GoatSong, 1);
  EXPECT_EQ(w.settings()[10], 1);
  // Stop comes before loop, since a StopAll sent second would silence the new track. The size is
  // asserted first because the lines below index into the history.
  ASSERT_EQ(w.sound().history().size(), 2u);
  EXPECT_EQ(w.sound().history()[0].kind, eng::SoundCommand::Kind::StopAll);
  EXPECT_EQ(w.sound().history()[1].kind, eng::SoundCommand::Kind::Loop);
  EXPECT_EQ(w.sound().history()[1].name, "snd_Music_Baahlectronica");
}

// The shop shows the runners on arrival, as a picture only: no tab is open
// and no catalogue exists until a tab is pressed; another tab's catalogue
// takes the picture's place.
TEST(Shop, OpensShowingTheRunnersWithoutOpeningATab) {
  FrontWorld w;
  w.startIn("rm_Customize");
  w.settle();
  EXPECT_EQ(w.need<RunnersButton>()->CreateMenu, 0);
  EXPECT_FALSE(w.first<ThreeSignMenuSkinCustomize>());
  EXPECT_FALSE(w.first<Runner_WDD>());
  EXPECT_TRUE(w.drawn().hasText(w.gs.SkinUnlock_WDD_Title));
  EXPECT_TRUE(w.drawn().hasText(w.gs.SkinUnlock_PixelBike_Title));
  w.click<EnvButton>();
  w.settle();
  EXPECT_FALSE(w.drawn().hasText(w.gs.SkinUnlock_WDD_Title));
  EXPECT_TRUE(w.drawn().hasText(w.gs.EnvUnlock_Sketchy_Title));
}

// A purchase whose save fails does not happen: the bucks and the lock stay
// in the game as on the disk, the popup says why in the player's language,
// the menu's re-read changes nothing, and once the disk takes saves again
// the same purchase goes through.
TEST(Purchase, ASaveThatFailsBuysNothing) {
  const struct {
    plat::SaveProblem problem;
    double language;
    const char* says;
  } cases[] = {
      {plat::SaveProblem::DiskFull, 0, "Can't save: the disk is full"},
      {plat::SaveProblem::ReadOnly, 2, "Speichern nicht möglich: Der Speicherordner ist schreibgeschützt"},
      {plat::SaveProblem::Failed, 1, "Sauvegarde impossible : le disque n'a pas pu être écrit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    FrontWorld w;
    w.storage.files["Score.ini"] = "500 0 0 0 0 0 0 0";
    w.storage.files["Settings.ini"] = std::to_string(static_cast<int>(c.language)) + " 0 0 0 0 0 0 0 0 0";
    w.startIn("rm_Customize");
    openRunners(w);
    w.click<Runner_WDD>();
    w.settle();
    const auto disk = w.storage.files;
    w.storage.failWith = c.problem;
    w.click<PopUpConfirm>();
    w.step(ConfirmPopup::kSaveAnswerFrames);

    EXPECT_EQ(w.gs.GoatBucks, 500);
    EXPECT_EQ(w.gs.SkinUnlock_WDD, 0);
    EXPECT_EQ(w.storage.files, disk);
    const ConfirmPopup* popup = w.need<ConfirmPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->MessageBody, c.says);
    EXPECT_FALSE(w.first<PopUpConfirm>());
    w.step();
    EXPECT_TRUE(w.drawn().hasText(c.says));
    EXPECT_TRUE(w.storage.newProblems().empty()) << "the popup has told it";
    w.click<PopUpDeny>();
    EXPECT_FALSE(w.first<ConfirmPopup>());
    EXPECT_EQ(w.need<Runner_WDD>()->IsLocked, 0);

    // The main menu's re-read gives nothing and takes nothing.
    w.game->gotoScene("rm_MainMenu_Rev");
    w.settle();
    EXPECT_EQ(w.gs.GoatBucks, 500);
    EXPECT_EQ(w.gs.SkinUnlock_WDD, 0);

    w.storage.failWith = plat::SaveProblem::None;
    w.game->gotoScene("rm_Customize");
    w.settle();
    openRunners(w);
    w.click<Runner_WDD>();
    w.settle();
    w.click<PopUpConfirm>();
    w.step(ConfirmPopup::kSaveAnswerFrames);
    EXPECT_EQ(w.gs.GoatBucks, 350);
    EXPECT_EQ(w.gs.SkinUnlock_WDD, 1);
    EXPECT_EQ(w.scores()[0], 350);
    EXPECT_EQ(w.settings()[6], 1);
  }
}

// A choice whose save fails stays the player's: the menu's re-read does not
// undo it from the older disk, the failure is told once, and the next save
// that works writes both files whole from what the game holds.
TEST(Choice, AFailedSaveIsToldOnceAndTheNextThatWorksWritesEverything) {
  FrontWorld w;
  w.storage.files["Score.ini"] = "500 0 0 0 0 0 0 0";
  w.storage.files["Settings.ini"] = "0 0 0 0 0 0 1 0 0 0";  // WDD owned
  w.startIn("rm_Customize");
  openRunners(w);
  w.storage.failWith = plat::SaveProblem::DiskFull;
  w.click<Runner_WDD>();
  EXPECT_EQ(w.gs.GoatSkin, 1);
  EXPECT_EQ(w.storage.newProblems(), std::vector<plat::SaveProblem>{plat::SaveProblem::DiskFull});
  w.click<Runner_DefaultSkin>();
  w.click<Runner_WDD>();
  EXPECT_TRUE(w.storage.newProblems().empty()) << "once a kind a session";

  w.game->gotoScene("rm_MainMenu_Rev");
  w.settle();
  EXPECT_EQ(w.gs.GoatSkin, 1);
  EXPECT_EQ(w.gs.SkinUnlock_WDD, 1);

  w.storage.failWith = plat::SaveProblem::None;
  w.storage.landings.clear();
  w.gs.GoatBucks = 520;  // a run's award, say, saved with the score
  ScoreSave(*w.game);
  using Landing = std::set<std::string>;
  EXPECT_EQ(w.storage.landings, std::vector<Landing>{Landing({"Score.ini", "Settings.ini"})});
  EXPECT_EQ(w.scores()[0], 520);
  EXPECT_EQ(w.settings()[5], 1);
  EXPECT_FALSE(w.storage.behind("Settings.ini"));
}
