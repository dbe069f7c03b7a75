#pragma once
// The browser build served from a folder: each file read once and kept in
// memory with its gzip form, sent compressed to browsers that take it, with
// an ETag so a reload costs a 304. Paths never leave the folder.
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace services {

class WebFiles {
 public:
  explicit WebFiles(std::string dir);

  struct Answer {
    int status = 404;
    std::shared_ptr<const std::string> body;  // kept, not copied, for each answer
    std::string type;
    std::string etag;
    std::string cacheControl;
    bool gzip = false;
  };
  // `path` as requested ("/", "/index.html" ...).
  Answer get(const std::string& path, bool acceptsGzip, const std::string& ifNoneMatch);

 private:
  struct File {
    std::shared_ptr<const std::string> plain;
    std::shared_ptr<const std::string> gzip;  // null when compressing does not pay
    std::string type;
    std::string etag;
  };
  std::shared_ptr<const File> load(const std::string& relative);

  std::string dir_;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const File>> files_;
};

}  // namespace services
