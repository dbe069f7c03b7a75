#include "platform/FileStorage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace plat {

namespace fs = std::filesystem;

bool isPlainFileName(const std::string& name) {
  if (name.empty() || name == ".") return false;
  if (name.find("..") != std::string::npos) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  return true;
}

std::optional<std::string> readWholeFile(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return buf.str();
}

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  ok_ = fs::is_directory(folder_, ec);
}

std::string FileStorage::path(const std::string& name) const { return (fs::path(folder_) / name).string(); }

std::optional<std::string> FileStorage::read(const std::string& name) const {
  if (!ok_ || !isPlainFileName(name)) return std::nullopt;
  return readWholeFile(path(name));
}

bool FileStorage::replace(const std::string& tempPath, const std::string& finalPath) {
  return ::rename(tempPath.c_str(), finalPath.c_str()) == 0;
}

namespace {

bool writeAll(int fd, const std::string& data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable.
void syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool FileStorage::write(const std::string& name, const std::string& contents) {
  if (!ok_ || !isPlainFileName(name)) return false;
  const std::string finalPath = path(name);
  // Hidden, unique and in the same folder, so the rename never crosses file systems.
  std::string temp = path("." + name + ".tmpXXXXXX");
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  ::fchmod(fd, 0644);

  bool good = writeAll(fd, contents) && ::fsync(fd) == 0;
  good = (::close(fd) == 0) && good;
  if (good) good = replace(temp, finalPath);
  if (!good) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(folder_);
  return true;
}

BundledData BundledData::besideProgram(const std::string& programFolder) {
  const fs::path base(programFolder);
  return BundledData({(base / "data").string(), (base / ".." / "share" / "velmora" / "data").string()});
}

BundledData BundledData::standard() {
  std::string base = ".";
  if (char* p = SDL_GetBasePath()) {
    base = p;
    SDL_free(p);
  }
  return besideProgram(base);
}

std::optional<std::string> BundledData::read(const std::string& name) const {
  if (!isPlainFileName(name)) return std::nullopt;
  for (const auto& f : folders_)
    if (auto text = readWholeFile((fs::path(f) / name).string())) return text;
  return std::nullopt;
}

}  // namespace plat
