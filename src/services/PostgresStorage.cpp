/*
 * Runs the shared SQL store over libpq. Each connection sets up the schema and prepares every
 * statement when it opens, so later queries send only a statement's name and its parameters as
 * text. Writes run in a transaction from beginWrite to commit or rollback, while reads open none.
 * Every result goes through check, which turns a failure into StorageError, or into RetryableError
 * where a fresh attempt can succeed. SqlStorage is given a factory that opens such connections.
 */
#include "services/PostgresStorage.h"

#include <libpq-fe.h>

#include <cstring>

#include "services/SqlStorage.h"

namespace services {
namespace {

// Every new connection runs this whole text again, which IF NOT EXISTS allows. A table that exists
// is left as it is, so a column changed here does not reach an older database.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players(
  id BIGSERIAL PRIMARY KEY,
  token_hash TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  created_at BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS runs(
  run_id TEXT PRIMARY KEY,
  player_id BIGINT NOT NULL,
  board TEXT NOT NULL,
  score BIGINT NOT NULL,
  frames BIGINT NOT NULL,
  posted_at BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS bests(
  board TEXT NOT NULL,
  span_key TEXT NOT NULL,
  player_id BIGINT NOT NULL,
  score BIGINT NOT NULL,
  neg_score BIGINT NOT NULL,
  achieved_at BIGINT NOT NULL,
  PRIMARY KEY(board, span_key, player_id));
CREATE INDEX IF NOT EXISTS bests_order ON bests(board, span_key, neg_score, achieved_at, player_id);
CREATE TABLE IF NOT EXISTS score_counts(
  board TEXT NOT NULL, span_key TEXT NOT NULL, score BIGINT NOT NULL, n BIGINT NOT NULL,
  PRIMARY KEY(board, span_key, score));
CREATE TABLE IF NOT EXISTS score_buckets(
  board TEXT NOT NULL, span_key TEXT NOT NULL, bucket BIGINT NOT NULL, n BIGINT NOT NULL,
  PRIMARY KEY(board, span_key, bucket));
CREATE TABLE IF NOT EXISTS board_totals(
  board TEXT NOT NULL, span_key TEXT NOT NULL, n BIGINT NOT NULL,
  PRIMARY KEY(board, span_key));
CREATE TABLE IF NOT EXISTS achievements(
  player_id BIGINT NOT NULL, id TEXT NOT NULL, earned_at BIGINT NOT NULL,
  PRIMARY KEY(player_id, id));
)sql";

// Owns one libpq result and clears it once, which is why it cannot be copied. PQclear accepts
// null.
class PgResult {
 public:
  explicit PgResult(PGresult* r) : r_(r) {}
  ~PgResult() { PQclear(r_); }
  PgResult(const PgResult&) = delete;
  PgResult& operator=(const PgResult&) = delete;
  PGresult* get() const { return r_; }

 private:
  PGresult* r_;
};

class PostgresConnection final : public SqlConnection {
 public:
  explicit PostgresConnection(const std::string& conninfo) {
    conn_ = PQconnectdb(conninfo.c_str());
    // libpq returns null only when out of memory; a failed connection is still an object that must
    // be finished. Its message is copied first, because PQfinish frees it.
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
      const std::string why = conn_ ? PQerrorMessage(conn_) : "out of memory";
      PQfinish(conn_);
      conn_ = nullptr;
      throw StorageError("cannot connect to PostgreSQL: " + why);
    }
    // A constructor that throws gets no destructor call, so the connection has to be closed here.
    try {
      run("SET client_min_messages = warning");
      // Several servers may start at once: one creates the schema at a time.
      run("SELECT pg_advisory_lock(7270422)");
      // The advisory lock belongs to the session: if this fails, closing the connection releases
      // it and other servers do not wait forever.
      run(kSchema);
      run("SELECT pg_advisory_unlock(7270422)");
      const auto texts = statementTexts(true);
      for (size_t i = 0; i < texts.size(); ++i) {
        // exec builds the same name from the Stmt's number, so the order of statementTexts must
        // match the order of the enum.
        const std::string name = "s" + std::to_string(i);
        PgResult r(PQprepare(conn_, name.c_str(), texts[i].c_str(), 0, nullptr));
        check(r.get(), "prepare");
      }
    } catch (...) {
      PQfinish(conn_);
      conn_ = nullptr;
      throw;
    }
  }
  ~PostgresConnection() override { PQfinish(conn_); }

  void beginWrite() override {
    run("BEGIN ISOLATION LEVEL READ COMMITTED");
    writing_ = true;
  }
  // A read is its statements one by one, each seeing what is committed when
  // it runs: two round trips fewer, and a board a moment old at worst.
  void beginRead() override { writing_ = false; }
  void commit() override {
    if (writing_) run("COMMIT");
    writing_ = false;
  }
  void rollback() override {
    // A lost connection cannot roll back, so the caller hears of it by an exception. A transaction
    // with a failed statement is not idle and still needs its ROLLBACK.
    if (PQstatus(conn_) != CONNECTION_OK) throw StorageError("connection lost");
    if (PQtransactionStatus(conn_) != PQTRANS_IDLE) run("ROLLBACK");
  }

  std::vector<SqlRow> query(Stmt stmt, const std::vector<SqlValue>& params) override {
    PgResult r(exec(stmt, params));
    std::vector<SqlRow> rows;
    const int n = PQntuples(r.get());
    const int cols = PQnfields(r.get());
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      SqlRow row;
      for (int j = 0; j < cols; ++j) {
        // PQgetvalue gives an empty string for NULL too, so only this test tells the two apart.
        // Other values, numbers included, become strings.
        if (PQgetisnull(r.get(), i, j)) {
          row.emplace_back(nullptr);
        } else {
          row.emplace_back(
              std::string(PQgetvalue(r.get(), i, j), static_cast<size_t>(PQgetlength(r.get(), i, j))));
        }
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  long long execute(Stmt stmt, const std::vector<SqlValue>& params) override {
    PgResult r(exec(stmt, params));
    const char* n = PQcmdTuples(r.get());
    // PQcmdTuples is empty for statements that have no row count; they return 0.
    return n && *n ? std::atoll(n) : 0;
  }

  void executeText(const std::string& sql, const std::vector<SqlValue>& params) override {
    std::vector<std::string> text;
    std::vector<const char*> values;
    textOf(params, text, values);
    PgResult r(PQexecParams(conn_, sql.c_str(), static_cast<int>(params.size()), nullptr, values.data(),
                            nullptr, nullptr, 0));
    check(r.get(), "bulk");
  }

  bool roundTrips() const override { return true; }

  void idsGiven() override {
    // Rows inserted with their own ids do not move the sequence. After this, a highest id of 57
    // makes the next one 58; an empty table continues at 2.
    run("SELECT setval(pg_get_serial_sequence('players', 'id'), (SELECT COALESCE(MAX(id), 1) FROM players))");
  }

 private:
  static void textOf(const std::vector<SqlValue>& params, std::vector<std::string>& text,
                     std::vector<const char*>& values) {
    // text gets its full size before any pointer is taken, as growing it later would leave values
    // dangling. String parameters are not copied, so params must outlive the call; what is neither
    // number nor string stays null and is sent as NULL.
    text.assign(params.size(), {});
    values.assign(params.size(), nullptr);
    for (size_t i = 0; i < params.size(); ++i) {
      if (const auto* v = std::get_if<long long>(&params[i])) {
        text[i] = std::to_string(*v);
        values[i] = text[i].c_str();
      } else if (const auto* t = std::get_if<std::string>(&params[i])) {
        values[i] = t->c_str();
      }
    }
  }

  PGresult* exec(Stmt stmt, const std::vector<SqlValue>& params) {
    std::vector<std::string> text;
    std::vector<const char*> values;
    textOf(params, text, values);
    const std::string name = "s" + std::to_string(static_cast<int>(stmt));
    PGresult* r = PQexecPrepared(conn_, name.c_str(), static_cast<int>(params.size()), values.data(), nullptr,
                                 nullptr, 0);
    // The caller owns the result only if this returns, so a failed one is cleared here.
    try {
      check(r, "query");
    } catch (...) {
      PQclear(r);
      throw;
    }
    return r;
  }

  void run(const char* sql) {
    PgResult r(PQexec(conn_, sql));
    check(r.get(), sql);
  }

  void check(PGresult* r, const char* what) {
    const auto status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    // Long SQL such as the schema is named just "statement", which keeps messages short.
    std::string why = std::string("postgresql ") + (std::strlen(what) > 40 ? "statement" : what) + ": " +
                      (r ? PQresultErrorMessage(r) : PQerrorMessage(conn_));
    // PostgreSQL's codes for a deadlock and a serialization failure: the same work may succeed
    // when run again.
    if (state && (std::strcmp(state, "40P01") == 0 || std::strcmp(state, "40001") == 0))
      throw RetryableError(why);
    throw StorageError(why);
  }

  PGconn* conn_ = nullptr;
  bool writing_ = false;
};

}  // namespace

std::unique_ptr<Storage> openPostgresStorage(const std::string& conninfo, int connections) {
  return std::make_unique<SqlStorage>([conninfo] { return std::make_unique<PostgresConnection>(conninfo); },
                                      connections);
}

}  // namespace services
