#pragma once
// The app's storage folder on disk, and the read-only data shipped beside
// the program. Every file access of the game goes through these.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/Interfaces.h"

namespace plat {

// A plain file name: no folder part, no "..", nothing that could leave the folder.
bool isPlainFileName(const std::string& name);

// No save, language or ids file comes near this; a bigger one is damaged and
// is not read, so a runaway file cannot take the memory with it.
constexpr size_t kMaxTextFileBytes = size_t{1} << 20;

// What reading a file found.
struct FileRead {
  enum class Status { Ok, Missing, Unreadable };
  Status status = Status::Missing;
  std::string text;
  std::string reason;  // why an Unreadable file could not be read
};

// The whole of a file of at most maxBytes. A file that is there but cannot be
// opened, read to its end or is larger is Unreadable, not Missing.
FileRead readFile(const std::string& path, size_t maxBytes = kMaxTextFileBytes);
// The first maxBytes of a file of any size; `cut` tells that more followed.
FileRead readFileFront(const std::string& path, size_t maxBytes, bool* cut = nullptr);
// The same, when the difference does not matter.
std::optional<std::string> readWholeFile(const std::string& path, size_t maxBytes = kMaxTextFileBytes);

// The names of the game's save files: only these may stand in an intent,
// and only their temporaries are removed at start.
bool isSaveFileName(const std::string& name);

class FileStorage : public Storage {
 public:
  // Where the disk is written: on a thread of its own beside the frames, or
  // here, in the call that saves (tests, and the browser, which has no threads).
  enum class Writer { Thread, Here };

  // Creates the folder if it is missing and takes it for this copy of the
  // game (a lock the system lets go of when the process ends, however it
  // ends); another copy holding it makes this one busy(), touching nothing.
  // Finishes a batch that a crash interrupted and removes the temporary
  // files of saves that never reached their rename. An empty folder stands
  // for none at all: nothing is read or written.
  explicit FileStorage(std::string folder, Writer writer = Writer::Here);
  // Waits for the saves still on their way.
  ~FileStorage() override;
  FileStorage(const FileStorage&) = delete;
  FileStorage& operator=(const FileStorage&) = delete;

  bool ok() const { return ok_; }
  // Another copy of the game plays with this folder.
  bool busy() const { return busy_; }
  // Saves can be kept here; if not, writeProblem() says why.
  bool writable() const { return writable_; }
  SaveProblem writeProblem() const { return folderProblem_; }
  const std::string& writeProblemText() const { return folderReason_; }
  const std::string& folder() const { return folder_; }

  // A file that exists but cannot be read is reported once on stderr and is
  // not written for the rest of the session, so the player's real progress
  // is never replaced by the defaults that were read instead; nor is any
  // other file of a batch that includes it.
  std::optional<std::string> read(const std::string& name) const override;
  // A file larger than maxBytes reads as its front, cut after its last whole word.
  std::optional<std::string> readFront(const std::string& name, size_t maxBytes) const override;
  // Writes a temporary file beside the old one, flushes it to the disk and
  // renames it over the old one, so a crash leaves either file whole. With
  // the writer here, false if that failed; on the thread, false only if refused.
  bool write(const std::string& name, const std::string& contents) override;

  // A batch that touches more than one file first writes all their new
  // contents into one intent file (atomically, like any save), then the
  // files, then removes the intent. A start that finds an intent writes it
  // out again before anything is read.
  void beginBatch() override;
  bool commitBatch(bool quiet = false) override;

  SaveTicket lastTicket() const override;
  SaveProblem answer(SaveTicket ticket) override;
  void flush() override;
  bool behind(const std::string& name) const override;
  std::vector<SaveProblem> newProblems() override;

  static constexpr const char* kIntentName = ".saves.intent";
  // Where an intent that names files other than the saves is kept aside.
  static constexpr const char* kRefusedIntentName = ".saves.intent.refused";

 protected:
  // The last step of a save; a test stands in for a crash just before it.
  virtual bool replace(const std::string& tempPath, const std::string& finalPath);

 private:
  // One save on its way: a file alone or a batch.
  struct Job {
    SaveTicket ticket = 0;
    std::map<std::string, std::string> files;
    bool quiet = false;
    SaveProblem refused = SaveProblem::None;  // answered without touching the disk
  };
  struct Outcome {
    SaveProblem problem = SaveProblem::None;  // what stopped a file
    bool kept = true;                         // on the disk, or promised there by the intent
    std::set<std::string> written;            // files now on the disk as the saves left them
    std::string failedName;
    int error = 0;
  };

  std::string path(const std::string& name) const;
  std::optional<std::string> readText(const std::string& name, size_t maxBytes, bool front) const;
  void takeFolder();
  void probeFolder();
  SaveTicket hand(Job job);
  Outcome perform(const Job& job);
  void complete(const Job& job, const Outcome& outcome);
  void runWriter();
  bool writeOne(const std::string& name, const std::string& contents, Outcome& out);
  bool writeTogether(const std::map<std::string, std::string>& files, Outcome& out);
  void finishInterruptedBatch();
  void removeStaleTemporaries();
  // Between two steps on disk (a file written, a rename, the intent gone).
  void step();

  std::string folder_;
  bool ok_ = false;
  bool busy_ = false;
  bool writable_ = false;
  SaveProblem folderProblem_ = SaveProblem::NoFolder;
  std::string folderReason_ = "there is no folder for the saves";
  int lockFd_ = -1;
  mutable std::set<std::string> unreadable_;
  // The files of an intent that waits (one of its files is not a plain file).
  std::set<std::string> held_;
  int batchDepth_ = 0;
  std::map<std::string, std::string> batch_;
  SaveProblem batchRefused_ = SaveProblem::None;

  // The writer's own: only the writer touches these once it runs.
  long killAtStep_ = 0;
  long steps_ = 0;
  // A batch whose intent is on disk but whose files are not all written yet;
  // later saves go through the intent too until it is done.
  std::map<std::string, std::string> unfinished_;

  // Shared between the game and the writer, under mutex_.
  mutable std::mutex mutex_;
  std::condition_variable wake_, settled_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  SaveTicket handed_ = 0, settledUpTo_ = 0;
  std::map<SaveTicket, SaveProblem> answers_;
  // The contents of saves handed over and not yet (or only through the intent) on disk.
  std::map<std::string, std::pair<SaveTicket, std::string>> onTheirWay_;
  std::set<std::string> behind_;
  std::set<SaveProblem> toldInGame_, toldOnStderr_;
  std::vector<SaveProblem> toTell_;

  Writer writer_;
  std::thread thread_;
};

// Shipped files, looked up in each folder in turn.
class BundledData final : public GameData {
 public:
  explicit BundledData(std::vector<std::string> folders) : folders_(std::move(folders)) {}
  // data/ beside the program (a build folder), then ../share/velmora/data
  // from it (an installed game), found relative to `programFolder`.
  static BundledData besideProgram(const std::string& programFolder);
  // The same from the folder the running program is in.
  static BundledData standard();
  std::optional<std::string> read(const std::string& name) const override;
  const std::vector<std::string>& folders() const { return folders_; }

 private:
  std::vector<std::string> folders_;
};

// The intent file's text: each file's name, length and contents, then an end
// mark. parseIntent gives nothing unless the text is complete and well formed
// (any plain names; the storage replays only the save files' own).
std::string formatIntent(const std::map<std::string, std::string>& files);
std::optional<std::map<std::string, std::string>> parseIntent(const std::string& text);

}  // namespace plat
