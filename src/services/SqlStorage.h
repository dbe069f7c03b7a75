#pragma once
// The rules of the store, written once over a small connection interface:
// SqliteStorage and PostgresStorage give the connections, their schema and
// their dialect's statements. Every statement is prepared once per
// connection and run with bound parameters; no text from a request is ever
// part of a statement.
//
// Ranks come from kept counts, never from a count over the bests: for each
// board and span, score_counts holds how many players have each best score
// and score_buckets the same per block of 64 scores, so a rank is two short
// sums however many players there are.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "services/Storage.h"
#include "services/TopCache.h"

namespace services {

using SqlValue = std::variant<std::nullptr_t, long long, std::string>;
using SqlRow = std::vector<SqlValue>;

long long asInt(const SqlValue& v);
std::string asText(const SqlValue& v);

// The statements, in the order of kStatements in SqlStorage.cpp.
enum class Stmt {
  InsertPlayer,
  PlayerByToken,
  PlayerById,
  RenamePlayer,
  InsertRun,
  RunById,
  InsertBest,
  BestOf,
  BestToUpdate,
  UpdateBest,
  AddCount,
  AddBucket,
  AddTotal,
  Rank,
  CountsIn,
  Head,
  Total,
  Top,
  Ahead,
  Behind,
  Around,
  InsertAchievement,
  AchievementOf,
  AchievementsOf,
  Count
};

// The text of each Stmt, placeholders $1, $2 ..., for the connection to
// prepare; lockRows where the database locks rows read for an update (a
// database that runs one writer at a time needs not).
std::vector<std::string> statementTexts(bool lockRows);

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  virtual void beginWrite() = 0;
  virtual void beginRead() = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
  virtual std::vector<SqlRow> query(Stmt stmt, const std::vector<SqlValue>& params) = 0;
  virtual long long execute(Stmt stmt, const std::vector<SqlValue>& params) = 0;  // rows changed
  // A statement built by the store itself (bulk loads: many rows a statement), still with bound parameters.
  virtual void executeText(const std::string& sql, const std::vector<SqlValue>& params) = 0;
  // After rows were given ids of their own: later ids come after them.
  virtual void idsGiven() = 0;
  // Whether each statement is a round trip to a database server, rather
  // than a call in this process: reads then ask in one statement what they
  // can, and else in simpler steps.
  virtual bool roundTrips() const = 0;
};

// A player with a best, for bulk loads.
struct BulkPlayer {
  long long id = 0;
  std::string tokenHash;
  std::string name;
  long long score = 0;
};

// A failure the whole transaction may be tried again after (a deadlock or a
// serialization conflict between concurrent writers).
class RetryableError : public StorageError {
 public:
  using StorageError::StorageError;
};

class SqlStorage : public Storage {
 public:
  using Factory = std::function<std::unique_ptr<SqlConnection>()>;
  // `topLife`: how long a board's top is kept in the process (see TopCache); zero keeps none.
  SqlStorage(Factory factory, int connections, std::chrono::milliseconds topLife = std::chrono::seconds(1));

  Player createPlayer(const std::string& tokenHash, const std::string& name, long long now) override;
  std::optional<Player> playerByTokenHash(const std::string& tokenHash) override;
  void renamePlayer(long long playerId, const std::string& name) override;
  PostResult postRun(const RunRecord& run) override;
  bool hasRun(const std::string& runId) override;
  long long total(Board board, const std::string& spanKey) override;
  std::vector<Entry> top(Board board, const std::string& spanKey, int limit) override;
  std::optional<Standing> standing(Board board, const std::string& spanKey, long long playerId) override;
  std::vector<Entry> around(Board board, const std::string& spanKey, long long playerId, int before,
                            int after) override;
  BoardView view(Board board, const std::string& spanKey, int limit, std::optional<long long> playerId,
                 bool aroundMe) override;
  long long grantAchievement(long long playerId, const std::string& id, long long now) override;
  std::vector<Achievement> achievements(long long playerId) override;

  // Many runs in one transaction.
  void postRuns(const std::vector<RunRecord>& runs);
  // New players with their bests on one board and span, many rows a
  // statement, in one transaction (the bench's million players).
  void bulkLoad(Board board, const std::string& spanKey, const std::vector<BulkPlayer>& players,
                long long at);

 private:
  class Lease;
  template <class F>
  auto inRead(F&& f);
  template <class F>
  auto inWrite(F&& f);
  PostResult postOne(SqlConnection& c, const RunRecord& run);
  void kept(const RunRecord& run, const PostResult& result);
  std::vector<Entry> cachedTop(Board board, const std::string& spanKey, int limit);

  Factory factory_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<SqlConnection>> idle_;
  int open_ = 0;
  int max_;
  std::chrono::milliseconds topLife_;
  TopCache tops_;
};

}  // namespace services
