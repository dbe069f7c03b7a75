/*
 * Runs the whole services API inside the test process and calls it as a real HTTP client would.
 * The constructor builds from the bottom up, storage, replay pool, API, then the server that
 * listens on its own thread, and returns only when that server is running. Each call opens a
 * client of its own and turns the answer into a Reply; creating players and posting runs are calls
 * with a prepared body. The log is shared with the server, so it is read after the stop.
 */
#include "Harness.h"

namespace services_test {

Harness::Harness(const std::string& dbUrl, services::Verifier& verifier, Options options) {
  storage_ = services::openStorage(dbUrl, 8);
  pool_ = std::make_unique<services::ReplayPool>(verifier, options.workers, options.queue, options.replayTime,
                                                 options.config.maxFrames);
  // Read anew on each use, so a test that moves `clock` moves the server's time at once.
  options.config.now = [this] { return clock.load(); };
  options.config.log = &log_;
  api_ = std::make_unique<services::ServicesApi>(*storage_, *pool_, options.config);
  api_->install(server_);
  server_.set_payload_max_length(2u << 20);
  // Binding before the thread starts makes the port known to the callers.
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Harness::~Harness() {
  stop();
  // What went wrong inside the server, for a test that failed.
  if (testing::Test::HasFailure()) {
    std::istringstream lines(log_.str());
    for (std::string line; std::getline(lines, line);)
      if (line.find("error") != std::string::npos) std::cerr << "server: " << line << '\n';
  }
}

void Harness::stop() {
  // A test may have stopped the server already, and the destructor stops it again.
  if (!thread_.joinable()) return;
  server_.stop();
  thread_.join();
}

std::string Harness::log() { return log_.str(); }

Reply Harness::call(const std::string& method, const std::string& path, const std::string& body,
                    const std::string& token, const httplib::Headers& extra) {
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(30, 0);
  httplib::Headers headers = extra;
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  httplib::Result r = method == "GET"     ? client.Get(path, headers)
                      : method == "POST"  ? client.Post(path, headers, body, "application/json")
                      : method == "PATCH" ? client.Patch(path, headers, body, "application/json")
                                          : client.Options(path, headers);
  Reply reply;
  if (!r) {
    ADD_FAILURE() << method << ' ' << path << ": no answer (" << httplib::to_string(r.error()) << ")";
    return reply;
  }
  reply.status = r->status;
  reply.headers = r->headers;
  // Parses without throwing, as some answers, such as a preflight's, have no JSON.
  reply.body = nlohmann::json::parse(r->body, nullptr, false);
  return reply;
}

Reply Harness::newPlayer(const std::string& name) {
  // Without a name the field is left out, so the server makes one up.
  const std::string body = name.empty() ? "{}" : nlohmann::json{{"name", name}}.dump();
  Reply r = call("POST", "/v1/players", body);
  EXPECT_EQ(r.status, 201) << r.body.dump();
  return r;
}

Reply Harness::postRun(const std::string& token, const std::string& replay, long long score) {
  return call("POST", "/v1/runs", nlohmann::json{{"replay", replay}, {"score", score}}.dump(), token);
}

}  // namespace services_test
