#pragma once
// What the game asks of the device it runs on. No SDL here: the game code
// sees only these, and tests hand it stand-ins.
#include <cstddef>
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

// Why a save did not reach the disk; each kind has its own words for the player.
enum class SaveProblem {
  None,
  DiskFull,  // no space (or quota) left
  ReadOnly,  // the folder or the file may not be written
  NoFolder,  // there is no usable save folder at all
  TooLong,   // the folder's path leaves no room for the save files' names
  Held,      // the file on disk could not be read (or an unfinished save waits on it), so it is kept as it is
  Failed,    // anything else the disk answered
};

// Names a save handed to the storage, to ask later how it went.
using SaveTicket = unsigned long long;

// The app's storage folder. Names are plain file names ("Score.ini"); a name
// with a path separator or ".." is refused.
class Storage {
 public:
  virtual ~Storage() = default;
  // The file as the saves handed over so far leave it (a save on its way
  // to the disk reads as written).
  virtual std::optional<std::string> read(const std::string& name) const = 0;
  // At most `maxBytes` from the front of the file: what a reader of values
  // from the front needs, however long the rest.
  virtual std::optional<std::string> readFront(const std::string& name, size_t maxBytes) const {
    (void)maxBytes;
    return read(name);
  }
  // Hands the file's new contents over to be replaced atomically; false if
  // it is refused at once (a bad name, a file kept as it is).
  virtual bool write(const std::string& name, const std::string& contents) = 0;
  // The writes between these two land together: a crash leaves all of them
  // on disk or none. Batches nest; the outermost end commits. A storage that
  // writes at once may leave both as they are. A `quiet` batch's failure is
  // told by its caller (through answer()), not among newProblems().
  virtual void beginBatch() {}
  virtual bool commitBatch(bool quiet = false) {
    (void)quiet;
    return true;
  }

  // The save handed over last (a write outside a batch, or a batch's end).
  virtual SaveTicket lastTicket() const { return 0; }
  // How that save went, waiting for it if it is still on its way.
  virtual SaveProblem answer(SaveTicket) { return SaveProblem::None; }
  // Waits until every save handed over is on the disk (or has failed).
  virtual void flush() {}
  // True while the file's latest save failed: the disk holds less than the
  // game does, and the next save that works should write it again.
  virtual bool behind(const std::string& name) const {
    (void)name;
    return false;
  }
  // The kinds of failure not told yet; each kind is given once a session.
  virtual std::vector<SaveProblem> newProblems() { return {}; }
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
