#pragma once
// The stores a services test runs on: a fresh SQLite file, or a fresh schema
// of the PostgreSQL named by VELMORA_TEST_POSTGRES (scripts/ci/services.sh
// starts one); without it the PostgreSQL cases skip.
#include <gtest/gtest.h>

#include <string>

namespace services_test {

enum class StoreKind { Sqlite, Postgres };

// A database of its own for one test, dropped when it goes.
class ScratchDatabase {
 public:
  explicit ScratchDatabase(StoreKind kind);
  ~ScratchDatabase();
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;

  bool available() const { return !url_.empty(); }
  const std::string& url() const { return url_; }  // for --db and openStorage
  // The bytes of the SQLite files (empty for PostgreSQL), to search for what must not be kept.
  std::string sqliteBytes() const;
  // One value a PostgreSQL query of the test's schema gives (empty for SQLite).
  std::string postgresValue(const std::string& sql) const;
  // Every text value of every table, to search for what must not be kept.
  std::string everything() const;

 private:
  StoreKind kind_;
  std::string url_;
  std::string dir_;
  std::string schema_;
  std::string admin_;
};

inline std::string storeName(const testing::TestParamInfo<StoreKind>& info) {
  return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

}  // namespace services_test
