#pragma once
// The store in one SQLite file (write-ahead log, each commit synced to disk
// before it returns). Writers of one process take turns; several processes
// on one file also work, waiting on SQLite's lock.
#include <memory>
#include <string>

#include "services/Storage.h"

namespace services {

std::unique_ptr<Storage> openSqliteStorage(const std::string& path, int connections);

}  // namespace services
