#pragma once
// HTTP as the online services need it: a request goes out and its answer is
// picked up later, on the game's thread, so no frame ever waits on the
// network. The desktop sends from a worker thread (libcurl), the browser
// with fetch; tests hand in their own.
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct HttpRequest {
  std::string method = "GET";  // GET, POST, PATCH
  std::string url;
  std::string body;   // JSON, or empty
  std::string token;  // sent as "Authorization: Bearer TOKEN" when not empty
};

struct HttpResponse {
  long id = 0;     // what send() returned for its request
  int status = 0;  // the HTTP status; 0 when no answer came (no network, refused, timed out)
  std::string body;
  std::string error;  // why there was no answer
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Queues a request; its answer comes from a later take(). Ids count from 1.
  virtual long send(HttpRequest request) = 0;
  // The answers that have come in since the last call, in the order they came.
  virtual std::vector<HttpResponse> take() = 0;
  // Waits up to `seconds` for an answer to come in (where waiting is possible:
  // not in the browser). True if one is there to take.
  virtual bool wait(double seconds) = 0;
};

namespace host {
// The platform's HTTP client: libcurl on a worker thread, or the browser's fetch.
std::unique_ptr<HttpClient> http();
}  // namespace host

}  // namespace plat
