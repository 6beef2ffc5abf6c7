/*
 * Reads, replaces, renames and deletes whole files in one folder, after checkName has accepted the
 * name the caller gives. Reading talks to POSIX directly, while changes to files go through ops_.
 * A write runs in a fixed order: the temporary file is filled, synced and closed, then renamed
 * over the target, then the folder is synced. File-system errors come back as a StorageResult with
 * a message.
 */
#include "runtime/storage/StorageFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace umbrakor::runtime {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxNameBytes = 200;  // leaves room for the suffixes under NAME_MAX
constexpr int kMaxAsideTries = 1000;

StorageResult failed(const std::string& step, const std::string& name, int error) {
  return {StorageStatus::Failed,
          step + " '" + name + "' failed: " + std::strerror(error < 0 ? -error : error)};
}

StorageResult failed(const std::string& what) { return {StorageStatus::Failed, what}; }

// Closes a file handle when the read is done, on every way out.
struct FileCloser {
  explicit FileCloser(int h) : handle(h) {}
  int handle;
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;
  ~FileCloser() { ::close(handle); }
};

}  // namespace

StorageFolder::StorageFolder(std::filesystem::path folder, FileOps& ops)
    : folder_(std::move(folder)), ops_(&ops) {}

// Judges the text alone, counting bytes rather than characters. A NUL is refused because c_str()
// would end the path there and reach a different file.
bool StorageFolder::validName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes || name == "." || name == "..") {
    return false;
  }
  for (const char c : name) {
    if (c == '/' || c == '\\' || c == '\0') {
      return false;
    }
  }
  return true;
}

StorageResult StorageFolder::checkName(std::string_view name) const {
  if (!validName(name)) {
    return {StorageStatus::BadName, "'" + std::string(name) + "' is not a plain file name"};
  }
  // symlink_status looks at the link itself instead of its target. A missing file passes, so that
  // write can create it.
  std::error_code error;
  // A symlink under the name could lead anywhere: storage files are plain files only.
  if (fs::is_symlink(fs::symlink_status(folder_ / name, error))) {
    return {StorageStatus::BadName, "'" + std::string(name) + "' is a link"};
  }
  return {};
}

bool StorageFolder::exists(std::string_view name) const {
  std::error_code error;
  return checkName(name).ok() && fs::is_regular_file(folder_ / name, error);
}

StorageRead StorageFolder::read(std::string_view name, std::size_t maxBytes) const {
  if (auto check = checkName(name); !check.ok()) {
    return {std::move(check), {}};
  }
  const std::string quoted = "'" + std::string(name) + "'";
  // O_NOFOLLOW: a link put under the name after the check above is refused all the same.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open() is variadic by nature
  const int handle = ::open((folder_ / name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (handle < 0) {
    return {errno == ENOENT ? StorageResult{StorageStatus::Missing, quoted + " does not exist"}
                            : failed("opening", std::string(name), errno),
            {}};
  }
  const FileCloser closer{handle};
  // Type and size are asked of the open handle, so they describe the very file being read even if
  // the name is replaced meanwhile. A folder can be opened read-only and is turned away here.
  struct stat info {};
  if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
    return {failed(quoted + " is not a file"), {}};
  }
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    return {failed(quoted + " is too large to read"), {}};
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  // A read may return less than asked: for 100 bytes, 60 and then 40 move done from 0 to 60 to
  // 100. An empty file skips the loop and succeeds with no bytes.
  while (done < bytes.size()) {
    const ssize_t got = ::read(handle, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return {got < 0 ? failed("reading", std::string(name), errno)
                      : failed(quoted + " shrank while it was read"),
              {}};
    }
    done += static_cast<std::size_t>(got);
  }
  return {{}, std::move(bytes)};
}

// Leaves a closed temporary file that is complete and synced, or returns the first error met. A
// file it failed to fill is deleted by write, not here.
StorageResult StorageFolder::writeTemporary(const fs::path& temp,
                                            std::span<const std::uint8_t> bytes) {
  const std::string name = temp.filename().string();
  int handle = ops_->createExclusive(temp);
  if (handle == -EEXIST) {
    // Left over from a write that was cut off: never the real file, so it may go.
    ops_->remove(temp);
    handle = ops_->createExclusive(temp);
  }
  if (handle < 0) {
    return failed("creating", name, handle);
  }
  StorageResult outcome;
  while (!bytes.empty() && outcome.ok()) {
    const auto written = ops_->write(handle, bytes);
    if (written < 0) {
      outcome = failed("writing", name, static_cast<int>(written));
    } else if (written == 0) {
      // Treated as a full disk, since retrying a write that makes no progress could loop forever.
      outcome = failed("writing", name, ENOSPC);
    } else {
      bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
  }
  if (outcome.ok()) {
    // Must come before the rename in write, or a power cut could leave the real name on data that
    // never reached the disk.
    if (const int status = ops_->sync(handle); status < 0) {
      outcome = failed("syncing", name, status);
    }
  }
  // Closed after a failure too, so the handle does not leak, but an earlier error keeps its place
  // in the result.
  const int closed = ops_->close(handle);
  if (outcome.ok() && closed < 0) {
    outcome = failed("closing", name, closed);
  }
  return outcome;
}

StorageResult StorageFolder::write(std::string_view name, std::span<const std::uint8_t> bytes) {
  if (auto check = checkName(name); !check.ok()) {
    return check;
  }
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) {
    return failed("creating the storage folder failed: " + error.message());
  }
  const fs::path target = folder_ / name;
  // Kept in the same folder so the rename stays within one file system, where it can be a single
  // step. For "save" it is ".~save.tmp".
  const fs::path temp = folder_ / (".~" + std::string(name) + ".tmp");
  if (auto outcome = writeTemporary(temp, bytes); !outcome.ok()) {
    ops_->remove(temp);
    return outcome;
  }
  if (const int status = ops_->rename(temp, target); status < 0) {
    ops_->remove(temp);
    return failed("replacing", std::string(name), status);
  }
  // The new file is complete and in place; only its survival of a power cut is in doubt.
  if (const int status = ops_->syncFolder(folder_); status < 0) {
    return failed("syncing the folder of", std::string(name), status);
  }
  return {};
}

StorageResult StorageFolder::write(std::string_view name, std::string_view text) {
  return write(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()),  // NOLINT
                               text.size()));
}

// Tries name + suffix, then adds 1 to 999: "save.bad", "save.bad1", "save.bad2". The longer name
// must also pass validName, so a 198-byte name with ".bad" makes 202 bytes and gives BadName.
StorageMove StorageFolder::moveAside(std::string_view name, std::string_view suffix) {
  if (auto check = checkName(name); !check.ok()) {
    return {std::move(check), {}};
  }
  if (!exists(name)) {
    return {{StorageStatus::Missing, "'" + std::string(name) + "' does not exist"}, {}};
  }
  for (int attempt = 0; attempt < kMaxAsideTries; ++attempt) {
    std::string aside = std::string(name) + std::string(suffix);
    if (attempt > 0) {
      aside += std::to_string(attempt);
    }
    if (!validName(aside)) {
      return {{StorageStatus::BadName, "'" + aside + "' is not a plain file name"}, {}};
    }
    // The rename itself tells whether the name is taken; a separate test beforehand could be
    // outdated by the time of the move.
    const int status = ops_->renameNoReplace(folder_ / name, folder_ / aside);
    if (status == 0) {
      ops_->syncFolder(folder_);
      return {{}, aside};
    }
    if (status != -EEXIST) {
      return {failed("moving aside", std::string(name), status), {}};
    }
  }
  return {failed("no free name to move '" + std::string(name) + "' aside"), {}};
}

StorageResult StorageFolder::remove(std::string_view name) {
  if (auto check = checkName(name); !check.ok()) {
    return check;
  }
  // A missing file gets its own status, so the caller can tell it from a refused deletion.
  if (const int status = ops_->remove(folder_ / name); status < 0) {
    if (status == -ENOENT) {
      return {StorageStatus::Missing, "'" + std::string(name) + "' does not exist"};
    }
    return failed("removing", std::string(name), status);
  }
  return {};
}

}  // namespace umbrakor::runtime
