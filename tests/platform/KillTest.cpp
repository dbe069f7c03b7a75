// The game killed in the middle of its saves: a purchase, a change of
// language and the end of a Blitz run. Whatever the moment, the next start
// finds Score.ini and Settings.ini whole and in agreement: both as before the
// change or both as after it, never the Goat Bucks taken without the item.
//
// Every step on disk is hit in turn through the storage's kill hook, then the
// game is killed at random moments. VELMORA_RANDOM_KILLS sets how many random
// kills each case gets (default 20).
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/FileStorage.h"

extern char** environ;

namespace fs = std::filesystem;

#ifdef VELMORA_BINARY

namespace {

struct Saves {
  std::string score, settings;
  bool operator==(const Saves&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Saves& s) {
  return os << "Score.ini [" << s.score << "] Settings.ini [" << s.settings << "]";
}

struct KillCase {
  const char* name;
  const char* scene;
  long frames;
  Saves before;
  std::string script;
};

std::string lines(const std::string& numbers) {
  std::istringstream in(numbers);
  std::string out, n;
  while (in >> n) out += n + "\n";
  return out;
}

std::string blitzTaps() {
  std::string s;
  for (int f = 100; f < 3000; f += 20)
    for (int q = 0; q < 4; ++q)
      s += "at " + std::to_string(f + 3 * q) + " tap " + std::to_string(q % 2 ? 960 : 320) + " " +
           std::to_string(q < 2 ? 180 : 540) + " " + std::to_string(q) + "\n";
  return s;
}

const std::vector<KillCase>& cases() {
  static const std::vector<KillCase> all = {
      {"Purchase",
       "rm_Customize",
       600,
       {lines("500 0 0 0 0 0 0 0"), lines("0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 4 0")},
       "at 150 tap 220 200\nat 300 tap 660 340\nat 450 tap 450 491\n"},
      {"LanguageChange",
       "rm_Loc",
       300,
       {lines("70 0 0 0 0 0 0 0"), lines("0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 4 0")},
       "at 150 tap 640 230\n"},
      {"EndOfBlitzRun",
       "rm_RevolutionMode_v2",
       3000,
       {lines("5 0 0 0 0 0 0 0"), lines("0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 0")},
       blitzTaps()},
  };
  return all;
}

std::string readAll(const fs::path& p) { return plat::readWholeFile(p.string()).value_or("<missing>"); }

void writeAll(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Whole: exactly `count` whole numbers, one a line, as the writer writes them.
bool whole(const std::string& text, int count) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos) return false;
    ++n;
  }
  return n == count && !text.empty() && text.back() == '\n';
}

class Child {
 public:
  Child(const std::vector<std::string>& args, const std::string& extraEnv) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(VELMORA_BINARY));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) envText.emplace_back(*e);
    if (!extraEnv.empty()) envText.push_back(extraEnv);
    std::vector<char*> envp;
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    started_ = posix_spawn(&pid_, VELMORA_BINARY, &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  bool started() const { return started_; }
  void kill() { ::kill(pid_, SIGKILL); }
  // The wait status.
  int wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
  }

 private:
  pid_t pid_ = -1;
  bool started_ = false;
};

class KillDuringSaves : public ::testing::TestWithParam<KillCase> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("velmora-kill-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    writeAll(folder_ / "script.txt", GetParam().script);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path data() const { return folder_ / "data"; }

  void freshData() {
    fs::remove_all(data());
    fs::create_directories(data());
    writeAll(data() / "Score.ini", GetParam().before.score);
    writeAll(data() / "Settings.ini", GetParam().before.settings);
  }

  std::vector<std::string> playArgs() const {
    const KillCase& c = GetParam();
    return {"--headless", "--seed", "1", "--frames", std::to_string(c.frames), "--scene", c.scene,
            "--script", (folder_ / "script.txt").string(), "--data-dir", data().string()};
  }

  // A start after the kill, which finishes what the kill left, then the files.
  Saves restartAndRead() {
    Child again({"--headless", "--frames", "1", "--data-dir", data().string()}, "");
    EXPECT_TRUE(again.started());
    EXPECT_EQ(again.wait(), 0);
    return {readAll(data() / "Score.ini"), readAll(data() / "Settings.ini")};
  }

  // Both files whole, both old or both new, nothing half-done left over.
  void expectWholeAndAgreeing(const Saves& after, const std::string& when) {
    const Saves found = restartAndRead();
    EXPECT_TRUE(whole(found.score, 8)) << when << ": " << found;
    EXPECT_TRUE(whole(found.settings, 21)) << when << ": " << found;
    EXPECT_TRUE(found == GetParam().before || found == after) << when << ": " << found;
    // No temporary file and no intent outlive the start after the kill.
    for (const auto& e : fs::directory_iterator(data())) {
      const std::string n = e.path().filename().string();
      EXPECT_NE(n[0], '.') << when << ": left " << n;
    }
  }

  fs::path folder_;
};

TEST_P(KillDuringSaves, BothFilesWholeAndInAgreement) {
  const KillCase& c = GetParam();
  // The change played through, unkilled.
  freshData();
  const auto t0 = std::chrono::steady_clock::now();
  {
    Child full(playArgs(), "");
    ASSERT_TRUE(full.started());
    ASSERT_EQ(full.wait(), 0);
  }
  const auto runTime = std::chrono::steady_clock::now() - t0;
  const Saves after{readAll(data() / "Score.ini"), readAll(data() / "Settings.ini")};
  ASSERT_NE(after, c.before) << "the case changes nothing";

  // Killed at each step on disk in turn, until a run goes through them all.
  int kills = 0;
  for (int stepNo = 1;; ++stepNo) {
    freshData();
    Child child(playArgs(), "VELMORA_KILL_AT_SAVE_STEP=" + std::to_string(stepNo));
    ASSERT_TRUE(child.started());
    const int status = child.wait();
    if (!WIFSIGNALED(status)) {
      EXPECT_EQ(status, 0);
      break;
    }
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    ++kills;
    expectWholeAndAgreeing(after, "killed at save step " + std::to_string(stepNo));
    ASSERT_LT(stepNo, 100) << "a save of two files takes a handful of steps";
  }
  EXPECT_GE(kills, 2);

  // Killed at random moments of the run.
  const char* n = std::getenv("VELMORA_RANDOM_KILLS");
  const int randomKills = n ? std::atoi(n) : 20;
  std::mt19937 rng(12345);
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(runTime).count();
  std::uniform_int_distribution<long> at(0, std::max<long>(span, 1));
  for (int i = 0; i < randomKills; ++i) {
    freshData();
    Child child(playArgs(), "");
    ASSERT_TRUE(child.started());
    std::this_thread::sleep_for(std::chrono::microseconds(at(rng)));
    child.kill();
    child.wait();
    ++kills;
    expectWholeAndAgreeing(after, "random kill " + std::to_string(i));
  }
  RecordProperty("kills", kills);
  std::printf("%s: %d kills, both files whole and agreeing after each\n", c.name, kills);
}

INSTANTIATE_TEST_SUITE_P(Game, KillDuringSaves, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif  // VELMORA_BINARY
