#pragma once
// What the services keep, behind one interface with one implementation per
// database (SqliteStorage, PostgresStorage). Every call is one transaction;
// a call that returns has committed. Safe to call from many threads at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace services {

enum class Board { Blitz, Classic };
const char* boardName(Board b);
std::optional<Board> boardFromName(const std::string& name);

struct Player {
  long long id = 0;
  std::string name;
};

// One entry of a board: a player's best within one span. Spans are named by
// keys ("all", "w2027-01-04" for the UTC week starting that Monday,
// "d2027-01-06" for a UTC day); see Spans.h.
struct Entry {
  long long rank = 0;  // 1 + the number of players with a higher score
  long long playerId = 0;
  std::string name;
  long long score = 0;
};

struct Standing {
  long long rank = 0;
  long long score = 0;
};

// A verified run, ready to be kept.
struct RunRecord {
  std::string runId;  // the run's own identity, from its replay
  long long playerId = 0;
  Board board = Board::Blitz;
  long long score = 0;
  long long frames = 0;
  long long postedAt = 0;             // seconds since the epoch, UTC
  std::vector<std::string> spanKeys;  // the spans the run counts in, "all" first
  std::vector<std::string> grants;    // achievements the run earns
};

struct PostResult {
  enum class Kind { Recorded, Repeat, OtherPlayer };
  Kind kind = Kind::Recorded;
  long long score = 0;  // the run's score (the first post's, for a repeat)
  long long best = 0;   // the poster's best of all time on the run's board
  long long rank = 0;   // the poster's rank of all time on the run's board
  Board board = Board::Blitz;
};

// What one read of a board shows.
struct BoardView {
  long long total = 0;         // players on the board in the span
  std::vector<Entry> entries;  // the top, or the entries around the player
  std::optional<Standing> me;  // the player's, when asked for and there
};

struct Achievement {
  std::string id;
  long long earnedAt = 0;
};

// A failure of the database itself (not of the caller's input).
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Storage {
 public:
  virtual ~Storage() = default;

  virtual Player createPlayer(const std::string& tokenHash, const std::string& name, long long now) = 0;
  virtual std::optional<Player> playerByTokenHash(const std::string& tokenHash) = 0;
  virtual void renamePlayer(long long playerId, const std::string& name) = 0;

  // Keeps a verified run and what it changes (bests, ranks, achievements) at
  // once. A run already kept changes nothing: Repeat for its own player,
  // OtherPlayer for anyone else.
  virtual PostResult postRun(const RunRecord& run) = 0;
  virtual bool hasRun(const std::string& runId) = 0;

  virtual long long total(Board board, const std::string& spanKey) = 0;
  virtual std::vector<Entry> top(Board board, const std::string& spanKey, int limit) = 0;
  virtual std::optional<Standing> standing(Board board, const std::string& spanKey, long long playerId) = 0;
  // Up to `before` entries ahead of the player, the player's, and up to
  // `after` behind (each at most 50), in board order; empty when the player
  // has no entry.
  virtual std::vector<Entry> around(Board board, const std::string& spanKey, long long playerId, int before,
                                    int after) = 0;

  // One read of a board: the top `limit` entries (at most 100 from a top
  // the store may keep a second, never without a run or a name it took
  // itself since), or (aroundMe, with the player on the board) `limit`
  // entries around the player; the total and the player's standing as they
  // are now.
  virtual BoardView view(Board board, const std::string& spanKey, int limit,
                         std::optional<long long> playerId, bool aroundMe) = 0;

  // Records an achievement once; returns when it was earned (now, or the
  // first time).
  virtual long long grantAchievement(long long playerId, const std::string& id, long long now) = 0;
  virtual std::vector<Achievement> achievements(long long playerId) = 0;
};

// Opens "sqlite:PATH" or "postgresql://..." (also "postgres://..."); throws
// StorageError when the database cannot be reached or prepared.
std::unique_ptr<Storage> openStorage(const std::string& url, int connections);

}  // namespace services
