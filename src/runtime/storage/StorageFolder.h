#pragma once
// The application's private storage folder: whole files read and written by a plain name.
//
// A name is one file of the folder itself: no separators, no "." or "..", nothing that a symlink
// would lead out of the folder. Writes never leave a half-written file under the name: the bytes
// go to a fresh temporary file, are synced, and the temporary file is renamed over the old one,
// after which the folder itself is synced. Each step's failure is reported in the result, and the
// old file is then untouched.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/storage/FileOps.h"

namespace umbrakor::runtime {

enum class StorageStatus {
  Ok,
  BadName,  ///< the name would leave the folder, or is not a plain file name
  Missing,  ///< no such file
  Failed,   ///< the system refused a step; see the message
};

struct StorageResult {
  StorageStatus status = StorageStatus::Ok;
  std::string message;  ///< what failed, for the debug output; empty on success
  [[nodiscard]] bool ok() const { return status == StorageStatus::Ok; }
};

struct StorageRead {
  StorageResult result;
  std::vector<std::uint8_t> bytes;
};

struct StorageMove {
  StorageResult result;
  std::string newName;  ///< the name the file now has, on success
};

class StorageFolder {
 public:
  /// `ops` must outlive the folder; tests pass one that fails on purpose.
  explicit StorageFolder(std::filesystem::path folder, FileOps& ops = PosixFileOps::instance());

  [[nodiscard]] const std::filesystem::path& path() const { return folder_; }

  /// True for a name that stays inside the folder.
  [[nodiscard]] static bool validName(std::string_view name);

  /// Reads the whole file. Refuses files larger than `maxBytes`.
  [[nodiscard]] StorageRead read(std::string_view name,
                                 std::size_t maxBytes = std::size_t{64} << 20) const;
  /// Replaces the file's content safely (see above). Creates the folder when missing.
  [[nodiscard]] StorageResult write(std::string_view name, std::span<const std::uint8_t> bytes);
  [[nodiscard]] StorageResult write(std::string_view name, std::string_view text);
  /// Renames the file to `name + suffix`, or with a number added when that is taken, keeping a
  /// damaged save for inspection instead of overwriting it.
  [[nodiscard]] StorageMove moveAside(std::string_view name, std::string_view suffix = ".bad");
  [[nodiscard]] bool exists(std::string_view name) const;
  [[nodiscard]] StorageResult remove(std::string_view name);

 private:
  [[nodiscard]] StorageResult checkName(std::string_view name) const;
  [[nodiscard]] StorageResult writeTemporary(const std::filesystem::path& temp,
                                             std::span<const std::uint8_t> bytes);

  std::filesystem::path folder_;
  FileOps* ops_;  ///< not owned
};

}  // namespace umbrakor::runtime
