// The end-of-run panels' words, drawn with the game's own fonts, in each of
// the six languages: what stands beside a button stays clear of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "classic/PlayButton.h"
#include "engine/Game.h"
#include "platform/App.h"
#include "platform/Options.h"

namespace fs = std::filesystem;

namespace {

// The ribbon of a Classic new best: its words' command and the ribbon's padding.
constexpr double kRibbonPad = 22 * 0.75;

TEST(PanelTexts, ClassicsNewBestRibbonStaysRightOfTheReplayButton) {
  const fs::path dir = fs::temp_directory_path() / ("velmora-panel-texts-" + std::to_string(::getpid()));
  for (int language = 0; language < 6; ++language) {
    SCOPED_TRACE(language);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "Settings.ini") << language << " 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 0 0 0 0 0\n";
    std::ofstream(dir / "Score.ini") << "0 0 0 0 0 0 0 0\n";
    // Keys that keep the goats going for a while, then a game over: a first best.
    std::ofstream script(dir / "keys.script");
    const char* keys[] = {"Q", "O", "A", "L"};
    for (int f = 30; f <= 700; f += 11) script << "at " << f << " key " << keys[(f / 11) % 4] << "\n";
    script.close();
    auto parsed =
        plat::parseCommandLine({"--headless", "--seed", "1", "--frames", "900", "--scene", "rm_GameSpace",
                                "--data-dir", dir.string(), "--script", (dir / "keys.script").string()});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    plat::App app(parsed.options);
    ASSERT_EQ(app.start(), 0);
    while (app.frame()) {
    }
    eng::Game& game = app.game();
    const std::string text = app.state().programTexts.get("look.best.new");
    const auto ribbon = game.drawList().texts(text);
    ASSERT_EQ(ribbon.size(), 1u) << "no new best was celebrated";
    classic::PlayButton* button = game.scene().first<classic::PlayButton>();
    ASSERT_NE(button, nullptr);
    const auto box = button->box();
    ASSERT_TRUE(box);
    EXPECT_GT(ribbon[0]->x - kRibbonPad * ribbon[0]->scaleX / 0.75, box->right) << text;
    EXPECT_EQ(app.finish(), 0);
  }
  fs::remove_all(dir);
}

}  // namespace
