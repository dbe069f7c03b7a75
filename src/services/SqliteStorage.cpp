#include "services/SqliteStorage.h"

#include <sqlite3.h>

#include <mutex>

#include "services/SqlStorage.h"

namespace services {
namespace {

// Each connection runs this whole text on opening, so every statement must do nothing on a file
// that already has its tables. IF NOT EXISTS also means that a column changed here does not reach
// an existing table.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  token_hash TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS runs(
  run_id TEXT PRIMARY KEY,
  player_id INTEGER NOT NULL,
  board TEXT NOT NULL,
  score INTEGER NOT NULL,
  frames INTEGER NOT NULL,
  posted_at INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS bests(
  board TEXT NOT NULL,
  span_key TEXT NOT NULL,
  player_id INTEGER NOT NULL,
  score INTEGER NOT NULL,
  neg_score INTEGER NOT NULL,
  achieved_at INTEGER NOT NULL,
  PRIMARY KEY(board, span_key, player_id)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS bests_order ON bests(board, span_key, neg_score, achieved_at, player_id);
CREATE TABLE IF NOT EXISTS score_counts(
  board TEXT NOT NULL, span_key TEXT NOT NULL, score INTEGER NOT NULL, n INTEGER NOT NULL,
  PRIMARY KEY(board, span_key, score)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS score_buckets(
  board TEXT NOT NULL, span_key TEXT NOT NULL, bucket INTEGER NOT NULL, n INTEGER NOT NULL,
  PRIMARY KEY(board, span_key, bucket)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS board_totals(
  board TEXT NOT NULL, span_key TEXT NOT NULL, n INTEGER NOT NULL,
  PRIMARY KEY(board, span_key)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS achievements(
  player_id INTEGER NOT NULL, id TEXT NOT NULL, earned_at INTEGER NOT NULL,
  PRIMARY KEY(player_id, id)) WITHOUT ROWID;
)sql";

// SQLite numbers its parameters ?1, ?2 ...
std::string sqliteText(const std::string& text) {
  // "$2" becomes "?2". The swap ignores quoting, so a dollar sign inside a string literal would
  // change too.
  std::string out = text;
  for (char& ch : out)
    if (ch == '$') ch = '?';
  return out;
}

class SqliteConnection final : public SqlConnection {
 public:
  SqliteConnection(const std::string& path, std::mutex& writers) : writers_(writers) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
      // A failed open usually still gives a handle, which holds the message, so the text is copied
      // before the handle is closed.
      const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw StorageError("cannot open " + path + ": " + why);
    }
    try {
      // Set first, so that the steps below also wait up to 10 seconds for another process's lock.
      sqlite3_busy_timeout(db_, 10000);
      run("PRAGMA journal_mode=WAL");
      run("PRAGMA synchronous=FULL");
      // Reads straight from the file's pages, shared by every connection,
      // rather than each connection's own copies.
      run("PRAGMA mmap_size=4294967296");
      // A negative size counts KiB: 16384 KiB is 16 MiB for each connection.
      run("PRAGMA cache_size=-16384");
      {
        std::lock_guard lock(writers_);
        run("BEGIN IMMEDIATE");
        run(kSchema);
        run("COMMIT");
      }
      const auto texts = statementTexts(false);
      // Null entries let close() run after a failed prepare, since finalizing null does nothing.
      stmts_.resize(texts.size(), nullptr);
      for (size_t i = 0; i < texts.size(); ++i) {
        if (sqlite3_prepare_v3(db_, sqliteText(texts[i]).c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmts_[i],
                               nullptr) != SQLITE_OK)
          fail("prepare");
      }
    } catch (...) {
      // The destructor does not run when a constructor throws, so the handle and statements are
      // released here.
      close();
      throw;
    }
  }
  ~SqliteConnection() override { close(); }

  void beginWrite() override {
    // Threads queue on the mutex instead of polling for the file's lock. If BEGIN throws, the
    // mutex stays held until rollback(), so the caller must call that then too.
    lock_ = std::unique_lock(writers_);
    run("BEGIN IMMEDIATE");
  }
  // A plain BEGIN takes its snapshot at the first read; in WAL mode it does not block the writer.
  void beginRead() override { run("BEGIN"); }
  void commit() override {
    // The mutex is released after COMMIT, so the next writer finds the file's lock free; if COMMIT
    // throws, it stays held until rollback().
    run("COMMIT");
    if (lock_.owns_lock()) lock_.unlock();
  }
  void rollback() override {
    if (lock_.owns_lock()) lock_.unlock();
    if (!sqlite3_get_autocommit(db_)) run("ROLLBACK");
  }

  std::vector<SqlRow> query(Stmt stmt, const std::vector<SqlValue>& params) override {
    sqlite3_stmt* s = bind(stmt, params);
    std::vector<SqlRow> rows;
    for (;;) {
      const int rc = sqlite3_step(s);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        // The reset reports the failed step's error again, so fail() still finds it.
        sqlite3_reset(s);
        fail("step");
      }
      SqlRow row;
      const int n = sqlite3_column_count(s);
      for (int i = 0; i < n; ++i) {
        switch (sqlite3_column_type(s, i)) {
          case SQLITE_INTEGER:
            row.emplace_back(static_cast<long long>(sqlite3_column_int64(s, i)));
            break;
          case SQLITE_NULL:
            row.emplace_back(nullptr);
            break;
          // Floats and blobs come out as text too.
          default:
            row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                                         static_cast<size_t>(sqlite3_column_bytes(s, i))));
        }
      }
      rows.push_back(std::move(row));
    }
    sqlite3_reset(s);
    return rows;
  }

  long long execute(Stmt stmt, const std::vector<SqlValue>& params) override {
    query(stmt, params);
    // SQLite counts the latest INSERT, UPDATE or DELETE, so after any other statement this is
    // still the earlier count.
    return sqlite3_changes64(db_);
  }

  void executeText(const std::string& sql, const std::vector<SqlValue>& params) override {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sqliteText(sql).c_str(), -1, &s, nullptr) != SQLITE_OK) fail("prepare");
    const int rc = [&] {
      bindTo(s, params);
      return sqlite3_step(s);
    }();
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) fail("step");
  }

  void idsGiven() override {}  // AUTOINCREMENT follows the largest id given
  bool roundTrips() const override { return false; }

 private:
  sqlite3_stmt* bind(Stmt stmt, const std::vector<SqlValue>& params) {
    // A Stmt's value is its index in statementTexts, so the two must keep the same order.
    sqlite3_stmt* s = stmts_[static_cast<size_t>(stmt)];
    bindTo(s, params);
    return s;
  }

  void bindTo(sqlite3_stmt* s, const std::vector<SqlValue>& params) {
    // Parameters beyond the given ones become null instead of keeping the last call's values.
    sqlite3_clear_bindings(s);
    for (size_t i = 0; i < params.size(); ++i) {
      const int at = static_cast<int>(i + 1);
      int rc = SQLITE_OK;
      if (const auto* v = std::get_if<long long>(&params[i])) {
        rc = sqlite3_bind_int64(s, at, *v);
      } else if (const auto* t = std::get_if<std::string>(&params[i])) {
        // TRANSIENT makes SQLite copy the text, so params need not outlive the call.
        rc = sqlite3_bind_text64(s, at, t->data(), t->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      } else {
        rc = sqlite3_bind_null(s, at);
      }
      if (rc != SQLITE_OK) fail("bind");
    }
  }

  void run(const char* sql) {
    char* err = nullptr;
    // sqlite3_exec runs every statement in the text, which kSchema needs.
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      const std::string why = err ? err : "?";
      sqlite3_free(err);
      const int code = sqlite3_errcode(db_);
      if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw RetryableError("sqlite: " + why);
      throw StorageError("sqlite: " + why);
    }
  }

  [[noreturn]] void fail(const char* what) {
    // This is the connection's latest error, so no other call on db_ that could replace it may
    // come between the failure and here.
    const int code = sqlite3_errcode(db_);
    const std::string why = std::string("sqlite ") + what + ": " + sqlite3_errmsg(db_);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw RetryableError(why);
    throw StorageError(why);
  }

  void close() {
    // Statements go first: sqlite3_close refuses to close a connection that still has any.
    for (auto* s : stmts_) sqlite3_finalize(s);
    stmts_.clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
  }

  sqlite3* db_ = nullptr;
  std::vector<sqlite3_stmt*> stmts_;
  std::mutex& writers_;
  // Owns writers_ only during a write transaction.
  std::unique_lock<std::mutex> lock_;
};

}  // namespace

std::unique_ptr<Storage> openSqliteStorage(const std::string& path, int connections) {
  // SQLite counts the memory it takes under one lock for the whole process
  // unless told not to, before it first starts; many connections reading at
  // once then wait on each other's allocations. (Once started, it says no
  // and keeps counting.)
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  // One mutex per opened store; two stores on the same file take turns through SQLite's own lock.
  auto writers = std::make_shared<std::mutex>();
  struct Owning : SqlStorage {
    Owning(Factory f, int n, std::shared_ptr<std::mutex> w)
        : SqlStorage(std::move(f), n), keep(std::move(w)) {}
    std::shared_ptr<std::mutex> keep;
  };
  std::mutex* w = writers.get();
  return std::make_unique<Owning>([path, w] { return std::make_unique<SqliteConnection>(path, *w); },
                                  connections, writers);
}

}  // namespace services
