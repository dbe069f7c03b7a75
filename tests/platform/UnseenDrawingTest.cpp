// A game nobody sees (its draw list keeps nothing) skips the drawing but
// for what drawing changes in the game, and so plays as a drawn one: the
// menus' own changes as they are drawn (the legacy title's ground and
// scenery, the walking goat turning round, the flags, switches and page
// arrows showing their frames) match frame for frame, in every dump.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/App.h"
#include "support/EntityDump.h"

namespace fs = std::filesystem;

namespace {

struct MenuCase {
  const char* scene;
  const char* settings;  // Settings.ini
  const char* tapped;    // a control the test taps a second in ("" for none)
};

std::vector<std::string> played(const MenuCase& c, bool drawing, const fs::path& data) {
  fs::remove_all(data);
  fs::create_directories(data);
  std::ofstream(data / "Settings.ini") << c.settings;
  auto parsed = plat::parseCommandLine({"--headless", "--seed", "3", "--autoplay", "--scene", c.scene,
                                        "--frames", "1200", "--data-dir", data.string()});
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  plat::App app(parsed.options);
  EXPECT_EQ(app.start(), 0);
  app.game().setDrawing(drawing);
  std::vector<std::string> dumps;
  while (app.frame()) {
    if (app.ticks() == 60 && *c.tapped) {
      const auto found = app.game().scene().byTypeName(c.tapped);
      EXPECT_FALSE(found.empty()) << c.tapped;
      if (auto b = found.empty() ? std::nullopt : found.front()->box())
        app.game().tapScene((b->left + b->right) / 2, (b->top + b->bottom) / 2);
    }
    if (app.ticks() % 20 == 0)
      dumps.push_back("frame " + std::to_string(app.ticks()) + "\n" + app.stateText() + app.entitiesText() +
                      testing_support::deepEntityDump(app.game().scene()));
  }
  EXPECT_EQ(app.finish(), 0);
  return dumps;
}

TEST(UnseenDrawingTest, MenusPlayTheSameDrawnOrNot) {
  const fs::path dir = fs::temp_directory_path() / ("velmora-unseen-" + std::to_string(::getpid()));
  const MenuCase cases[] = {
      {"rm_MainMenu", "0", ""},
      {"rm_MainMenu_Rev", "0", ""},
      {"rm_Customize", "0", "RunnersButton"},
      {"rm_Options", "0 1 1 0 0 0 0 0 0 0 0 0 0 1", ""},
      {"rm_Loc", "2", ""},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.scene);
    const auto drawn = played(c, true, dir / "drawn"), unseen = played(c, false, dir / "unseen");
    ASSERT_GT(drawn.size(), 50u);
    ASSERT_EQ(unseen.size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) ASSERT_EQ(drawn[i], unseen[i]);
  }
  fs::remove_all(dir);
}

}  // namespace
