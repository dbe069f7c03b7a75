#pragma once
// What the game asks of the device it runs on. No SDL here: the game code
// sees only these, and tests hand it stand-ins.
#include <optional>
#include <string>
#include <vector>

namespace plat {

enum class OsKind { Android, Windows, Other };

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  virtual OsKind os() const = 0;
};

class Network {
 public:
  virtual ~Network() = default;
  virtual bool connected() const = 0;
};

// The app's storage folder. Names are plain file names ("Score.ini"); a name
// with a path separator or ".." is refused.
class Storage {
 public:
  virtual ~Storage() = default;
  virtual std::optional<std::string> read(const std::string& name) const = 0;
  // Replaces the file atomically; false if it could not be written.
  virtual bool write(const std::string& name, const std::string& contents) = 0;
  // The writes between these two land together: a crash leaves all of them
  // on disk or none. Batches nest; the outermost end commits. A storage that
  // writes at once may leave both as they are.
  virtual void beginBatch() {}
  virtual bool commitBatch() { return true; }
};

// Read-only files shipped with the game (data/): language files, service ids.
class GameData {
 public:
  virtual ~GameData() = default;
  virtual std::optional<std::string> read(const std::string& name) const = 0;
};

// The platform's game services (sign-in, achievements, leaderboards).
class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual bool signedIn() const = 0;
  virtual void startSignIn() = 0;
  virtual void signOut() = 0;
  virtual bool available() const = 0;
  virtual void postAchievement(const std::string& id, double percent) = 0;
  virtual void postScore(const std::string& leaderboardId, double value) = 0;
  virtual void showAchievements() = 0;
  virtual void showLeaderboards() = 0;
  // Advanced once a frame by the game loop (sign-in completes after a short moment).
  virtual void tick() {}
  // Whether these are the game's own online services, which every system
  // has (the platform's own, such as a phone's, are there only on that system).
  virtual bool ours() const { return false; }
};

// Everything above, as the game code reaches it through its Game.
struct Platform {
  SystemInfo& system;
  Network& network;
  Storage& storage;
  GameData& data;
  GameServices& services;
};

}  // namespace plat
