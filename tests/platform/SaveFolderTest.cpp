// The game and its save folder, run as the player runs it: one copy a
// folder, a folder that cannot be used said at start, a full disk that buys
// nothing, and the outputs that cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/FileStorage.h"
#include "platform/Fonts.h"
#include "platform/Options.h"

extern char** environ;

namespace fs = std::filesystem;

#ifdef VELMORA_BINARY

namespace {

constexpr uid_t kNobody = 65534;

struct Ran {
  int code = -1;
  std::string err;
};

struct Launch {
  std::vector<std::string> args;
  std::vector<std::string> env;  // NAME=VALUE set, or NAME alone to unset
  bool asNobody = false;
  std::string binary = VELMORA_BINARY;
};

Launch launch(std::vector<std::string> args, std::vector<std::string> env = {}, bool asNobody = false) {
  Launch l;
  l.args = std::move(args);
  l.env = std::move(env);
  l.asNobody = asNobody;
  return l;
}

// Runs the game to its end and keeps what it said on stderr.
Ran run(const Launch& l) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipeFds[1], 2);
    ::close(pipeFds[0]);
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, 1);
    for (const auto& e : l.env) {
      const size_t eq = e.find('=');
      if (eq == std::string::npos)
        ::unsetenv(e.c_str());
      else
        ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
    if (l.asNobody && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) std::_Exit(125);
    std::vector<char*> argv{const_cast<char*>(l.binary.c_str())};
    for (const auto& a : l.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execve(l.binary.c_str(), argv.data(), environ);
    std::_Exit(126);
  }
  ::close(pipeFds[1]);
  Ran out;
  char buf[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    out.err.append(buf, static_cast<size_t>(n));
  }
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

std::string readAll(const fs::path& p) { return plat::readWholeFile(p.string()).value_or("<missing>"); }

class SaveFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("velmora-savefolder-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  }
  void TearDown() override {
    ::umount2((dir_ / "small").c_str(), MNT_DETACH);
    fs::remove_all(dir_);
  }
  std::vector<std::string> play(const fs::path& data, long frames = 5) const {
    return {"--headless", "--frames", std::to_string(frames), "--data-dir", data.string()};
  }
  fs::path dir_;
};

// A second copy on the same saves says so and ends, touching nothing; the
// lock goes with the copy that held it, even a killed one.
TEST_F(SaveFolder, ASecondCopyOnTheSameSavesSaysSoAndEnds) {
  const fs::path data = dir_ / "data";
  fs::create_directories(data);
  std::ofstream(data / "Score.ini") << "500\n";
  std::ofstream(data / ".Score.ini.tmpAbC123") << "the other copy's save on its way";
  {
    plat::FileStorage first(data.string());  // the lock the game takes
    ASSERT_TRUE(first.ok());
    std::ofstream(data / ".Settings.ini.tmpXyZ789") << "the other copy's save on its way";
    const Ran second = run(launch(play(data)));
    EXPECT_EQ(second.code, 1);
    EXPECT_NE(second.err.find("Velmora is already running with these saves"), std::string::npos)
        << second.err;
    EXPECT_NE(second.err.find(data.string()), std::string::npos) << second.err;
    EXPECT_TRUE(fs::exists(data / ".Settings.ini.tmpXyZ789")) << "nothing of the other copy's goes";
    EXPECT_EQ(readAll(data / "Score.ini"), "500\n");
  }
  // A copy killed while it holds the saves leaves them free.
  const pid_t holder = ::fork();
  if (holder == 0) {
    plat::FileStorage held(data.string());
    ::raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(holder, &status, 0), holder);
  ASSERT_TRUE(WIFSIGNALED(status));
  const Ran after = run(launch(play(data)));
  EXPECT_EQ(after.code, 0) << after.err;
  EXPECT_EQ(after.err.find("already running"), std::string::npos) << after.err;
}

// A folder that cannot take saves is said at start, naming it; the game plays on.
TEST_F(SaveFolder, AFolderThatCannotBeUsedIsSaidAtStart) {
  const fs::path readOnly = dir_ / "read-only";
  fs::create_directories(readOnly);
  const bool root = ::getuid() == 0;
  // Root writes everywhere: the test plays as nobody in root's folder.
  if (!root) fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  std::string tooLong = (dir_ / "long").string();
  while (tooLong.size() < 4060) tooLong += "/" + std::string(200, 'd');
  tooLong.resize(4070);
  fs::create_directories(tooLong);
  const struct {
    const char* name;
    Launch launch;
    const char* says;
  } cases[] = {
      {"read-only", launch(play(readOnly), {}, root), "saves cannot be kept in '"},
      {"path too long", launch(play(tooLong)), "its path is too long"},
      {"no HOME", launch({"--headless", "--frames", "5"}, {"HOME", "XDG_DATA_HOME"}), "HOME is not set"},
      {"empty HOME", launch({"--headless", "--frames", "5"}, {"HOME=", "XDG_DATA_HOME"}), "HOME is not set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Ran r = run(c.launch);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    if (c.launch.args.size() > 4) {
      EXPECT_NE(r.err.find(c.launch.args[4]), std::string::npos) << r.err;
    }
  }
  if (!root) fs::permissions(readOnly, fs::perms::owner_all);
}

// In the game too: the note over the screen names the folder.
TEST_F(SaveFolder, TheGameShowsTheFolderItCannotUse) {
  std::string tooLong = (dir_ / "long").string();
  while (tooLong.size() < 4060) tooLong += "/" + std::string(200, 'd');
  tooLong.resize(4070);
  fs::create_directories(tooLong);
  auto parsed = plat::parseCommandLine({"--headless", "--frames", "3", "--data-dir", tooLong});
  ASSERT_TRUE(parsed.ok());
  plat::App app(parsed.options);
  ASSERT_EQ(app.start(), 0);
  while (app.frame()) {
  }
  ASSERT_TRUE(app.saveNotice().shown());
  const std::string text = app.saveNotice().text(app.state());
  EXPECT_NE(text.find("Can't save: the save folder's path is too long"), std::string::npos) << text;
  // The folder by its start and its end: the whole of it is on stderr.
  EXPECT_NE(text.find(tooLong.substr(0, 12)), std::string::npos) << text;
  EXPECT_NE(text.find(tooLong.substr(tooLong.size() - 20)), std::string::npos) << text;
  // It stands on the game's one dialog, its words inside it.
  eng::DrawList drawn;
  app.saveNotice().draw(drawn, app.state());
  ASSERT_FALSE(drawn.cmds().empty());
  const eng::DrawCmd& board = drawn.cmds().front();
  ASSERT_EQ(board.kind, eng::DrawCmd::Kind::Sprite);
  ASSERT_NE(board.sprite, nullptr);
  EXPECT_EQ(board.sprite->name, "ui_SaveNotice");
  const double left = board.x - board.sprite->originX, top = board.y - board.sprite->originY;
  for (const eng::DrawCmd& c : drawn.cmds()) {
    if (c.kind != eng::DrawCmd::Kind::Text) continue;
    EXPECT_GT(c.x, left);
    EXPECT_LT(c.x, left + board.sprite->width);
    EXPECT_GT(c.y, top);
    EXPECT_LT(c.y, top + board.sprite->height);
    // Laid out as the renderer does, every line within the dialog's gold line.
    const auto* fonts = dynamic_cast<const plat::FontBook*>(&app.game().textMetrics());
    ASSERT_NE(fonts, nullptr);
    TTF_Font* font = fonts->font(c.font);
    ASSERT_NE(font, nullptr);
    const auto lines = plat::breakLines(font, c.text, c.wrapWidth);
    for (const std::string& line : lines)
      EXPECT_LE(plat::textWidthPx(font, line) * c.scaleX, board.sprite->width - 32);
    EXPECT_LE(static_cast<double>(lines.size()) * fonts->lineHeight(c.font) * c.scaleY,
              board.sprite->height - 32);
  }
  EXPECT_EQ(app.finish(), 0);
}

// An empty XDG_DATA_HOME counts as unset: the saves go under HOME.
TEST_F(SaveFolder, AnEmptyXdgDataHomeCountsAsUnset) {
  const fs::path home = dir_ / "home";
  fs::create_directories(home);
  const Ran r = run(launch({"--headless", "--frames", "5"}, {"HOME=" + home.string(), "XDG_DATA_HOME="}));
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::is_directory(home / ".local" / "share" / "Velmora" / "Velmora"));
}

// A full disk: the purchase on the customize screen buys nothing, in the
// game (its dump) as on the disk, and the failure is said on stderr.
TEST_F(SaveFolder, OnAFullDiskAPurchaseBuysNothing) {
  if (::getuid() != 0) GTEST_SKIP() << "mounting a small disk needs root";
  const fs::path small = dir_ / "small";
  fs::create_directories(small);
  if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small disk here: " << std::strerror(errno);
  const std::string score = "500\n0\n0\n0\n0\n0\n0\n0\n";
  const std::string settings = "0\n1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n4\n0\n";
  std::ofstream(small / "Score.ini") << score;
  std::ofstream(small / "Settings.ini") << settings;
  {
    std::ofstream filler(small / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }
  std::ofstream(dir_ / "script") << "at 150 tap 220 200\nat 300 tap 660 340\nat 450 tap 450 491\n";
  std::vector<std::string> args = {"--headless",
                                   "--seed",
                                   "1",
                                   "--frames",
                                   "600",
                                   "--scene",
                                   "rm_Customize",
                                   "--script",
                                   (dir_ / "script").string(),
                                   "--data-dir",
                                   small.string(),
                                   "--dump-state",
                                   (dir_ / "state").string()};
  const Ran full = run(launch(args));
  EXPECT_EQ(full.code, 0) << full.err;
  EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << full.err;
  EXPECT_EQ(readAll(small / "Score.ini"), score);
  EXPECT_EQ(readAll(small / "Settings.ini"), settings);
  const std::string state = readAll(dir_ / "state");
  EXPECT_NE(state.find("GoatBucks=500\n"), std::string::npos) << state;
  EXPECT_NE(state.find("SkinUnlock_WDD=0\n"), std::string::npos) << state;

  // With room again the same purchase goes through.
  fs::remove(small / "filler");
  const Ran room = run(launch(args));
  EXPECT_EQ(room.code, 0) << room.err;
  EXPECT_NE(readAll(small / "Score.ini"), score);
  EXPECT_NE(readAll(dir_ / "state").find("SkinUnlock_WDD=1\n"), std::string::npos);
}

TEST_F(SaveFolder, OutputsThatCannotBeWrittenAreReported) {
  const Ran r = run(launch(
      {"--headless", "--frames", "5", "--data-dir", (dir_ / "data").string(), "--frame-times", "/dev/full"}));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("--frame-times: cannot write '/dev/full'"), std::string::npos) << r.err;
}

// Without its data folder the game says what it misses and ends.
TEST_F(SaveFolder, WithoutItsDataTheGameSaysWhatIsMissing) {
  const fs::path alone = dir_ / "alone";
  fs::create_directories(alone);
  fs::copy_file(VELMORA_BINARY, alone / "velmora");
  Launch l = launch(play(dir_ / "data"));
  l.binary = (alone / "velmora").string();
  const Ran r = run(l);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("the game's data is missing: no ENG.ini in '" + (alone / "data").string() + "'"),
            std::string::npos)
      << r.err;
}

}  // namespace

#endif  // VELMORA_BINARY
