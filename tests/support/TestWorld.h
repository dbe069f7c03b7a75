#pragma once
// A whole game without a window: the engine with the game's catalogue, a
// GlobalState, and stand-ins for the device (storage in memory, services
// that record what was posted). Scenario tests build one, enter a scene,
// feed taps and keys, step until something holds and assert on state and
// on what was drawn.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "core/GlobalState.h"
#include "engine/Game.h"
#include "platform/Interfaces.h"

namespace testing_support {

class MemoryStorage final : public plat::Storage {
 public:
  std::optional<std::string> read(const std::string& name) const override;
  bool write(const std::string& name, const std::string& contents) override;
  void beginBatch() override { ++batchDepth_; }
  bool commitBatch(bool quiet = false) override;
  plat::SaveTicket lastTicket() const override { return ticket_; }
  plat::SaveProblem answer(plat::SaveTicket ticket) override;
  bool behind(const std::string& name) const override { return behind_.count(name) > 0; }
  std::vector<plat::SaveProblem> newProblems() override;
  std::map<std::string, std::string> files;
  // While set, every save fails so and changes nothing.
  plat::SaveProblem failWith = plat::SaveProblem::None;
  int writes = 0;
  // The names that reached the disk together, one set a landing: a write
  // outside a batch lands alone.
  std::vector<std::set<std::string>> landings;

 private:
  void land(std::map<std::string, std::string> landing, bool quiet);

  int batchDepth_ = 0;
  std::map<std::string, std::string> batch_;
  plat::SaveTicket ticket_ = 0;
  std::map<plat::SaveTicket, plat::SaveProblem> answers_;
  std::set<std::string> behind_;
  std::set<plat::SaveProblem> told_;
  std::vector<plat::SaveProblem> toTell_;
};

// Reads the game's real data/ folder.
class DataFolder final : public plat::GameData {
 public:
  std::optional<std::string> read(const std::string& name) const override;
  std::map<std::string, std::string> overrides;  // name -> contents, read before the folder
};

class FakeSystem final : public plat::SystemInfo {
 public:
  plat::OsKind os() const override { return kind; }
  plat::OsKind kind = plat::OsKind::Windows;
};

class FakeNetwork final : public plat::Network {
 public:
  bool connected() const override { return online; }
  bool online = true;
};

class FakeServices final : public plat::GameServices {
 public:
  bool signedIn() const override { return isSignedIn; }
  void startSignIn() override { ++signInStarts; }
  void signOut() override { isSignedIn = false; ++signOuts; }
  bool available() const override { return isAvailable; }
  void postAchievement(const std::string& id, double percent) override {
    achievements.push_back({id, percent});
  }
  void postScore(const std::string& id, double value) override { scores.push_back({id, value}); }
  void showAchievements() override { ++achievementScreens; }
  void showLeaderboards() override { ++leaderboardScreens; }

  bool isSignedIn = false;
  bool isAvailable = false;
  int signInStarts = 0;
  int signOuts = 0;
  int achievementScreens = 0;
  int leaderboardScreens = 0;
  std::vector<std::pair<std::string, double>> achievements;
  std::vector<std::pair<std::string, double>> scores;
};

struct WorldOptions {
  plat::OsKind os = plat::OsKind::Windows;
  bool online = true;
  std::uint64_t seed = 1;
  // Registers the scenes and types the test needs (defaults to the core only).
  std::function<void(eng::Registry&)> registrar;
};

class TestWorld {
 public:
  explicit TestWorld(WorldOptions options = {});
  ~TestWorld();

  // Enter a scene directly (no frame runs).
  void enter(const std::string& scene);
  void step(int frames = 1);
  // Steps until cond() holds (checked after each frame); false if maxFrames ran out.
  bool stepUntil(const std::function<bool()>& cond, int maxFrames);

  // Input in logical screen coordinates, delivered in the next frame's input step.
  void press(double sx, double sy, int finger = 0);
  void release(double sx, double sy, int finger = 0);
  void move(double sx, double sy, int finger = 0);
  // Press in the next frame, release two frames after it.
  void tap(double sx, double sy, int finger = 0);
  // The same at a point in scene coordinates, through the shown camera.
  void pressScene(double x, double y, int finger = 0);
  void releaseScene(double x, double y, int finger = 0);
  void tapScene(double x, double y, int finger = 0);
  void key(const std::string& name);

  template <class T>
  T* first() {
    return game->scene().first<T>();
  }
  template <class T>
  std::vector<T*> all() {
    return game->scene().all<T>();
  }
  const eng::DrawList& drawn() const { return game->drawList(); }
  eng::SoundModel& sound() { return game->sound(); }

  assets::Catalogue catalogue;
  GlobalState gs;
  MemoryStorage storage;
  DataFolder data;
  FakeSystem system;
  FakeNetwork network;
  FakeServices services;
  std::unique_ptr<plat::Platform> platform;
  std::unique_ptr<eng::Game> game;

 private:
  eng::FrameInput pending_;
  std::vector<std::pair<long, eng::PointerEvent>> later_;
};

}  // namespace testing_support
