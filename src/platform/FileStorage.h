#pragma once
// The app's storage folder on disk, and the read-only data shipped beside
// the program. Every file access of the game goes through these.
#include <optional>
#include <string>
#include <vector>

#include "platform/Interfaces.h"

namespace plat {

// A plain file name: no folder part, no "..", nothing that could leave the folder.
bool isPlainFileName(const std::string& name);

class FileStorage : public Storage {
 public:
  // Creates the folder if it is missing; ok() tells whether it is usable.
  explicit FileStorage(std::string folder);
  bool ok() const { return ok_; }
  const std::string& folder() const { return folder_; }

  std::optional<std::string> read(const std::string& name) const override;
  // Writes a temporary file beside the old one, flushes it to the disk and
  // renames it over the old one, so a crash leaves either file whole.
  bool write(const std::string& name, const std::string& contents) override;

 protected:
  // The last step of a save; a test stands in for a crash just before it.
  virtual bool replace(const std::string& tempPath, const std::string& finalPath);

 private:
  std::string path(const std::string& name) const;
  std::string folder_;
  bool ok_ = false;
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

// The whole of a file, or nothing if it cannot be opened.
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace plat
