// Saves replace their file whole or not at all; names never leave the folder.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/FileStorage.h"

namespace fs = std::filesystem;

namespace {

class TempFolder {
 public:
  TempFolder() {
    path_ = fs::temp_directory_path() / ("velmora-storage-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(counter_++));
    fs::remove_all(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  std::string str() const { return path_.string(); }
  fs::path operator/(const std::string& s) const { return path_ / s; }
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename().string());
    return out;
  }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

// Power fails after the new contents are on disk but before the rename.
class CrashBeforeRename final : public plat::FileStorage {
 public:
  using FileStorage::FileStorage;

 protected:
  bool replace(const std::string&, const std::string&) override { return false; }
};

}  // namespace

TEST(FileStorage, CreatesItsFolderAndReplacesFilesWhole) {
  TempFolder tmp;
  plat::FileStorage storage((tmp / "nested/app").string());
  ASSERT_TRUE(storage.ok());
  EXPECT_FALSE(storage.read("Score.ini").has_value());

  EXPECT_TRUE(storage.write("Score.ini", "10 20 30"));
  EXPECT_TRUE(storage.write("Score.ini", "7"));
  EXPECT_EQ(storage.read("Score.ini"), "7");
  // Nothing but the file itself is left behind.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(tmp / "nested/app")) names.push_back(e.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"Score.ini"});
}

TEST(FileStorage, InterruptedSaveLeavesTheOldFileWhole) {
  TempFolder tmp;
  {
    plat::FileStorage storage(tmp.str());
    ASSERT_TRUE(storage.write("Settings.ini", "1 0 0 1"));
  }
  CrashBeforeRename crashing(tmp.str());
  EXPECT_FALSE(crashing.write("Settings.ini", "2 1 1 0 2 2"));
  EXPECT_EQ(crashing.read("Settings.ini"), "1 0 0 1");
  EXPECT_EQ(tmp.files(), std::vector<std::string>{"Settings.ini"});
}

TEST(FileStorage, FailedWriteLeavesTheOldFileWholeAndReportsIt) {
  TempFolder tmp;
  plat::FileStorage storage(tmp.str());
  ASSERT_TRUE(storage.write("Score.ini", "150 0 12 9 3 0 0 0"));

  // A full disk: files may not grow beyond 1 KiB while we save 64 KiB.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool wrote = storage.write("Score.ini", std::string(64 * 1024, '9'));
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(wrote);
  EXPECT_EQ(storage.read("Score.ini"), "150 0 12 9 3 0 0 0");
  EXPECT_EQ(tmp.files(), std::vector<std::string>{"Score.ini"});
}

TEST(FileStorage, RefusesNamesThatLeaveTheFolder) {
  TempFolder tmp;
  plat::FileStorage storage((tmp / "app").string());
  std::ofstream(tmp / "outside.ini") << "secret";
  const std::vector<std::string> refused = {"",           ".",           "..",
                                            "../outside.ini", "sub/Score.ini", "..\\outside.ini",
                                            "/etc/passwd", "C:Score.ini", std::string("Score.ini\0x", 11)};
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(storage.write(name, "x"));
    EXPECT_FALSE(storage.read(name).has_value());
  }
  std::ifstream in(tmp / "outside.ini");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "secret");
  EXPECT_EQ(tmp.files().size(), 2u);  // app/ and outside.ini, nothing new
}

TEST(FileStorage, UnusableFolderIsReported) {
  TempFolder tmp;
  fs::create_directories(tmp.str());
  std::ofstream(tmp / "plainfile") << "x";
  plat::FileStorage storage((tmp / "plainfile").string());
  EXPECT_FALSE(storage.ok());
  EXPECT_FALSE(storage.write("Score.ini", "1"));
}

TEST(BundledData, ReadsTheFirstFolderThatHasTheFile) {
  TempFolder tmp;
  fs::create_directories(tmp / "a");
  fs::create_directories(tmp / "b");
  std::ofstream(tmp / "b" / "ENG.ini") << "from b";
  std::ofstream(tmp / "a" / "FR.ini") << "from a";
  std::ofstream(tmp / "b" / "FR.ini") << "from b";
  plat::BundledData data({(tmp / "a").string(), (tmp / "b").string()});
  EXPECT_EQ(data.read("ENG.ini"), "from b");
  EXPECT_EQ(data.read("FR.ini"), "from a");
  EXPECT_FALSE(data.read("DEU.ini").has_value());
  EXPECT_FALSE(data.read("../b/ENG.ini").has_value());
}

TEST(BundledData, FindsTheDataOfABuildFolderAndOfAnInstall) {
  TempFolder tmp;
  fs::create_directories(tmp / "build" / "data");
  std::ofstream(tmp / "build" / "data" / "ENG.ini") << "build";
  fs::create_directories(tmp / "usr" / "bin");
  fs::create_directories(tmp / "usr" / "share" / "velmora" / "data");
  std::ofstream(tmp / "usr" / "share" / "velmora" / "data" / "ENG.ini") << "installed";
  EXPECT_EQ(plat::BundledData::besideProgram((tmp / "build").string() + "/").read("ENG.ini"), "build");
  EXPECT_EQ(plat::BundledData::besideProgram((tmp / "usr" / "bin").string() + "/").read("ENG.ini"), "installed");
  EXPECT_FALSE(plat::BundledData::besideProgram((tmp / "nowhere").string()).read("ENG.ini").has_value());
}

TEST(BundledData, StandardFoldersFindTheShippedFiles) {
  auto data = plat::BundledData::standard();
  EXPECT_TRUE(data.read("ENG.ini").has_value());
  EXPECT_TRUE(data.read("services.ini").has_value());
}

namespace {

// Power fails at the rename of one named file; every other save goes through.
class CrashAtRenameOf final : public plat::FileStorage {
 public:
  CrashAtRenameOf(std::string folder, std::string victim)
      : FileStorage(std::move(folder)), victim_(std::move(victim)) {}

 protected:
  bool replace(const std::string& temp, const std::string& final) override {
    if (fs::path(final).filename() == victim_) return false;
    return FileStorage::replace(temp, final);
  }

 private:
  std::string victim_;
};

std::string contentsOf(const fs::path& p) {
  auto text = plat::readWholeFile(p.string());
  return text.value_or("<missing>");
}

}  // namespace

// A batch lands whole: cut short anywhere, the next start sees the old files
// or the new ones, never one of each.
TEST(FileStorage, BatchCutShortLandsWholeAtTheNextStart) {
  struct Case {
    const char* crashAt;
    const char* score;
    const char* settings;
  };
  const Case cases[] = {
      {plat::FileStorage::kIntentName, "100", "0 0"},  // nothing had changed yet
      {"Score.ini", "50", "0 1"},                      // the intent finishes it
      {"Settings.ini", "50", "0 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crashAt);
    TempFolder tmp;
    {
      plat::FileStorage storage(tmp.str());
      ASSERT_TRUE(storage.write("Score.ini", "100"));
      ASSERT_TRUE(storage.write("Settings.ini", "0 0"));
    }
    {
      CrashAtRenameOf crashing(tmp.str(), c.crashAt);
      crashing.beginBatch();
      EXPECT_TRUE(crashing.write("Score.ini", "50"));
      EXPECT_TRUE(crashing.write("Settings.ini", "0 1"));
      // Kept once the intent is on disk: the next start finishes it.
      EXPECT_EQ(crashing.commitBatch(), std::string(c.crashAt) != plat::FileStorage::kIntentName);
    }
    plat::FileStorage restarted(tmp.str());
    EXPECT_EQ(restarted.read("Score.ini"), c.score);
    EXPECT_EQ(restarted.read("Settings.ini"), c.settings);
    auto names = tmp.files();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Score.ini", "Settings.ini"}));
  }
}

TEST(FileStorage, BatchWritesNothingUntilItsEndAndNests) {
  TempFolder tmp;
  plat::FileStorage storage(tmp.str());
  storage.beginBatch();
  storage.write("Score.ini", "1");
  storage.beginBatch();
  storage.write("Score.ini", "2");
  storage.write("Settings.ini", "3");
  EXPECT_TRUE(storage.commitBatch());
  EXPECT_TRUE(tmp.files().empty());
  EXPECT_TRUE(storage.commitBatch());
  EXPECT_EQ(storage.read("Score.ini"), "2");
  EXPECT_EQ(storage.read("Settings.ini"), "3");
  EXPECT_EQ(tmp.files().size(), 2u) << "the intent is gone once both are written";
}

TEST(FileStorage, IntentReadsBackOnlyWhole) {
  const std::map<std::string, std::string> files = {{"Score.ini", "7\n8\n"}, {"Settings.ini", ""}};
  const std::string text = plat::formatIntent(files);
  EXPECT_EQ(plat::parseIntent(text), files);
  for (size_t cut = 0; cut < text.size(); ++cut) EXPECT_FALSE(plat::parseIntent(text.substr(0, cut))) << cut;
  EXPECT_FALSE(plat::parseIntent("velmora-saves 1\n../x 1\nA\nend\n"));
  EXPECT_FALSE(plat::parseIntent("velmora-saves 1\nScore.ini 5\nA\nend\n"));
}

TEST(FileStorage, LeftoverTemporariesGoAtStart) {
  TempFolder tmp;
  fs::create_directories(tmp.str());
  std::ofstream(tmp / ".Score.ini.tmpA1b2C3") << "half";
  std::ofstream(tmp / "..saves.intent.tmpZZZZZZ") << "half";
  std::ofstream(tmp / ".LastRun-Blitz.script.tmp0a1B2c") << "half";
  std::ofstream(tmp / "Score.ini") << "5";
  // Only what our saves name so goes; a file of someone else's that looks alike stays.
  std::ofstream(tmp / ".keep.tmp") << "not ours";
  std::ofstream(tmp / ".notes.txt.tmpABCDEF") << "not ours";
  std::ofstream(tmp / ".Score.ini.tmpABC") << "not ours";
  plat::FileStorage storage(tmp.str());
  auto names = tmp.files();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".Score.ini.tmpABC", ".keep.tmp", ".notes.txt.tmpABCDEF", "Score.ini"}));
}

// Root reads every file whatever its mode, so the test drops to an ordinary
// user in a child process first.
TEST(FileStorageDeathTest, UnreadableFileIsNeverSavedOver) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TempFolder tmp;
  fs::create_directories(tmp.str());
  std::ofstream(tmp / "Score.ini") << "9000 0 0 0 0 0 0 0";
  constexpr uid_t kNobody = 65534;
  if (::getuid() == 0) {
    ASSERT_EQ(::chown(tmp.str().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown((tmp / "Score.ini").c_str(), kNobody, kNobody), 0);
  }
  fs::permissions(tmp / "Score.ini", fs::perms::none);
  EXPECT_EXIT(
      {
        if (::getuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) std::_Exit(3);
        plat::FileStorage storage(tmp.str());
        bool ok = !storage.read("Score.ini") && !storage.read("Score.ini");
        ok = ok && !storage.write("Score.ini", "0 0 0 0 0 0 0 0");
        // A batch with it writes nothing: the two files never disagree.
        storage.beginBatch();
        storage.write("Score.ini", "0 0 0 0 0 0 0 0");
        storage.write("Settings.ini", "1");
        ok = ok && !storage.commitBatch() && !storage.read("Settings.ini");
        // Other saves go on.
        ok = ok && storage.write("Settings.ini", "2") && storage.read("Settings.ini") == "2";
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "^velmora: Score.ini cannot be read \\([^)]*\\); [^\n]*\n$");
  fs::permissions(tmp / "Score.ini", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(contentsOf(tmp / "Score.ini"), "9000 0 0 0 0 0 0 0");
}

TEST(FileStorage, TextFilesOverTheCapAreNotRead) {
  TempFolder tmp;
  fs::create_directories(tmp.str());
  std::ofstream(tmp / "ENG.ini") << std::string(plat::kMaxTextFileBytes + 1, '\n');
  std::ofstream(tmp / "FR.ini") << std::string(plat::kMaxTextFileBytes, '\n');
  plat::BundledData data({tmp.str()});
  EXPECT_FALSE(data.read("ENG.ini").has_value());
  EXPECT_EQ(data.read("FR.ini").value_or("").size(), plat::kMaxTextFileBytes);
  EXPECT_EQ(plat::readFile((tmp / "ENG.ini").string()).status, plat::FileRead::Status::Unreadable);
  EXPECT_EQ(plat::readFile((tmp / "none.ini").string()).status, plat::FileRead::Status::Missing);
}
