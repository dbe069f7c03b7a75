/*
 * Answers requests for files under one folder from memory. get() turns the requested path into a
 * relative one, load() finds it in the map or reads, types, hashes and compresses the file, and
 * get() then picks a 304, the gzip form or the plain bytes. A File does not change once kept, so
 * answers share its strings without holding the lock. A kept file is not read again, so a change
 * on disk does not show in this object.
 */
#include "services/WebFiles.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/Tokens.h"

namespace services {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 256u << 20;
// Once this many are kept, further files are still served, but read and compressed anew for each
// request.
constexpr size_t kMaxFilesKept = 4096;

std::string typeOf(const std::string& path) {
  // The extension's case counts: "A.PNG" ends as application/octet-stream.
  const auto ext = std::filesystem::path(path).extension().string();
  if (ext == ".html") return "text/html; charset=utf-8";
  if (ext == ".js" || ext == ".mjs") return "text/javascript; charset=utf-8";
  if (ext == ".css") return "text/css; charset=utf-8";
  if (ext == ".wasm") return "application/wasm";
  if (ext == ".json") return "application/json";
  if (ext == ".png") return "image/png";
  if (ext == ".svg") return "image/svg+xml";
  if (ext == ".ico") return "image/x-icon";
  if (ext == ".txt") return "text/plain; charset=utf-8";
  if (ext == ".webmanifest") return "application/manifest+json";
  return "application/octet-stream";
}

bool worthCompressing(const std::string& type) {
  return type.rfind("image/png", 0) != 0 && type != "image/x-icon";
}

std::string gzipOf(const std::string& in) {
  z_stream z{};
  // 15 is the largest window; adding 16 makes zlib write a gzip wrapper.
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // Room for the whole result, so one deflate call can finish; anything less returns empty, which
  // load() takes as no gzip form.
  std::string out(deflateBound(&z, in.size()) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return rc == Z_STREAM_END ? out : std::string();
}

}  // namespace

WebFiles::WebFiles(std::string dir) : dir_(std::filesystem::weakly_canonical(dir).string()) {}

std::shared_ptr<const WebFiles::File> WebFiles::load(const std::string& relative) {
  {
    // The lock covers only the lookup, so a slow read holds up no one; two threads may load the
    // same file at once, and the later copy stays.
    std::lock_guard lock(mutex_);
    if (auto it = files_.find(relative); it != files_.end()) return it->second;
  }
  std::error_code ec;
  const auto full = std::filesystem::weakly_canonical(std::filesystem::path(dir_) / relative, ec);
  if (ec) return nullptr;
  const std::string fullText = full.string();
  // The added slash matters: with the folder /srv/web, /srv/web2/a.js is refused.
  if (fullText.rfind(dir_ + "/", 0) != 0) return nullptr;  // outside the folder, also through a link
  if (!std::filesystem::is_regular_file(full, ec) || std::filesystem::file_size(full, ec) > kMaxFileBytes)
    return nullptr;
  std::ifstream in(full, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream ss;
  ss << in.rdbuf();
  auto file = std::make_shared<File>();
  auto plain = std::make_shared<const std::string>(ss.str());
  file->plain = plain;
  file->type = typeOf(fullText);
  file->etag = "\"" + tokenHash(*plain).substr(0, 20) + "\"";
  if (worthCompressing(file->type)) {
    auto gz = std::make_shared<const std::string>(gzipOf(*plain));
    // Gzip must save more than 64 bytes: for 1000 plain bytes, 935 pass and 936 do not.
    if (!gz->empty() && gz->size() + 64 < plain->size()) file->gzip = gz;
  }
  std::lock_guard lock(mutex_);
  if (files_.size() < kMaxFilesKept) files_[relative] = file;
  return file;
}

WebFiles::Answer WebFiles::get(const std::string& path, bool acceptsGzip, const std::string& ifNoneMatch) {
  Answer a;
  std::string relative = path;
  while (!relative.empty() && relative.front() == '/') relative.erase(relative.begin());
  if (relative.empty() || relative.back() == '/') relative += "index.html";
  if (relative.find('\0') != std::string::npos) return a;
  for (const auto& part : std::filesystem::path(relative))
    if (part == "..") return a;
  const auto file = load(relative);
  if (!file) return a;
  a.type = file->type;
  a.etag = file->etag;
  // The page itself is checked on every load; the rest may be kept a while.
  a.cacheControl = a.type.rfind("text/html", 0) == 0 ? "no-cache" : "public, max-age=300";
  // Only this exact tag gives a 304; a list of tags gets the full answer.
  if (!ifNoneMatch.empty() && ifNoneMatch == file->etag) {
    a.status = 304;
    return a;
  }
  a.status = 200;
  if (acceptsGzip && file->gzip) {
    a.body = file->gzip;
    a.gzip = true;
  } else {
    a.body = file->plain;
  }
  return a;
}

}  // namespace services
