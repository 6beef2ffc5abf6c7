/*
 * Turns each FileOps step into POSIX calls and folds the outcome into one number, a negative errno
 * on failure. Nothing is kept between calls, so the caller owns a handle from createExclusive
 * until it passes it to close. Order matters inside: errno is read before another call can change
 * it.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "runtime/storage/FileOps.h"

namespace umbrakor::runtime {

namespace {

int result(int status) { return status < 0 ? -errno : status; }

}  // namespace

PosixFileOps& PosixFileOps::instance() {
  static PosixFileOps ops;
  return ops;
}

int PosixFileOps::createExclusive(const std::filesystem::path& path) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open() is variadic by nature
  return result(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
}

std::ptrdiff_t PosixFileOps::write(int handle, std::span<const std::uint8_t> bytes) {
  ssize_t written = 0;
  do {
    // A signal before the first byte is retried; a short count goes back to the caller, who
    // continues from there.
    written = ::write(handle, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  return written < 0 ? -errno : written;
}

int PosixFileOps::sync(int handle) { return result(::fsync(handle)); }

int PosixFileOps::close(int handle) { return result(::close(handle)); }

int PosixFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return result(::rename(from.c_str(), to.c_str()));
}

int PosixFileOps::renameNoReplace(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
  const int status = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  // These two codes are what an unsupported flag or call gives; others, such as EEXIST, are final.
  if (status == 0 || (errno != EINVAL && errno != ENOSYS)) {
    return result(status);
  }
  // The file system cannot rename without replacing: a hard link fails on a taken name too.
  if (::link(from.c_str(), to.c_str()) != 0) {
    return -errno;
  }
  // Until this succeeds the file has both names; on failure both stay and the error is returned.
  return result(::unlink(from.c_str()));
}

int PosixFileOps::syncFolder(const std::filesystem::path& folder) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) {
    return -errno;
  }
  // Taken before close, which may overwrite errno.
  const int status = result(::fsync(handle));
  ::close(handle);
  return status;
}

int PosixFileOps::remove(const std::filesystem::path& path) {
  return result(::unlink(path.c_str()));
}

}  // namespace umbrakor::runtime
