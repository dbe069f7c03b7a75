// HTTP on the desktop: libcurl on one worker thread, requests in the order
// they were sent.
#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/Http.h"

namespace plat {

namespace {

constexpr long kConnectSeconds = 5;
constexpr long kRequestSeconds = 20;
// This is 4,194,304 bytes; a body of exactly that size passes, one byte more fails the request.
constexpr size_t kMaxAnswerBytes = 4 << 20;

// libcurl hands over the body in pieces and takes a return other than the piece's size as a
// failure. With 4,194,000 bytes held, a piece of 304 still fits, while one of 305 is refused and
// perform() then drops what was gathered.
size_t collect(char* data, size_t size, size_t count, void* into) {
  auto* body = static_cast<std::string*>(into);
  const size_t n = size * count;
  if (body->size() + n > kMaxAnswerBytes) return 0;  // ends the transfer with an error
  body->append(data, n);
  return n;
}

class CurlHttp;
int keepGoing(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

class CurlHttp final : public HttpClient {
 public:
  CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::thread([this] { work(); });
  }
  ~CurlHttp() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    // The join comes after the lock is released, since the worker needs the mutex to see
    // stopping_, and before the global cleanup, since the worker still has its handle to free.
    worker_.join();
    curl_global_cleanup();
  }

  long send(HttpRequest request) override {
    std::lock_guard lock(mutex_);
    const long id = ++lastId_;
    requests_.emplace_back(id, std::move(request));
    wake_.notify_all();
    return id;
  }

  std::vector<HttpResponse> take() override {
    std::lock_guard lock(mutex_);
    std::vector<HttpResponse> out(std::make_move_iterator(answers_.begin()),
                                  std::make_move_iterator(answers_.end()));
    answers_.clear();
    return out;
  }

  // Returns true at once when an answer is already waiting, and false if none comes in time; the
  // answers stay queued for take().
  bool wait(double seconds) override {
    std::unique_lock lock(mutex_);
    return answered_.wait_for(lock, std::chrono::duration<double>(seconds),
                              [this] { return !answers_.empty(); });
  }

 private:
  friend int keepGoing(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
  void work() {
    CURL* curl = curl_easy_init();
    for (;;) {
      std::pair<long, HttpRequest> next;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        // stopping_ is looked at before the queue, so requests not yet begun are dropped without
        // an answer on closing.
        if (stopping_) break;
        next = std::move(requests_.front());
        requests_.pop_front();
      }
      // Runs without the mutex: keepGoing() locks it on this same thread during the transfer, so
      // holding it here would deadlock.
      HttpResponse answer = perform(curl, next.second);
      answer.id = next.first;
      {
        std::lock_guard lock(mutex_);
        answers_.push_back(std::move(answer));
      }
      answered_.notify_all();
    }
    if (curl) curl_easy_cleanup(curl);
  }

  // A closing program does not wait out a slow request: the transfer stops.
  bool stopping() {
    std::lock_guard lock(mutex_);
    return stopping_;
  }

 private:
  HttpResponse perform(CURL* curl, const HttpRequest& request) {
    HttpResponse out;
    if (!curl) {
      out.error = "libcurl could not start";
      return out;
    }
    // The last request's options go, while the handle's open connections stay for reuse.
    curl_easy_reset(curl);
    curl_slist* headers = curl_slist_append(nullptr, "Accept: application/json");
    if (!request.body.empty()) headers = curl_slist_append(headers, "Content-Type: application/json");
    std::string auth;
    if (!request.token.empty()) {
      auth = "Authorization: Bearer " + request.token;
      headers = curl_slist_append(headers, auth.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method != "GET") {
      // libcurl keeps only the pointer to the body, so the request has to outlive the transfer;
      // work() holds it in `next` until then.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // Keeps libcurl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kRequestSeconds);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &out.body);
    // Progress calls are off by default; without this keepGoing() would not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, keepGoing);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    const CURLcode rc = curl_easy_perform(curl);
    // A 404 or 500 lands here too, with its status and body; the other branch is for transfers
    // that failed, timed out or were stopped.
    if (rc == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
      out.status = static_cast<int>(status);
    } else {
      out.error = curl_easy_strerror(rc);
      out.body.clear();
    }
    // Clear the pointers into this request's strings before they go.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    return out;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable answered_;
  std::deque<std::pair<long, HttpRequest>> requests_;
  std::deque<HttpResponse> answers_;
  long lastId_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

int keepGoing(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero return makes libcurl abort the transfer, so perform() returns and the worker can
  // reach its check of stopping_.
  return static_cast<CurlHttp*>(self)->stopping() ? 1 : 0;
}

}  // namespace

std::unique_ptr<HttpClient> host::http() { return std::make_unique<CurlHttp>(); }

}  // namespace plat
