#pragma once
// A services API on a loopback port in this process, over a scratch store,
// with a clock the test sets, and a client to call it.
#include <httplib.h>

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "Stores.h"
#include "services/Api.h"
#include "services/ReplayPool.h"
#include "services/Storage.h"

namespace services_test {

struct Reply {
  int status = 0;
  nlohmann::json body;
  httplib::Headers headers;
  std::string header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
  }
};

class Harness {
 public:
  struct Options {
    services::ApiConfig config;
    int workers = 2;
    int queue = 16;
    std::chrono::milliseconds replayTime{300};
  };
  Harness(const std::string& dbUrl, services::Verifier& verifier, Options options);
  ~Harness();

  // Calls the API; `token` goes in Authorization when not empty.
  Reply call(const std::string& method, const std::string& path, const std::string& body = {},
             const std::string& token = {}, const httplib::Headers& extra = {});
  Reply newPlayer(const std::string& name = {});
  Reply postRun(const std::string& token, const std::string& replay, long long score);

  services::Storage& storage() { return *storage_; }
  std::atomic<long long> clock{1'798'761'600};  // 2027-01-01T00:00:00Z, a Friday
  // What the server logged; complete once the server is stopped.
  std::string log();
  void stop();
  int port() const { return port_; }

 private:
  std::unique_ptr<services::Storage> storage_;
  std::unique_ptr<services::ReplayPool> pool_;
  std::unique_ptr<services::ServicesApi> api_;
  httplib::Server server_;
  std::thread thread_;
  std::ostringstream log_;
  int port_ = 0;
};

}  // namespace services_test
