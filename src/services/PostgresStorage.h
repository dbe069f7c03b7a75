#pragma once
// The store in PostgreSQL, for several server processes on several machines
// over one database. Writers that meet in a deadlock are tried again.
#include <memory>
#include <string>

#include "services/Storage.h"

namespace services {

// `conninfo` is a libpq URL (postgresql://user@host:port/db?...).
std::unique_ptr<Storage> openPostgresStorage(const std::string& conninfo, int connections);

}  // namespace services
