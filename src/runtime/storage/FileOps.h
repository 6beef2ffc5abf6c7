#pragma once
// The few file-system calls a safe write makes, behind an interface.
//
// StorageFolder writes through this seam so that tests can make any single step fail (a full
// disk, a failed sync, a rename refused) and check that the previous file survives whole. The
// real implementation is a thin layer over POSIX calls; every call reports failure by its result
// and an errno-style code, never by throwing.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace umbrakor::runtime {

class FileOps {
 public:
  virtual ~FileOps() = default;

  /// Creates `path` for writing, failing when it exists. Returns a handle >= 0, or -errno.
  virtual int createExclusive(const std::filesystem::path& path) = 0;
  /// Writes up to `bytes.size()` bytes; returns how many were written (maybe fewer), or -errno.
  virtual std::ptrdiff_t write(int handle, std::span<const std::uint8_t> bytes) = 0;
  /// Flushes a file's data to the disk. Returns 0 or -errno.
  virtual int sync(int handle) = 0;
  virtual int close(int handle) = 0;
  /// Replaces `to` by `from` in one step. Returns 0 or -errno.
  virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  /// Renames only when `to` does not exist yet. Returns 0 or -errno (-EEXIST when taken).
  virtual int renameNoReplace(const std::filesystem::path& from,
                              const std::filesystem::path& to) = 0;
  /// Makes a folder's entries (a finished rename) durable. Returns 0 or -errno.
  virtual int syncFolder(const std::filesystem::path& folder) = 0;
  virtual int remove(const std::filesystem::path& path) = 0;
};

/// The real file system.
class PosixFileOps final : public FileOps {
 public:
  int createExclusive(const std::filesystem::path& path) override;
  std::ptrdiff_t write(int handle, std::span<const std::uint8_t> bytes) override;
  int sync(int handle) override;
  int close(int handle) override;
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int syncFolder(const std::filesystem::path& folder) override;
  int remove(const std::filesystem::path& path) override;

  /// One shared instance; it holds no state.
  static PosixFileOps& instance();
};

}  // namespace umbrakor::runtime
