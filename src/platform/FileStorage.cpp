#include "platform/FileStorage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/OnlineServices.h"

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

namespace {

FileRead readAtMost(const std::string& path, size_t maxBytes, bool front, bool* cut) {
  FileRead out;
  if (cut) *cut = false;
  auto unreadable = [&out](std::string why) {
    out.status = FileRead::Status::Unreadable;
    out.text.clear();
    out.reason = std::move(why);
    return out;
  };
  // Non-blocking, so a pipe in the file's place cannot hang the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A name too long for the folder cannot be there.
    if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return out;
    return unreadable(std::strerror(errno));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return unreadable("not a plain file");
  }
  char buf[16384];
  while (true) {
    const size_t room = front ? std::min(sizeof buf, maxBytes - out.text.size()) : sizeof buf;
    if (room == 0) {
      if (cut) *cut = true;
      break;
    }
    ssize_t n = ::read(fd, buf, room);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = std::strerror(errno);
      ::close(fd);
      return unreadable(why);
    }
    if (n == 0) break;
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

}  // namespace

FileRead readFile(const std::string& path, size_t maxBytes) {
  return readAtMost(path, maxBytes, false, nullptr);
}

FileRead readFileFront(const std::string& path, size_t maxBytes, bool* cut) {
  return readAtMost(path, maxBytes, true, cut);
}

std::optional<std::string> readWholeFile(const std::string& path, size_t maxBytes) {
  FileRead r = readFile(path, maxBytes);
  if (r.status != FileRead::Status::Ok) return std::nullopt;
  return std::move(r.text);
}

namespace {

constexpr const char* kTempMark = ".tmp";
constexpr size_t kTempSuffixLength = 6;  // the XXXXXX of mkstemp
// The longest name the saves write, for the start's test of the folder.
constexpr const char* kLongestSaveName = "LastRun-Classic.script";
constexpr const char* kScoreName = "Score.ini";
constexpr const char* kSettingsName = "Settings.ini";
constexpr const char* kServicesName = "GameServices.txt";
// How many answers are kept for callers that ask after the fact.
constexpr SaveTicket kAnswersKept = 64;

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

bool isTemporarySuffix(std::string_view s) {
  if (s.size() != kTempSuffixLength) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// ".NAME.tmpXXXXXX", as a save names its temporary file, for one of the
// save files (or the intent) as NAME: nobody else's file looks like it.
bool isTemporaryName(const std::string& name) {
  const size_t mark = std::strlen(kTempMark);
  if (name.size() < 2 + mark + kTempSuffixLength || name[0] != '.') return false;
  const std::string_view view(name);
  if (!isTemporarySuffix(view.substr(name.size() - kTempSuffixLength))) return false;
  if (view.substr(name.size() - kTempSuffixLength - mark, mark) != kTempMark) return false;
  const std::string saved(view.substr(1, name.size() - 1 - mark - kTempSuffixLength));
  return isSaveFileName(saved) || saved == FileStorage::kIntentName;
}

SaveProblem problemOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return SaveProblem::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return SaveProblem::ReadOnly;
    case ENAMETOOLONG:
      return SaveProblem::TooLong;
    default:
      return SaveProblem::Failed;
  }
}

std::string reasonOf(int error) {
  if (error == ENAMETOOLONG) return "its path is too long for the save files' names";
  return std::strerror(error);
}

constexpr const char* kIntentHeader = "velmora-saves 1\n";
constexpr const char* kIntentEnd = "end\n";

}  // namespace

bool isSaveFileName(const std::string& name) {
  if (name == kScoreName || name == kSettingsName || name == kServicesName) return true;
  // The online services' token and queue, and what their screens last fetched.
  if (name == OnlineServices::kStoreName || name == OnlineServices::kFetchedName) return true;
  // LastRun-MODE.script, one a mode.
  const std::string_view prefix = "LastRun-", suffix = ".script";
  const std::string_view view(name);
  if (view.size() <= prefix.size() + suffix.size() || view.substr(0, prefix.size()) != prefix ||
      view.substr(view.size() - suffix.size()) != suffix)
    return false;
  for (char c : view.substr(prefix.size(), view.size() - prefix.size() - suffix.size()))
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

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

FileStorage::FileStorage(std::string folder, Writer writer) : folder_(std::move(folder)), writer_(writer) {
  // The kill test's hook: the process kills itself at the Nth step of its saves.
  if (const char* n = std::getenv("VELMORA_KILL_AT_SAVE_STEP")) killAtStep_ = std::strtol(n, nullptr, 10);
  if (folder_.empty()) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  ok_ = fs::is_directory(folder_, ec);
  if (!ok_) {
    folderProblem_ = problemOf(ec ? ec.value() : ENOTDIR);
    folderReason_ = ec ? reasonOf(ec.value()) : "it is not a folder";
    return;
  }
  takeFolder();
  if (busy_) return;
  probeFolder();
  if (!writable_) return;
  removeStaleTemporaries();
  finishInterruptedBatch();
  if (writer_ == Writer::Thread) thread_ = std::thread([this] { runWriter(); });
}

FileStorage::~FileStorage() {
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  if (lockFd_ >= 0) ::close(lockFd_);
}

// One copy of the game a folder: a lock on the folder itself, which the
// system drops with the process, so a killed copy leaves nothing behind.
void FileStorage::takeFolder() {
  lockFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lockFd_ < 0) return;
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return;
  if (errno == EWOULDBLOCK) {
    busy_ = true;
    ok_ = false;
  }
  ::close(lockFd_);
  lockFd_ = -1;
}

// Whether a save can be made here at all, with the longest name a save gives
// its temporary file.
void FileStorage::probeFolder() {
  std::string probe =
      path(std::string(".") + kLongestSaveName + kTempMark + std::string(kTempSuffixLength, 'X'));
  int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    folderProblem_ = problemOf(errno);
    folderReason_ = reasonOf(errno);
    // The start says so, naming the folder; each save need not say it again.
    toldInGame_.insert(folderProblem_);
    toldOnStderr_.insert(folderProblem_);
    return;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  writable_ = true;
  folderProblem_ = SaveProblem::None;
  folderReason_.clear();
}

std::string FileStorage::path(const std::string& name) const { return (fs::path(folder_) / name).string(); }

std::optional<std::string> FileStorage::read(const std::string& name) const {
  return readText(name, kMaxTextFileBytes, false);
}

std::optional<std::string> FileStorage::readFront(const std::string& name, size_t maxBytes) const {
  return readText(name, maxBytes, true);
}

std::optional<std::string> FileStorage::readText(const std::string& name, size_t maxBytes, bool front) const {
  if (!ok_ || !isPlainFileName(name)) return std::nullopt;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = onTheirWay_.find(name); it != onTheirWay_.end()) {
      if (!front && it->second.second.size() > maxBytes) return std::nullopt;
      return it->second.second.substr(0, maxBytes);
    }
  }
  bool cut = false;
  FileRead r = front ? readFileFront(path(name), maxBytes, &cut) : readFile(path(name), maxBytes);
  if (r.status == FileRead::Status::Unreadable && unreadable_.insert(name).second)
    std::fprintf(stderr,
                 "velmora: %s cannot be read (%s); it is kept as it is and not saved over this session\n",
                 name.c_str(), r.reason.c_str());
  if (r.status != FileRead::Status::Ok) return std::nullopt;
  if (cut) {
    // The word the cut went through is not whole: it goes.
    const size_t end = r.text.find_last_of(" \t\r\n\v\f");
    r.text.resize(end == std::string::npos ? 0 : end);
  }
  return std::move(r.text);
}

bool FileStorage::replace(const std::string& tempPath, const std::string& finalPath) {
  return ::rename(tempPath.c_str(), finalPath.c_str()) == 0;
}

bool FileStorage::writeOne(const std::string& name, const std::string& contents, Outcome& out) {
  auto fail = [&](int error) {
    out.problem = problemOf(error);
    out.error = error;
    out.failedName = name;
    return false;
  };
  const std::string finalPath = path(name);
  // Hidden, unique and in the same folder, so the rename never crosses file systems.
  std::string temp = path("." + name + kTempMark + std::string(kTempSuffixLength, 'X'));
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(errno);
  ::fchmod(fd, 0644);

  int error = 0;
  bool good = writeAll(fd, contents) && ::fsync(fd) == 0;
  if (!good) error = errno;
  if (::close(fd) != 0 && good) {
    good = false;
    error = errno;
  }
  if (good) {
    step();
    errno = 0;
    good = replace(temp, finalPath);
    if (!good) error = errno;
  }
  if (!good) {
    ::unlink(temp.c_str());
    return fail(error ? error : EIO);
  }
  syncFolder(folder_);
  step();
  if (name != kIntentName) out.written.insert(name);
  return true;
}

void FileStorage::step() {
  // A value of 0 or less turns this off. One file counts two steps, so a batch of two files counts
  // seven: two for the intent, four for the files and one for removing the intent.
  if (killAtStep_ > 0 && ++steps_ == killAtStep_) ::raise(SIGKILL);
}

// Intent, files, then the intent goes. Until the intent is on disk nothing
// has changed; once it is, the next start completes whatever this did not.
bool FileStorage::writeTogether(const std::map<std::string, std::string>& files, Outcome& out) {
  if (!writeOne(kIntentName, formatIntent(files), out)) {
    out.kept = false;
    return false;
  }
  bool all = true;
  for (const auto& [name, contents] : files) all = writeOne(name, contents, out) && all;
  if (!all) {
    unfinished_ = files;
    return false;
  }
  unfinished_.clear();
  ::unlink(path(kIntentName).c_str());
  syncFolder(folder_);
  step();
  return true;
}

SaveTicket FileStorage::hand(Job job) {
  std::unique_lock<std::mutex> lock(mutex_);
  job.ticket = ++handed_;
  if (job.refused == SaveProblem::None)
    for (const auto& [name, contents] : job.files) onTheirWay_[name] = {job.ticket, contents};
  const SaveTicket ticket = job.ticket;
  if (writer_ == Writer::Thread && thread_.joinable()) {
    queue_.push_back(std::move(job));
    lock.unlock();
    wake_.notify_one();
    return ticket;
  }
  lock.unlock();
  const Outcome outcome = perform(job);
  lock.lock();
  complete(job, outcome);
  return ticket;
}

FileStorage::Outcome FileStorage::perform(const Job& job) {
  Outcome out;
  if (job.refused != SaveProblem::None) {
    out.problem = job.refused;
    out.kept = false;
    return out;
  }
  if (!writable_) {
    out.problem = folderProblem_;
    out.kept = false;
    return out;
  }
  // One file alone is replaced as it is; more, or any while an earlier
  // batch is unfinished, go through the intent.
  if (job.files.size() == 1 && unfinished_.empty()) {
    out.kept = writeOne(job.files.begin()->first, job.files.begin()->second, out);
    return out;
  }
  std::map<std::string, std::string> files = job.files;
  for (const auto& [name, contents] : unfinished_) files.emplace(name, contents);
  writeTogether(files, out);
  return out;
}

// Under mutex_: the answer, what reads see, and what is told.
void FileStorage::complete(const Job& job, const Outcome& out) {
  const SaveProblem answer = out.kept ? SaveProblem::None : out.problem;
  answers_[job.ticket] = answer;
  while (!answers_.empty() && answers_.begin()->first + kAnswersKept < job.ticket)
    answers_.erase(answers_.begin());
  for (const auto& name : out.written) {
    auto it = onTheirWay_.find(name);
    if (it != onTheirWay_.end() && it->second.first <= job.ticket) onTheirWay_.erase(it);
    behind_.erase(name);
  }
  if (!out.kept) {
    // The disk keeps what it had: reads see that again.
    for (const auto& [name, contents] : job.files) {
      auto it = onTheirWay_.find(name);
      if (it != onTheirWay_.end() && it->second.first == job.ticket) onTheirWay_.erase(it);
      // What the game holds is not on the disk, unless the caller takes the
      // failure back; a file kept as it is stays so whatever is saved.
      if (!job.quiet && out.problem != SaveProblem::Held) behind_.insert(name);
    }
  }
  settledUpTo_ = job.ticket;
  if (out.problem != SaveProblem::None) {
    // A file kept as it is has said so on stderr already, where it was found.
    if (out.problem != SaveProblem::Held && toldOnStderr_.insert(out.problem).second) {
      const std::string name = out.failedName.empty() ? job.files.begin()->first : out.failedName;
      const std::string why = out.error ? reasonOf(out.error) : folderReason_;
      std::fprintf(stderr, "velmora: cannot save %s in '%s': %s\n", name.c_str(), folder_.c_str(),
                   why.c_str());
    }
    // A quiet batch that failed is told by its caller; one kept through the intent is told here.
    if (job.quiet && !out.kept)
      toldInGame_.insert(out.problem);
    else if (toldInGame_.insert(out.problem).second)
      toTell_.push_back(out.problem);
  }
  settled_.notify_all();
}

void FileStorage::runWriter() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, with nothing left to write
    const Job& job = queue_.front();
    lock.unlock();
    const Outcome outcome = perform(job);
    lock.lock();
    complete(job, outcome);
    queue_.pop_front();
    settled_.notify_all();
  }
}

bool FileStorage::write(const std::string& name, const std::string& contents) {
  if (!ok_ || !isPlainFileName(name) || name == kIntentName || name == kRefusedIntentName) return false;
  if (unreadable_.count(name) || held_.count(name)) {
    // A batch is all or nothing: one file it may not write stops all of it.
    if (batchDepth_ > 0) {
      batchRefused_ = SaveProblem::Held;
    } else {
      Job job;
      job.files[name] = contents;
      job.refused = SaveProblem::Held;
      hand(std::move(job));
    }
    return false;
  }
  if (batchDepth_ > 0) {
    batch_[name] = contents;
    return true;
  }
  Job job;
  job.files[name] = contents;
  const SaveTicket ticket = hand(std::move(job));
  return writer_ == Writer::Thread || answer(ticket) == SaveProblem::None;
}

void FileStorage::beginBatch() { ++batchDepth_; }

bool FileStorage::commitBatch(bool quiet) {
  if (batchDepth_ == 0) return false;
  if (--batchDepth_ > 0) return true;
  Job job;
  job.files.swap(batch_);
  job.quiet = quiet;
  job.refused = std::exchange(batchRefused_, SaveProblem::None);
  if (job.files.empty() && job.refused == SaveProblem::None) return true;
  if (job.files.empty()) job.files[kScoreName];  // names the refusal on stderr
  if (!ok_) return false;
  const bool refused = job.refused != SaveProblem::None;
  const SaveTicket ticket = hand(std::move(job));
  if (refused) return false;
  return writer_ == Writer::Thread || answer(ticket) == SaveProblem::None;
}

SaveTicket FileStorage::lastTicket() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return handed_;
}

SaveProblem FileStorage::answer(SaveTicket ticket) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!ok_) return busy_ ? SaveProblem::Held : folderProblem_;
  settled_.wait(lock, [&] { return settledUpTo_ >= ticket; });
  auto it = answers_.find(ticket);
  return it == answers_.end() ? SaveProblem::None : it->second;
}

void FileStorage::flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  settled_.wait(lock, [&] { return settledUpTo_ >= handed_; });
}

bool FileStorage::behind(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return behind_.count(name) > 0;
}

std::vector<SaveProblem> FileStorage::newProblems() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<SaveProblem> out;
  out.swap(toTell_);
  return out;
}

void FileStorage::finishInterruptedBatch() {
  const std::string intentPath = path(kIntentName);
  FileRead r = readFile(intentPath);
  if (r.status == FileRead::Status::Missing) return;
  // The intent is renamed into place whole, so one that does not read
  // is not ours to replay; it goes, and the files stay as they are.
  auto files = parseIntent(r.text);
  if (!files) {
    ::unlink(intentPath.c_str());
    syncFolder(folder_);
    return;
  }
  // Ours names only our save files; one naming anything else is set aside
  // for a look, and nothing of it is written.
  for (const auto& [name, contents] : *files)
    if (!isSaveFileName(name)) {
      std::fprintf(stderr,
                   "velmora: %s names '%s', which is not a save file; it is kept as %s and not replayed\n",
                   kIntentName, name.c_str(), kRefusedIntentName);
      ::rename(intentPath.c_str(), path(kRefusedIntentName).c_str());
      syncFolder(folder_);
      return;
    }
  // All or nothing: while one of its files cannot be replaced, none is, and
  // the intent stays for a start that can.
  for (const auto& [name, contents] : *files) {
    struct stat st {};
    if (::lstat(path(name).c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      std::fprintf(stderr,
                   "velmora: %s is not a plain file; the unfinished save of %s waits, and its files are kept "
                   "as they are\n",
                   name.c_str(), kIntentName);
      for (const auto& [held, c] : *files) held_.insert(held);
      return;
    }
  }
  Outcome out;
  writeTogether(*files, out);
  // What the intent holds is what the files hold, done or still to do.
  for (const auto& [name, contents] : unfinished_) onTheirWay_[name] = {0, contents};
}

// A save killed before its rename leaves its temporary file; nothing else
// ever looks at one, so they go at start. Only the saves' own: a file of
// someone else's that looks alike stays.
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
