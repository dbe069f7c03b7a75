// HTTP in the page: the browser's fetch. Its answers come back between
// frames, on the page's one thread; nothing can wait for them.
#include <emscripten.h>

#include <cstdlib>
#include <deque>

#include "platform/Http.h"

namespace plat {

namespace {

// Starts a fetch; its end calls velmora_http_done(client, id, status, body, error).
// clang-format off
EM_JS(void, startFetch, (void* client, int id, const char* method, const char* url, const char* body, const char* token), {
  var m = UTF8ToString(method), b = UTF8ToString(body), t = UTF8ToString(token);
  var headers = {"Accept": "application/json"};
  if (b) headers["Content-Type"] = "application/json";
  if (t) headers["Authorization"] = "Bearer " + t;
  var give = function(status, text, error) {
    // Copies a JavaScript string to the heap as zero-ended UTF-8. The length leaves out the ending
    // zero, hence the 1 more: "é" is 2 bytes and takes 3.
    var put = function(s) {
      var size = lengthBytesUTF8(s) + 1, p = _malloc(size);
      stringToUTF8(s, p, size);
      return p;
    };
    var pb = put(text), pe = put(error);
    // The call runs to its end before the two buffers are freed, and done() copies both texts into
    // strings, so nothing points into them afterwards.
    Module._velmora_http_done(client, id, status, pb, pe);
    _free(pb);
    _free(pe);
  };
  var ask = {method: m, headers: headers, cache: "no-store"};
  if (m !== "GET") ask.body = b;
  var done = false;
  var timer = setTimeout(function() { if (!done) { done = true; give(0, "", "timed out"); } }, 20000);
  fetch(UTF8ToString(url), ask)
    .then(function(r) { return r.text().then(function(text) { return [r.status, text]; }); })
    .then(function(a) { if (!done) { done = true; clearTimeout(timer); give(a[0], a[1], ""); } },
          function(e) { if (!done) { done = true; clearTimeout(timer); give(0, "", String(e)); } });
});
// clang-format on

class BrowserHttp final : public HttpClient {
 public:
  // startFetch() turns its texts into JavaScript strings before it returns, so the request may go
  // when this ends. The answer cannot come before the id is returned, since the page's callbacks
  // run only once the current call is over.
  long send(HttpRequest request) override {
    const long id = ++lastId_;
    startFetch(this, static_cast<int>(id), request.method.c_str(), request.url.c_str(), request.body.c_str(),
               request.token.c_str());
    return id;
  }
  // Answers stand in the order their fetches ended, which may differ from the order sent; the id
  // tells which request each belongs to.
  std::vector<HttpResponse> take() override {
    std::vector<HttpResponse> out(answers_.begin(), answers_.end());
    answers_.clear();
    return out;
  }
  // Blocking here would hold up the very thread that brings the answers, so this only tells
  // whether one is already there.
  bool wait(double) override { return !answers_.empty(); }

  void done(long id, int status, const char* body, const char* error) {
    answers_.push_back(HttpResponse{id, status, body ? body : "", error ? error : ""});
  }

 private:
  long lastId_ = 0;
  std::deque<HttpResponse> answers_;
};

}  // namespace

std::unique_ptr<HttpClient> host::http() { return std::make_unique<BrowserHttp>(); }

}  // namespace plat

// The C name lets the script call it as Module._velmora_http_done, and the keepalive mark stops
// the linker from removing a function that no C++ code calls.
extern "C" EMSCRIPTEN_KEEPALIVE void velmora_http_done(void* client, int id, int status, const char* body,
                                                       const char* error) {
  static_cast<plat::BrowserHttp*>(client)->done(id, status, body, error);
}
