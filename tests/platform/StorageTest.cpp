// Saves replace their file whole or not at all; names never leave the folder.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/FileStorage.h"

namespace fs = std::filesystem;

namespace {

// Checks file saving and bundled-data lookup against real folders, each made fresh under the
// system's temporary directory and removed when the test ends. Crashes are imitated by subclasses
// whose replace step fails, which leaves a save written but not renamed into place. A restart is a
// new FileStorage on the same folder, because its constructor completes an interrupted batch and
// clears leftover temporaries. Tests then look at both the contents read back and the names left
// in the folder.
class TempFolder {
 public:
  // The process id keeps parallel test processes apart, and the counter keeps folders within one
  // process apart. The folder is not created here: a FileStorage does that, or the test itself
  // where it needs files beforehand.
  TempFolder() {
    path_ = fs::temp_directory_path() / ("velmora-storage-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(counter_++));
    // An earlier process with the same id may have left a folder of this name behind.
    fs::remove_all(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  std::string str() const { return path_.string(); }
  fs::path operator/(const std::string& s) const { return path_ / s; }
  // The order of a directory listing is unspecified, so callers expecting several names sort them
  // first. The folder must exist, or the iterator throws.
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
  // Reports failure without touching either file, so the caller is left with a finished temporary
  // and the old target.
  bool replace(const std::string&, const std::string&) override { return false; }
};

}  // namespace

TEST(FileStorage, CreatesItsFolderAndReplacesFilesWhole) {
  TempFolder tmp;
  // Neither nested nor app exists yet, so the missing parents have to be created as well.
  plat::FileStorage storage((tmp / "nested/app").string());
  ASSERT_TRUE(storage.ok());
  EXPECT_FALSE(storage.read("Score.ini").has_value());

  EXPECT_TRUE(storage.write("Score.ini", "10 20 30"));
  // The second text is shorter on purpose: writing over the old bytes in place would leave "70 20
  // 30".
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
  // Read through the same object whose save failed, so it must not remember the text that never
  // landed.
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
  // Just the soft limit goes down. The hard limit stays, so an ordinary user can raise the soft
  // one again.
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool wrote = storage.write("Score.ini", std::string(64 * 1024, '9'));
  // The limit is lifted before the signal handler returns and before any expectation prints, so
  // output sent to a file cannot run into it.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(wrote);
  EXPECT_EQ(storage.read("Score.ini"), "150 0 12 9 3 0 0 0");
  EXPECT_EQ(tmp.files(), std::vector<std::string>{"Score.ini"});
}

TEST(FileStorage, RefusesNamesThatLeaveTheFolder) {
  TempFolder tmp;
  plat::FileStorage storage((tmp / "app").string());
  // The storage above has already created the temporary folder on its way to app, so this file can
  // be opened. The unnamed stream closes at the end of the statement, which puts the text on disk.
  std::ofstream(tmp / "outside.ini") << "secret";
  // Covers the empty name, the dot names, both kinds of slash, an absolute path and a drive
  // prefix. The last name has a zero byte inside, so its length of 11 is given explicitly; a C
  // call would see just Score.ini.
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
  // The path names a plain file, so no folder can be made there. The constructor does not throw;
  // ok and write report the failure.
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
  // Seen from folder a, this path leads to a file that exists, so the refusal is due to the name.
  EXPECT_FALSE(data.read("../b/ENG.ini").has_value());
}

TEST(BundledData, FindsTheDataOfABuildFolderAndOfAnInstall) {
  TempFolder tmp;
  fs::create_directories(tmp / "build" / "data");
  std::ofstream(tmp / "build" / "data" / "ENG.ini") << "build";
  fs::create_directories(tmp / "usr" / "bin");
  fs::create_directories(tmp / "usr" / "share" / "velmora" / "data");
  std::ofstream(tmp / "usr" / "share" / "velmora" / "data" / "ENG.ini") << "installed";
  // Two layouts are recognised: a data folder right beside the program, and, for a program in
  // usr/bin, usr/share/velmora/data.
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
    // The target arrives as a path, so just its last part is compared with the chosen name.
    if (fs::path(final).filename() == victim_) return false;
    return FileStorage::replace(temp, final);
  }

 private:
  std::string victim_;
};

// Reads without going through a FileStorage, so the check does not rest on the class under test.
// The marker differs from any contents the tests save.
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
  // This closes the inner batch alone. It returns true although the folder is still empty, and the
  // outer commit does the writing, with the later text for Score.ini winning.
  EXPECT_TRUE(storage.commitBatch());
  EXPECT_TRUE(tmp.files().empty());
  EXPECT_TRUE(storage.commitBatch());
  EXPECT_EQ(storage.read("Score.ini"), "2");
  EXPECT_EQ(storage.read("Settings.ini"), "3");
  EXPECT_EQ(tmp.files().size(), 2u) << "the intent is gone once both are written";
}

TEST(FileStorage, IntentReadsBackOnlyWhole) {
  // Contents with line breaks and empty contents show that the parser has to go by the stated
  // length, not by lines.
  const std::map<std::string, std::string> files = {{"Score.ini", "7\n8\n"}, {"Settings.ini", ""}};
  const std::string text = plat::formatIntent(files);
  EXPECT_EQ(plat::parseIntent(text), files);
  // Each shorter prefix must be refused, from the empty text to the one lacking just the final
  // newline.
  for (size_t cut = 0; cut < text.size(); ++cut) EXPECT_FALSE(plat::parseIntent(text.substr(0, cut))) << cut;
  EXPECT_FALSE(plat::parseIntent("velmora-saves 1\n../x 1\nA\nend\n"));
  // The stated length of 5 swallows "A", the newline and "end", so no closing line is left.
  EXPECT_FALSE(plat::parseIntent("velmora-saves 1\nScore.ini 5\nA\nend\n"));
}

TEST(FileStorage, LeftoverTemporariesGoAtStart) {
  TempFolder tmp;
  fs::create_directories(tmp.str());
  std::ofstream(tmp / ".Score.ini.tmpA1b2C3") << "half";
  std::ofstream(tmp / "..saves.intent.tmpZZZZZZ") << "half";
  std::ofstream(tmp / ".LastRun-Blitz.script.tmp0a1B2c") << "half";
  std::ofstream(tmp / ".OnlineServices.txt.tmpQw3rTy") << "half";
  std::ofstream(tmp / ".OnlineFetched.txt.tmp9zY8xW") << "half";
  std::ofstream(tmp / "Score.ini") << "5";
  // Only what our saves name so goes; a file of someone else's that looks alike stays.
  std::ofstream(tmp / ".keep.tmp") << "not ours";
  std::ofstream(tmp / ".notes.txt.tmpABCDEF") << "not ours";
  std::ofstream(tmp / ".Score.ini.tmpABC") << "not ours";
  plat::FileStorage storage(tmp.str());
  auto names = tmp.files();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".Score.ini.tmpABC", ".keep.tmp", ".notes.txt.tmpABCDEF",
                                             "Score.ini"}));
}

// Root reads every file whatever its mode, so the test drops to an ordinary
// user in a child process first.
TEST(FileStorageDeathTest, UnreadableFileIsNeverSavedOver) {
  // In this style the child process runs the test again from its start, so the setup below happens
  // in both processes, each in a folder named after its own process id.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TempFolder tmp;
  fs::create_directories(tmp.str());
  std::ofstream(tmp / "Score.ini") << "9000 0 0 0 0 0 0 0";
  constexpr uid_t kNobody = 65534;
  if (::getuid() == 0) {
    // The folder changes owner too, so that the ordinary user can create files in it and the mode
    // of Score.ini is the one obstacle.
    ASSERT_EQ(::chown(tmp.str().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown((tmp / "Score.ini").c_str(), kNobody, kNobody), 0);
  }
  fs::permissions(tmp / "Score.ini", fs::perms::none);
  // The child exits with 3 if it cannot drop its rights, 1 if a check fails and 0 if all hold. The
  // group is changed first, since after setuid the process may no longer do so. The pattern admits
  // a single line of error output, so the repeated failures must be reported once.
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
  // The owner gets access back so that contentsOf can open the file.
  fs::permissions(tmp / "Score.ini", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(contentsOf(tmp / "Score.ini"), "9000 0 0 0 0 0 0 0");
}

TEST(FileStorage, TextFilesOverTheCapAreNotRead) {
  TempFolder tmp;
  fs::create_directories(tmp.str());
  // One byte over the cap is refused and exactly the cap, in the next file, is accepted.
  std::ofstream(tmp / "ENG.ini") << std::string(plat::kMaxTextFileBytes + 1, '\n');
  std::ofstream(tmp / "FR.ini") << std::string(plat::kMaxTextFileBytes, '\n');
  plat::BundledData data({tmp.str()});
  EXPECT_FALSE(data.read("ENG.ini").has_value());
  EXPECT_EQ(data.read("FR.ini").value_or("").size(), plat::kMaxTextFileBytes);
  // BundledData gives no value in either case, while readFile tells a file that is too large from
  // one that does not exist.
  EXPECT_EQ(plat::readFile((tmp / "ENG.ini").string()).status, plat::FileRead::Status::Unreadable);
  EXPECT_EQ(plat::readFile((tmp / "none.ini").string()).status, plat::FileRead::Status::Missing);
}

// An intent may name only the game's save files: one that names anything
// else is not replayed at all and is kept aside for a look.
TEST(FileStorage, AnIntentNamingOtherFilesIsRefusedAndKeptAside) {
  for (const char* hostile : {"notes.txt", ".bashrc", "Score.ini.bak", "LastRun-Blitz.script.tmpABCDEF",
                              "LastRun-.script", "GameServices.txt~", ".saves.intent"}) {
    SCOPED_TRACE(hostile);
    TempFolder tmp;
    fs::create_directories(tmp.str());
    std::ofstream(tmp / "Score.ini") << "100";
    const std::string intent = plat::formatIntent({{"Score.ini", "5"}, {hostile, "planted"}});
    std::ofstream(tmp / plat::FileStorage::kIntentName) << intent;
    plat::FileStorage storage(tmp.str());
    EXPECT_EQ(contentsOf(tmp / "Score.ini"), "100");
    EXPECT_EQ(contentsOf(tmp / plat::FileStorage::kRefusedIntentName), intent);
    EXPECT_FALSE(fs::exists(tmp / plat::FileStorage::kIntentName));
    if (std::string(hostile) != plat::FileStorage::kIntentName) {
      EXPECT_FALSE(fs::exists(tmp / hostile));
    }
  }
  for (const char* ours : {"Score.ini", "Settings.ini", "GameServices.txt", "LastRun-Versus.script",
                           "OnlineServices.txt", "OnlineFetched.txt"})
    EXPECT_TRUE(plat::isSaveFileName(ours)) << ours;
}

// All or nothing: while one of an intent's files cannot be replaced (a
// folder in its place), none is, the intent waits, and its files are not
// saved over; once it can, a start finishes it whole.
TEST(FileStorage, AnIntentWaitsWhileOneOfItsFilesIsNotAPlainFile) {
  TempFolder tmp;
  fs::create_directories(tmp / "Score.ini");
  std::ofstream(tmp / "Settings.ini") << "old";
  const std::string intent = plat::formatIntent({{"Score.ini", "5"}, {"Settings.ini", "new"}});
  std::ofstream(tmp / plat::FileStorage::kIntentName) << intent;
  {
    plat::FileStorage storage(tmp.str());
    EXPECT_EQ(contentsOf(tmp / "Settings.ini"), "old");
    EXPECT_EQ(contentsOf(tmp / plat::FileStorage::kIntentName), intent);
    EXPECT_FALSE(storage.write("Settings.ini", "newer"));
    EXPECT_EQ(contentsOf(tmp / "Settings.ini"), "old");
  }
  fs::remove(tmp / "Score.ini");
  plat::FileStorage again(tmp.str());
  EXPECT_EQ(contentsOf(tmp / "Score.ini"), "5");
  EXPECT_EQ(contentsOf(tmp / "Settings.ini"), "new");
  EXPECT_FALSE(fs::exists(tmp / plat::FileStorage::kIntentName));
}

// One copy of the game a folder: the second touches nothing, not even the
// first one's saves on their way; the folder is free once the first is gone.
TEST(FileStorage, OneCopyAFolder) {
  TempFolder tmp;
  auto first = std::make_unique<plat::FileStorage>(tmp.str());
  ASSERT_TRUE(first->ok());
  std::ofstream(tmp / ".Score.ini.tmpAbC123") << "on its way";
  {
    plat::FileStorage second(tmp.str());
    EXPECT_TRUE(second.busy());
    EXPECT_FALSE(second.ok());
    EXPECT_FALSE(second.write("Score.ini", "1"));
    EXPECT_TRUE(fs::exists(tmp / ".Score.ini.tmpAbC123"));
  }
  first.reset();
  plat::FileStorage later(tmp.str());
  EXPECT_FALSE(later.busy());
  EXPECT_TRUE(later.ok());
}

// The writer thread keeps the saves' order and batches; reads see a save
// the moment it is handed over, and flush() (or the end) waits for the disk.
TEST(FileStorage, TheWriterThreadKeepsOrderAndReadsSeeSavesOnTheirWay) {
  TempFolder tmp;
  {
    plat::FileStorage storage(tmp.str(), plat::FileStorage::Writer::Thread);
    for (int i = 1; i <= 20; ++i) {
      ASSERT_TRUE(storage.write("Score.ini", std::to_string(i)));
      EXPECT_EQ(storage.read("Score.ini"), std::to_string(i));
    }
    storage.beginBatch();
    storage.write("Score.ini", "a");
    storage.write("Settings.ini", "b");
    storage.commitBatch(/*quiet=*/true);
    const plat::SaveTicket batch = storage.lastTicket();
    EXPECT_EQ(storage.readFront("Settings.ini", 100), "b");
    storage.write("LastRun-Blitz.script", "run");
    EXPECT_EQ(storage.answer(batch), plat::SaveProblem::None);
    EXPECT_EQ(contentsOf(tmp / "Score.ini"), "a");
    EXPECT_EQ(contentsOf(tmp / "Settings.ini"), "b");
  }
  EXPECT_EQ(contentsOf(tmp / "LastRun-Blitz.script"), "run") << "the end waits for the saves";
  auto names = tmp.files();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"LastRun-Blitz.script", "Score.ini", "Settings.ini"}));
}

// Values are read from the front of a file of any size, up to the last word
// the front holds whole.
TEST(FileStorage, ALargeFileReadsFromItsFront) {
  TempFolder tmp;
  fs::create_directories(tmp.str());
  const size_t cap = plat::kMaxTextFileBytes;
  std::ofstream(tmp / "Score.ini") << "1234 5 6" << std::string(2 * cap, ' ') << "9";
  std::ofstream(tmp / "Settings.ini") << "1 " << std::string(cap - 5, ' ') << "234567";
  plat::FileStorage storage(tmp.str());
  EXPECT_EQ(storage.readFront("Score.ini", cap).value_or("").substr(0, 8), "1234 5 6");
  const std::string settings = storage.readFront("Settings.ini", cap).value_or("<none>");
  EXPECT_EQ(settings.find_first_not_of(' ', 1), std::string::npos) << "the cut word goes";
  EXPECT_EQ(settings.substr(0, 2), "1 ");
  EXPECT_TRUE(storage.write("Score.ini", "7")) << "a large file is no reason to stop saving";
}

// A full disk, on a small one of its own (root only): the save fails and
// keeps the old file, the failure is given once, the file is behind, and a
// later save with room writes it whole again.
TEST(FileStorage, AFullDiskIsToldOnceAndTheNextSaveWithRoomCatchesUp) {
  if (::getuid() != 0) GTEST_SKIP() << "mounting a small disk needs root";
  TempFolder tmp;
  fs::create_directories(tmp.str());
  if (::mount("tmpfs", tmp.str().c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small disk here: " << std::strerror(errno);
  struct Unmount {
    std::string at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{tmp.str()};
  std::ofstream(tmp / "Score.ini") << "100";
  {
    std::ofstream filler(tmp / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }
  plat::FileStorage storage(tmp.str(), plat::FileStorage::Writer::Thread);
  storage.write("Score.ini", std::string(8192, '5'));
  EXPECT_EQ(storage.answer(storage.lastTicket()), plat::SaveProblem::DiskFull);
  storage.write("Score.ini", std::string(8192, '6'));
  storage.flush();
  EXPECT_EQ(storage.newProblems(), std::vector<plat::SaveProblem>{plat::SaveProblem::DiskFull});
  EXPECT_TRUE(storage.newProblems().empty());
  EXPECT_TRUE(storage.behind("Score.ini"));
  EXPECT_EQ(storage.read("Score.ini"), "100") << "the disk keeps what it had";
  EXPECT_EQ(contentsOf(tmp / "Score.ini"), "100");

  fs::remove(tmp / "filler");
  storage.write("Score.ini", "7");
  storage.flush();
  EXPECT_FALSE(storage.behind("Score.ini"));
  EXPECT_EQ(contentsOf(tmp / "Score.ini"), "7");
}
