#pragma once
// The app's storage folder on disk, and the read-only data shipped beside
// the program. Every file access of the game goes through these.
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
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
// The same, when the difference does not matter.
std::optional<std::string> readWholeFile(const std::string& path, size_t maxBytes = kMaxTextFileBytes);

class FileStorage : public Storage {
 public:
  // Creates the folder if it is missing; ok() tells whether it is usable.
  // Finishes a batch that a crash interrupted and removes the temporary
  // files of saves that never reached their rename.
  explicit FileStorage(std::string folder);
  bool ok() const { return ok_; }
  const std::string& folder() const { return folder_; }

  // A file that exists but cannot be read is reported once on stderr and is
  // not written for the rest of the session, so the player's real progress
  // is never replaced by the defaults that were read instead; nor is any
  // other file of a batch that includes it.
  std::optional<std::string> read(const std::string& name) const override;
  // Writes a temporary file beside the old one, flushes it to the disk and
  // renames it over the old one, so a crash leaves either file whole.
  bool write(const std::string& name, const std::string& contents) override;

  // A batch that touches more than one file first writes all their new
  // contents into one intent file (atomically, like any save), then the
  // files, then removes the intent. A start that finds an intent writes it
  // out again before anything is read.
  void beginBatch() override;
  bool commitBatch() override;

  static constexpr const char* kIntentName = ".saves.intent";

 protected:
  // The last step of a save; a test stands in for a crash just before it.
  virtual bool replace(const std::string& tempPath, const std::string& finalPath);

 private:
  std::string path(const std::string& name) const;
  bool writeOne(const std::string& name, const std::string& contents);
  bool writeTogether(const std::map<std::string, std::string>& files);
  void finishInterruptedBatch();
  void removeStaleTemporaries();
  // Between two steps on disk (a file written, a rename, the intent gone).
  void step();

  std::string folder_;
  bool ok_ = false;
  mutable std::set<std::string> unreadable_;
  long killAtStep_ = 0;
  long steps_ = 0;
  int batchDepth_ = 0;
  std::map<std::string, std::string> batch_;
  bool batchRefused_ = false;
  // A batch whose intent is on disk but whose files are not all written yet;
  // later saves go through the intent too until it is done.
  std::map<std::string, std::string> unfinished_;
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
// mark. parseIntent gives nothing unless the text is complete and well formed.
std::string formatIntent(const std::map<std::string, std::string>& files);
std::optional<std::map<std::string, std::string>> parseIntent(const std::string& text);

}  // namespace plat
