/*
 * Checks how StorageFolder writes, reads, removes and moves aside files, using real temporary
 * folders on disk. A fault-injecting FileOps can stand between it and the POSIX calls, so a test
 * can make one chosen step fail and then inspect what remains. The rule behind the write tests is
 * that a name holds either the old content or the new content whole. The fault tests read results
 * back with a plain stream, so a mistake in the class's own read cannot hide one in its write.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "runtime/storage/StorageFolder.h"

namespace umbrakor::runtime {
namespace {

namespace fs = std::filesystem;

// The tests declare it before the StorageFolder that works inside it, so it is destroyed, and the
// folder deleted, after that object is gone.
class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("umbrakor-storage-" + std::to_string(seed()));
    fs::create_directories(path_);
  }
  // A copy would delete the same folder a second time, possibly while the other object still uses
  // it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { fs::remove_all(path_); }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A file that cannot be opened gives an empty string, just like an empty file, so comparing with
// non-empty content also proves that the file exists.
std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string text(const StorageRead& read) { return {read.bytes.begin(), read.bytes.end()}; }

// Passes every call to the real file system, except the one step told to fail.
class FaultyOps : public FileOps {
 public:
  enum class Step { None, Create, ShortWriteThenFull, WriteNothing, Sync, Close, Rename, Folder };
  Step failAt = Step::None;
  std::size_t writeLimit = 0;  ///< when non-zero, each write takes at most this many bytes
  int writes = 0;

  // Errors are returned as negative errno values, not through errno. The real call is skipped, so
  // a failed create leaves nothing on disk.
  int createExclusive(const fs::path& path) override {
    return failAt == Step::Create ? -EACCES : real().createExclusive(path);
  }
  std::ptrdiff_t write(int handle, std::span<const std::uint8_t> bytes) override {
    ++writes;
    if (failAt == Step::WriteNothing) {
      // Zero is neither an error nor progress. A caller that simply repeats until the bytes are
      // gone would loop forever, so StorageFolder is expected to report a failure.
      return 0;
    }
    if (failAt == Step::ShortWriteThenFull) {
      if (writes > 1) {
        return -ENOSPC;
      }
      bytes = bytes.first(bytes.size() / 2);
    }
    // Shortens the write without an error; only the returned count tells the caller how much is
    // left.
    if (writeLimit != 0 && bytes.size() > writeLimit) {
      bytes = bytes.first(writeLimit);
    }
    return real().write(handle, bytes);
  }
  int sync(int handle) override { return failAt == Step::Sync ? -EIO : real().sync(handle); }
  int close(int handle) override {
    // Closes for real even when a failure is to be reported, otherwise the test process would leak
    // the handle.
    const int status = real().close(handle);
    return failAt == Step::Close ? -EIO : status;
  }
  int rename(const fs::path& from, const fs::path& to) override {
    return failAt == Step::Rename ? -EXDEV : real().rename(from, to);
  }
  int renameNoReplace(const fs::path& from, const fs::path& to) override {
    return real().renameNoReplace(from, to);
  }
  int syncFolder(const fs::path& folder) override {
    return failAt == Step::Folder ? -EIO : real().syncFolder(folder);
  }
  int remove(const fs::path& path) override { return real().remove(path); }

 private:
  static FileOps& real() { return PosixFileOps::instance(); }
};

TEST(StorageFolder, NamesThatWouldLeaveTheFolderAreRefused) {
  TempFolder temp;
  StorageFolder folder(temp.path());
  for (const char* name : {"", ".", "..", "../dat.xlg", "a/b", "/etc/passwd", "a\\b"}) {
    EXPECT_FALSE(StorageFolder::validName(name)) << name;
    EXPECT_EQ(folder.write(name, std::string_view("x")).status, StorageStatus::BadName) << name;
    EXPECT_EQ(folder.read(name).result.status, StorageStatus::BadName) << name;
  }
  EXPECT_FALSE(StorageFolder::validName(std::string(300, 'a')));
  // The length is passed because construction from the bare literal would stop at the zero byte
  // and test just 'a'.
  EXPECT_FALSE(StorageFolder::validName(std::string_view("a\0b", 3)));
  // Dots are refused only when they make up the whole name, as '.' or '..'; next to other
  // characters they are allowed, as are non-ASCII letters.
  for (const char* name : {"dat.xlg", "..hidden", "a..b", "Zażółć"}) {
    EXPECT_TRUE(StorageFolder::validName(name)) << name;
  }
  // Refused writes must leave nothing behind, not even a temporary file.
  EXPECT_TRUE(fs::is_empty(temp.path()));
}

TEST(StorageFolder, SymlinkNamesAreRefusedBothWays) {
  TempFolder temp;
  TempFolder outside;
  // The unnamed stream is closed at the end of the statement, so the text is on disk before it is
  // read again.
  std::ofstream(outside.path() / "secret") << "keep";
  // The target exists and is readable, so a read that followed the link would succeed; only a
  // check of the link itself gives BadName.
  fs::create_symlink(outside.path() / "secret", temp.path() / "dat.xlg");
  StorageFolder folder(temp.path());
  EXPECT_EQ(folder.read("dat.xlg").result.status, StorageStatus::BadName);
  EXPECT_EQ(folder.write("dat.xlg", std::string_view("overwritten")).status,
            StorageStatus::BadName);
  EXPECT_EQ(slurp(outside.path() / "secret"), "keep");
}

TEST(StorageFolder, WritesReplaceWholeFilesAndReadsGiveThemBack) {
  TempFolder temp;
  // The folder does not exist yet: reading from it reports Missing, and the first write has to
  // create it.
  StorageFolder folder(temp.path() / "not-yet-made");
  EXPECT_EQ(folder.read("dat.xlg").result.status, StorageStatus::Missing);
  EXPECT_FALSE(folder.exists("dat.xlg"));
  ASSERT_TRUE(folder.write("dat.xlg", std::string_view("first, and longer")).ok());
  // The second text is shorter than the first. Written over it in place without truncation, it
  // would leave 'second and longer'.
  ASSERT_TRUE(folder.write("dat.xlg", std::string_view("second")).ok());
  EXPECT_EQ(text(folder.read("dat.xlg")), "second");
  // An empty file is a valid result and must stay distinct from a missing one.
  ASSERT_TRUE(folder.write("empty", std::string_view()).ok());
  EXPECT_TRUE(folder.read("empty").result.ok());
  EXPECT_TRUE(folder.read("empty").bytes.empty());
  EXPECT_EQ(folder.read("dat.xlg", 3).result.status, StorageStatus::Failed);  // over the cap
  // Nothing but the two files: no temporary left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(StorageFolder, EveryFailedStepIsReportedAndKeepsTheOldFileWhole) {
  using Step = FaultyOps::Step;
  const std::string large(200000, 'n');
  // Step::Folder is not in the list because it fails after the rename, when the new file is
  // already in place; the next test covers it.
  for (const auto step : {Step::Create, Step::ShortWriteThenFull, Step::WriteNothing, Step::Sync,
                          Step::Close, Step::Rename}) {
    TempFolder temp;
    FaultyOps ops;
    StorageFolder folder(temp.path(), ops);
    ASSERT_TRUE(folder.write("dat.xlg", std::string_view("old content")).ok());
    // Set only after the first write, which must succeed so that there is an old file to keep.
    ops.failAt = step;
    const auto result = folder.write("dat.xlg", large);
    EXPECT_EQ(result.status, StorageStatus::Failed) << static_cast<int>(step);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(slurp(temp.path() / "dat.xlg"), "old content") << static_cast<int>(step);
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1)
        << "a temporary file was left after step " << static_cast<int>(step);
  }
}

TEST(StorageFolder, FailedFolderSyncIsReportedWithTheNewFileWholeInPlace) {
  TempFolder temp;
  FaultyOps ops;
  StorageFolder folder(temp.path(), ops);
  ASSERT_TRUE(folder.write("dat.xlg", std::string_view("old")).ok());
  ops.failAt = FaultyOps::Step::Folder;
  // Failed does not prove that the old content survived: the folder is synced after the rename, so
  // the new file is already visible under its name.
  EXPECT_EQ(folder.write("dat.xlg", std::string_view("new")).status, StorageStatus::Failed);
  EXPECT_EQ(slurp(temp.path() / "dat.xlg"), "new");
}

TEST(StorageFolder, PartialWritesThatKeepProgressingComplete) {
  TempFolder temp;
  FaultyOps ops;
  ops.writeLimit = 7;
  StorageFolder folder(temp.path(), ops);
  const std::string content(1000, 'x');
  ASSERT_TRUE(folder.write("dat.xlg", content).ok());
  EXPECT_EQ(slurp(temp.path() / "dat.xlg"), content);
  // 1000 bytes at 7 a time take 142 full writes and a last one of 6 bytes, 143 in all.
  EXPECT_GE(ops.writes, 143);
}

TEST(StorageFolder, LeftoverTemporaryFromACutOffWriteIsReplaced) {
  TempFolder temp;
  // Imitates a write cut off before its rename. The leftover must neither block the next write of
  // that name nor survive it.
  std::ofstream(temp.path() / ".~dat.xlg.tmp") << "half";
  StorageFolder folder(temp.path());
  ASSERT_TRUE(folder.write("dat.xlg", std::string_view("whole")).ok());
  EXPECT_EQ(slurp(temp.path() / "dat.xlg"), "whole");
  EXPECT_FALSE(fs::exists(temp.path() / ".~dat.xlg.tmp"));
}

TEST(StorageFolder, MovingAsideTakesTheFirstFreeName) {
  TempFolder temp;
  StorageFolder folder(temp.path());
  EXPECT_EQ(folder.moveAside("dat.xlg").result.status, StorageStatus::Missing);
  ASSERT_TRUE(folder.write("dat.xlg", std::string_view("one")).ok());
  const auto first = folder.moveAside("dat.xlg");
  ASSERT_TRUE(first.result.ok()) << first.result.message;
  EXPECT_EQ(first.newName, "dat.xlg.bad");
  // The move freed the name, so this creates a new file and leaves the one set aside untouched.
  ASSERT_TRUE(folder.write("dat.xlg", std::string_view("two")).ok());
  const auto second = folder.moveAside("dat.xlg");
  // '.bad' is taken, so a number is added, starting at 1; an earlier copy must not be overwritten.
  EXPECT_EQ(second.newName, "dat.xlg.bad1");
  EXPECT_FALSE(folder.exists("dat.xlg"));
  EXPECT_EQ(text(folder.read("dat.xlg.bad")), "one");
  EXPECT_EQ(text(folder.read("dat.xlg.bad1")), "two");
  EXPECT_TRUE(folder.remove("dat.xlg.bad").ok());
  // Removing an absent file is reported as Missing and does not count as ok.
  EXPECT_EQ(folder.remove("dat.xlg.bad").status, StorageStatus::Missing);
}

}  // namespace
}  // namespace umbrakor::runtime
