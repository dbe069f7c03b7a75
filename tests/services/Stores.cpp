/*
 * Gives each test storage of its own, as a temporary directory for SQLite or a schema for
 * PostgreSQL, named by process id and a counter so that neither two tests nor two test processes
 * share one. The constructor sets either the directory name or the schema name, or neither when no
 * server is configured, and the readers and destructor go by which is set. The schema is created
 * and dropped over the admin connection, while queries use the url that selects it.
 */
#include "Stores.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace services_test {
namespace {

std::atomic<int> counter{0};

// Returns the cells row by row, each followed by a newline. A failed connection or statement is
// recorded as a test failure and gives "", so the caller carries on.
std::string runAdmin(const std::string& conninfo, const std::string& sql) {
  PGconn* c = PQconnectdb(conninfo.c_str());
  std::string out;
  if (PQstatus(c) == CONNECTION_OK) {
    // Keeps notices, such as those DROP ... CASCADE raises, out of the test output.
    PQclear(PQexec(c, "SET client_min_messages = warning"));
    PGresult* r = PQexec(c, sql.c_str());
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0) {
      for (int i = 0; i < PQntuples(r); ++i)
        for (int j = 0; j < PQnfields(r); ++j) out += std::string(PQgetvalue(r, i, j)) + "\n";
    } else if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
      ADD_FAILURE() << "postgresql: " << PQresultErrorMessage(r);
    }
    PQclear(r);
  } else {
    ADD_FAILURE() << "cannot reach " << conninfo << ": " << PQerrorMessage(c);
  }
  PQfinish(c);
  return out;
}

}  // namespace

ScratchDatabase::ScratchDatabase(StoreKind kind) : kind_(kind) {
  const int n = counter++;
  if (kind == StoreKind::Sqlite) {
    dir_ = (std::filesystem::temp_directory_path() /
            ("velmora-services-" + std::to_string(getpid()) + "-" + std::to_string(n)))
               .string();
    // Process ids are reused, so an earlier run may have left this directory behind.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    url_ = "sqlite:" + dir_ + "/services.sqlite";
    return;
  }
  const char* base = std::getenv("VELMORA_TEST_POSTGRES");
  if (!base || !*base) return;
  admin_ = base;
  schema_ = "t" + std::to_string(getpid()) + "_" + std::to_string(n);
  runAdmin(admin_, "CREATE SCHEMA " + schema_);
  // The base must be in URI form. %3D is an encoded '=' inside the value: with no '?' in the base,
  // the schema t812_0 adds "?options=-csearch_path%3Dt812_0".
  url_ = admin_ + (admin_.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema_;
}

ScratchDatabase::~ScratchDatabase() {
  if (!dir_.empty()) std::filesystem::remove_all(dir_);
  if (!schema_.empty()) runAdmin(admin_, "DROP SCHEMA " + schema_ + " CASCADE");
}

std::string ScratchDatabase::sqliteBytes() const {
  std::string all;
  if (dir_.empty()) return all;
  // Takes in the journal or write-ahead log SQLite may keep beside the database too.
  for (const auto& f : std::filesystem::directory_iterator(dir_)) {
    std::ifstream in(f.path(), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    all += ss.str();
  }
  return all;
}

std::string ScratchDatabase::postgresValue(const std::string& sql) const {
  if (schema_.empty()) return {};
  return runAdmin(url_, sql);
}

std::string ScratchDatabase::everything() const {
  if (kind_ == StoreKind::Sqlite) return sqliteBytes();
  std::string all;
  // Casting the table alias to text gives whole rows, so no column has to be named.
  for (const char* t : {"players", "runs", "bests", "achievements"})
    all += postgresValue(std::string("SELECT t::text FROM ") + t + " t");
  return all;
}

}  // namespace services_test
