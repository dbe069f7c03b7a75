/*
 * Reads and writes small text files in one folder so that an interrupted save leaves old or new
 * contents, and finds read-only files in a list of folders. A single save goes through a temporary
 * file and a rename. Several files saved together are first recorded in an intent file, which is
 * replayed at the next start if the work was cut short. The storage object remembers unreadable
 * names, queued batch contents and batches not fully written, and each later write is checked
 * against these.
 */
#include "platform/FileStorage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

namespace plat {

namespace fs = std::filesystem;

bool isPlainFileName(const std::string& name) {
  if (name.empty() || name == ".") return false;
  // Two dots are refused anywhere, so "a..b" fails as well. A single leading dot is allowed, which
  // is why write() has to refuse the intent's name separately.
  if (name.find("..") != std::string::npos) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  return true;
}

FileRead readFile(const std::string& path, size_t maxBytes) {
  FileRead out;
  auto unreadable = [&out](std::string why) {
    out.status = FileRead::Status::Unreadable;
    // Drops the part already read, so an Unreadable result never carries half a file.
    out.text.clear();
    out.reason = std::move(why);
    return out;
  };
  // Non-blocking, so a pipe in the file's place cannot hang the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A path whose parent is not a folder counts as missing too; other open errors mean something
    // is there that must not be overwritten.
    if (errno == ENOENT || errno == ENOTDIR) return out;
    return unreadable(std::strerror(errno));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return unreadable("not a plain file");
  }
  char buf[16384];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = std::strerror(errno);
      ::close(fd);
      return unreadable(why);
    }
    if (n == 0) break;
    // Checked before appending, so the text never grows past the limit; a file of exactly maxBytes
    // is still accepted.
    if (out.text.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      return unreadable("larger than " + std::to_string(maxBytes) + " bytes");
    }
    out.text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  out.status = FileRead::Status::Ok;
  return out;
}

std::optional<std::string> readWholeFile(const std::string& path, size_t maxBytes) {
  FileRead r = readFile(path, maxBytes);
  if (r.status != FileRead::Status::Ok) return std::nullopt;
  return std::move(r.text);
}

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {
  // The kill test's hook: the process kills itself at the Nth step of its saves.
  if (const char* n = std::getenv("VELMORA_KILL_AT_SAVE_STEP")) killAtStep_ = std::strtol(n, nullptr, 10);
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // The folder's existence decides, not the result of creating it. When this is false, read() and
  // write() refuse everything.
  ok_ = fs::is_directory(folder_, ec);
  if (!ok_) return;
  removeStaleTemporaries();
  finishInterruptedBatch();
}

std::string FileStorage::path(const std::string& name) const { return (fs::path(folder_) / name).string(); }

std::optional<std::string> FileStorage::read(const std::string& name) const {
  if (!ok_ || !isPlainFileName(name)) return std::nullopt;
  FileRead r = readFile(path(name));
  // insert() reports true only for a new name, which limits the message to one per file. The name
  // stays in the set, and write() refuses it from then on.
  if (r.status == FileRead::Status::Unreadable && unreadable_.insert(name).second)
    std::fprintf(stderr, "velmora: %s cannot be read (%s); it is kept as it is and not saved over this session\n",
                 name.c_str(), r.reason.c_str());
  if (r.status != FileRead::Status::Ok) return std::nullopt;
  return std::move(r.text);
}

bool FileStorage::replace(const std::string& tempPath, const std::string& finalPath) {
  return ::rename(tempPath.c_str(), finalPath.c_str()) == 0;
}

namespace {

constexpr const char* kTempMark = ".tmp";
constexpr size_t kTempSuffixLength = 6;  // the XXXXXX of mkstemp

// write() may accept only part of the data, so the loop continues from where it stopped: if 4096
// of 10000 bytes are taken, 5904 remain for the next call.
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

// ".NAME.tmpXXXXXX", as a save names its temporary file.
bool isTemporaryName(const std::string& name) {
  const size_t mark = std::strlen(kTempMark);
  // The shortest match has a dot, one letter, the mark and six characters: 1 + 1 + 4 + 6 = 12. In
  // ".a.tmpQ1w2E3" the mark is then found at 12 - 6 - 4 = 2.
  if (name.size() < 2 + mark + kTempSuffixLength || name[0] != '.') return false;
  return name.compare(name.size() - kTempSuffixLength - mark, mark, kTempMark) == 0;
}

constexpr const char* kIntentHeader = "velmora-saves 1\n";
constexpr const char* kIntentEnd = "end\n";

}  // namespace

std::string formatIntent(const std::map<std::string, std::string>& files) {
  std::string out = kIntentHeader;
  for (const auto& [name, contents] : files) {
    // A file "a" holding "hi" becomes "a 2", a line break, "hi" and a line break. Because the
    // length is stated, contents may themselves hold line breaks or the end mark.
    out += name + " " + std::to_string(contents.size()) + "\n";
    out += contents;
    out += '\n';
  }
  out += kIntentEnd;
  return out;
}

std::optional<std::map<std::string, std::string>> parseIntent(const std::string& text) {
  std::string_view rest(text);
  const std::string_view header(kIntentHeader);
  if (rest.substr(0, header.size()) != header) return std::nullopt;
  rest.remove_prefix(header.size());
  std::map<std::string, std::string> files;
  // Ends only when exactly the end mark is left, so a text that is cut short or has anything after
  // the mark is refused.
  while (rest != kIntentEnd) {
    const size_t eol = rest.find('\n');
    if (eol == std::string_view::npos) return std::nullopt;
    const std::string_view line = rest.substr(0, eol);
    // The last space is the separator, so a name may contain spaces: "my save 12" gives "my save"
    // and 12.
    const size_t sp = line.rfind(' ');
    if (sp == std::string_view::npos) return std::nullopt;
    const std::string name(line.substr(0, sp));
    const std::string_view digits = line.substr(sp + 1);
    size_t length = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    // The whole field must be a number that fits; "12x", an empty field and an overflowing length
    // are all refused.
    if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    if (!isPlainFileName(name) || files.count(name)) return std::nullopt;
    rest.remove_prefix(eol + 1);
    // The size test comes first because it keeps the index after it inside the text.
    if (length >= rest.size() || rest[length] != '\n') return std::nullopt;
    files.emplace(name, std::string(rest.substr(0, length)));
    rest.remove_prefix(length + 1);
  }
  return files;
}

bool FileStorage::writeOne(const std::string& name, const std::string& contents) {
  const std::string finalPath = path(name);
  // Hidden, unique and in the same folder, so the rename never crosses file systems.
  std::string temp = path("." + name + kTempMark + std::string(kTempSuffixLength, 'X'));
  // mkstemp replaces the X's in `temp` with the name it chose, and creates the file readable by
  // its owner only, hence the mode change that follows.
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  ::fchmod(fd, 0644);

  // The data must reach the disk before the rename, or a power loss could leave the final name on
  // an incomplete file.
  bool good = writeAll(fd, contents) && ::fsync(fd) == 0;
  // close() stands first so that it runs even after a failed write; its own failure also fails the
  // save.
  good = (::close(fd) == 0) && good;
  if (good) {
    step();
    good = replace(temp, finalPath);
  }
  if (!good) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(folder_);
  step();
  return true;
}

void FileStorage::step() {
  // A value of 0 or less turns this off. One file counts two steps, so a batch of two files counts
  // seven: two for the intent, four for the files and one for removing the intent.
  if (killAtStep_ > 0 && ++steps_ == killAtStep_) ::raise(SIGKILL);
}

// Intent, files, then the intent goes. Until the intent is on disk nothing
// has changed; once it is, the next start completes whatever this did not.
bool FileStorage::writeTogether(const std::map<std::string, std::string>& files) {
  if (!writeOne(kIntentName, formatIntent(files))) return false;
  bool all = true;
  // writeOne() stands before `&& all`, so one failure does not keep the remaining files from being
  // tried.
  for (const auto& [name, contents] : files) all = writeOne(name, contents) && all;
  if (!all) {
    unfinished_ = files;
    return false;
  }
  unfinished_.clear();
  ::unlink(path(kIntentName).c_str());
  // Makes the removal durable; an intent that came back after a power loss would be replayed over
  // newer saves.
  syncFolder(folder_);
  step();
  return true;
}

bool FileStorage::write(const std::string& name, const std::string& contents) {
  if (!ok_ || !isPlainFileName(name) || name == kIntentName) return false;
  if (unreadable_.count(name)) {
    // A batch is all or nothing: one file it may not write stops all of it.
    if (batchDepth_ > 0) batchRefused_ = true;
    return false;
  }
  if (batchDepth_ > 0) {
    // Inside a batch, true means only that the contents are queued, and a later write of the same
    // name replaces them. The disk result comes from commitBatch().
    batch_[name] = contents;
    return true;
  }
  // An intent still on disk would be replayed at the next start and undo a plain save. The new
  // contents are merged over the unfinished set, and a new intent covers both.
  if (!unfinished_.empty()) {
    std::map<std::string, std::string> files = unfinished_;
    files[name] = contents;
    return writeTogether(files);
  }
  return writeOne(name, contents);
}

void FileStorage::beginBatch() { ++batchDepth_; }

bool FileStorage::commitBatch() {
  if (batchDepth_ == 0) return false;
  // Batches nest: an inner commit only lowers the depth, and the outermost one writes.
  if (--batchDepth_ > 0) return true;
  std::map<std::string, std::string> files;
  files.swap(batch_);
  // The flag is reset as it is read, and the queue is already empty, so a refused batch leaves
  // nothing behind for the next one.
  if (std::exchange(batchRefused_, false)) return false;
  if (files.empty()) return true;
  // One file needs no intent, since its rename is already all or nothing.
  if (files.size() == 1 && unfinished_.empty()) return writeOne(files.begin()->first, files.begin()->second);
  // emplace() keeps an entry that exists, so this batch's contents win over older unfinished ones.
  for (const auto& [name, contents] : unfinished_) files.emplace(name, contents);
  return writeTogether(files);
}

void FileStorage::finishInterruptedBatch() {
  const std::string intentPath = path(kIntentName);
  FileRead r = readFile(intentPath);
  if (r.status == FileRead::Status::Missing) return;
  // The intent is renamed into place whole, so one that does not read
  // is not ours to replay; it goes, and the files stay as they are.
  if (auto files = parseIntent(r.text)) {
    // If the replay fails, writeTogether() keeps the set as unfinished and the next save tries it
    // again.
    writeTogether(*files);
  } else {
    ::unlink(intentPath.c_str());
    syncFolder(folder_);
  }
}

// A save killed before its rename leaves its temporary file; nothing else
// ever looks at one, so they go at start.
void FileStorage::removeStaleTemporaries() {
  std::error_code ec;
  // The error-code forms do not throw, so a folder that cannot be listed just ends the clean-up.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code fileEc;
    if (isTemporaryName(name) && it->is_regular_file(fileEc)) fs::remove(it->path(), fileEc);
  }
}

BundledData BundledData::besideProgram(const std::string& programFolder) {
  const fs::path base(programFolder);
  return BundledData({(base / "data").string(), (base / ".." / "share" / "velmora" / "data").string()});
}

BundledData BundledData::standard() {
  std::string base = ".";
  // SDL may return null here, and then the current folder is used; otherwise the string belongs to
  // the caller and must be freed.
  if (char* p = SDL_GetBasePath()) {
    base = p;
    SDL_free(p);
  }
  return besideProgram(base);
}

std::optional<std::string> BundledData::read(const std::string& name) const {
  if (!isPlainFileName(name)) return std::nullopt;
  // A file that is missing or unreadable in one folder is looked for in the next.
  for (const auto& f : folders_)
    if (auto text = readWholeFile((fs::path(f) / name).string())) return text;
  return std::nullopt;
}

}  // namespace plat
