/*
 * Picks the store by the URL's prefix; any other prefix throws before a store is opened.
 */
#include "services/PostgresStorage.h"
#include "services/SqliteStorage.h"

namespace services {

std::unique_ptr<Storage> openStorage(const std::string& url, int connections) {
  if (url.rfind("sqlite:", 0) == 0) {
    std::string path = url.substr(7);
    if (path.rfind("//", 0) == 0) path = path.substr(2);
    if (path.empty()) throw StorageError("--db sqlite:PATH needs a path");
    return openSqliteStorage(path, connections);
  }
  if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0)
    return openPostgresStorage(url, connections);
  throw StorageError("--db takes sqlite:PATH or postgresql://...");
}

}  // namespace services
