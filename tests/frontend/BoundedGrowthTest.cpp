// Every scene keeps a bounded number of entities for as long as it stays
// open, also long after its end: a Blitz summary left open, a finished
// Versus match, a Classic game over, and the menus.
#include <algorithm>
#include <functional>
#include <string>

#include "FrontWorld.h"
#include "classic/PauseMenu.h"
#include "play/RevPauseMenu.h"

using frontend_test::FrontWorld;

namespace {

constexpr int kReachEndFrames = 60 * 60 * 6;
// Long enough that a spawner left running would add hundreds.
constexpr int kLongAfterFrames = 60 * 60 * 4;
constexpr int kSettleAfterEndFrames = 600;
constexpr int kSlack = 12;

struct SceneCase {
  const char* name;
  const char* scene;
  const char* autoplay;  // nullptr: nobody plays
  std::function<bool(FrontWorld&)> ended;
  int environment = 0;  // 0 Default, 1 Sketchy, 2 PixelCity
};

int liveEntities(FrontWorld& w) { return static_cast<int>(w.game->scene().allEntities().size()); }

bool summaryOpen(FrontWorld& w) { return w.first<RevPauseMenu>() != nullptr; }

}  // namespace

class BoundedGrowth : public ::testing::TestWithParam<SceneCase> {};

TEST_P(BoundedGrowth, EntityCountStaysBoundedLongAfterTheEnd) {
  const SceneCase& c = GetParam();
  FrontWorld w;
  // Owned and chosen, as the start-up reads it.
  std::string settings = "0 0 0 0 " + std::to_string(c.environment) + " 0 0 1 1";
  for (int i = 9; i < 21; ++i) settings += " 0";
  w.storage.files["Settings.ini"] = settings;
  w.startIn(c.scene);
  ASSERT_EQ(w.gs.EnvironmentSet, c.environment);
  if (c.autoplay) w.game->enableAutoplay(c.autoplay);
  ASSERT_TRUE(w.stepUntil([&] { return c.ended(w); }, kReachEndFrames)) << "the end never came";
  w.step(kSettleAfterEndFrames);
  const int settled = liveEntities(w);
  const double p1 = w.gs.P1Lives, p2 = w.gs.P2Lives;
  int most = settled;
  for (int i = 0; i < kLongAfterFrames; ++i) {
    w.step();
    most = std::max(most, liveEntities(w));
  }
  EXPECT_LE(most, settled + kSlack) << "settled at " << settled;
  EXPECT_TRUE(c.ended(w)) << "the end stays on screen";
  // Nothing hurts a goat once the match is over.
  EXPECT_EQ(w.gs.P1Lives, p1);
  EXPECT_EQ(w.gs.P2Lives, p2);
}

INSTANTIATE_TEST_SUITE_P(
    EveryScene, BoundedGrowth,
    ::testing::Values(SceneCase{"BlitzSummary", "rm_RevolutionMode_v2", "intro", summaryOpen},
                      SceneCase{"BlitzSummarySketchy", "rm_RevolutionMode_v2", "intro", summaryOpen, 1},
                      SceneCase{"BlitzSummaryPixelCity", "rm_RevolutionMode_v2", "intro", summaryOpen, 2},
                      SceneCase{"VersusFinished", "rm_HeadButt", "top", summaryOpen},
                      SceneCase{"VersusFinishedPixelCity", "rm_HeadButt", "top", summaryOpen, 2},
                      SceneCase{"ClassicGameOver", "rm_GameSpace", nullptr,
                                [](FrontWorld& w) { return w.first<classic::PauseMenu>() != nullptr; }},
                      SceneCase{"MainMenu", "rm_MainMenu_Rev", nullptr, [](FrontWorld&) { return true; }},
                      SceneCase{"Customize", "rm_Customize", nullptr, [](FrontWorld&) { return true; }},
                      SceneCase{"Options", "rm_Options", nullptr, [](FrontWorld&) { return true; }},
                      SceneCase{"Scores", "rm_Scores", nullptr, [](FrontWorld&) { return true; }},
                      SceneCase{"Languages", "rm_Loc", nullptr, [](FrontWorld&) { return true; }},
                      SceneCase{"ThankYou", "rm_ThankYou", nullptr, [](FrontWorld&) { return true; }}),
    [](const auto& info) { return std::string(info.param.name); });
