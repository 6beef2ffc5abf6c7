/*
 * Checks that an asset path cannot lead out of the assets folder, neither by its text nor through
 * a symlink, and that a failed read tells which file and why. The text rules are tested on
 * normalise() alone, without any files. The other tests fill a temporary folder and go through
 * resolve(), which gives an empty result for a refused path, and read(), which throws LoadError.
 */
#include <gtest/gtest.h>

#include "runtime/core/LoadError.h"
#include "runtime/loading/AssetPaths.h"
#include "runtime/loading/AssetsFixture.h"

namespace umbrakor::runtime {
namespace {

namespace fs = std::filesystem;

TEST(AssetPaths, NormalisesInsideAndRefusesWhatLeaves) {
  // The text decides, step by step: "a/../../b" goes down one, back up, then out. "a/..b" is fine
  // because "..b" is an ordinary name, while "a/.." comes to the folder itself and is refused just
  // like ".".
  const struct {
    const char* path;
    const char* normal;  ///< nullptr: refused
  } cases[] = {
      {"a/b.movie", "a/b.movie"},
      {"./a//b/./c.webp", "a/b/c.webp"},
      {"a/x/../b", "a/b"},
      {"a/..b", "a/..b"},
      {"..", nullptr},
      {"../assets/a", nullptr},
      {"a/../../b", nullptr},
      {"/etc/passwd", nullptr},
      {"a\\..\\..\\b", nullptr},
      {"", nullptr},
      {".", nullptr},
      {"a/..", nullptr},
  };
  for (const auto& c : cases) {
    const auto normal = AssetPaths::normalise(c.path);
    if (c.normal == nullptr) {
      EXPECT_FALSE(normal) << c.path << " gave " << normal.value_or("");
    } else {
      EXPECT_EQ(normal.value_or("(refused)"), c.normal) << c.path;
    }
  }
}

TEST(AssetPaths, SymlinksMayPointWithinButNotOut) {
  testing::TempAssets assets;
  assets.write("real/pic.txt", "inside");
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // anything looks for it.
  std::ofstream(assets.outside() / "secret.txt") << "outside";
  fs::create_directories(assets.outside() / "elsewhere");
  std::ofstream(assets.outside() / "elsewhere" / "x.txt") << "outside";
  fs::create_symlink(assets.root() / "real" / "pic.txt", assets.root() / "alias.txt");
  fs::create_symlink(assets.outside() / "secret.txt", assets.root() / "leak.txt");
  // A relative link counts from the folder it lies in, so this one leads to "elsewhere" beside the
  // assets folder.
  fs::create_symlink("../elsewhere", assets.root() / "dir");
  const AssetPaths paths(assets.root());

  ASSERT_TRUE(paths.resolve("alias.txt"));
  EXPECT_EQ(paths.read("alias.txt").size(), 6U);
  EXPECT_FALSE(paths.resolve("leak.txt"));
  EXPECT_FALSE(paths.resolve("dir/x.txt"));
  // ".." is taken by the text of the path, never through a link: this names a file inside.
  EXPECT_EQ(paths.resolve("dir/../secret.txt"), paths.root() / "secret.txt");
  try {
    (void)paths.read("dir/x.txt");
    ADD_FAILURE() << "read through a link out of the folder";
  } catch (const LoadError& error) {
    // The error carries the path as it was asked for, not the place the link leads to.
    EXPECT_EQ(error.file(), "dir/x.txt");
    EXPECT_NE(error.reason().find("outside"), std::string::npos);
  }
}

TEST(AssetPaths, ReadFailuresNameTheFileAndTheReason) {
  testing::TempAssets assets;
  assets.write("big.bin", std::string(100, 'x'));
  fs::create_directories(assets.root() / "folder");
  const AssetPaths paths(assets.root());
  // The limit of 50 bytes in the read below matters only for big.bin, which has 100; the other
  // three fail whatever the limit.
  const struct {
    const char* path;
    const char* reason;
  } cases[] = {{"missing.movie", "missing"},
               {"folder", "not a file"},
               {"../x", "outside"},
               {"big.bin", "too large"}};
  for (const auto& c : cases) {
    try {
      (void)paths.read(c.path, 50);
      ADD_FAILURE() << c.path;
    } catch (const LoadError& error) {
      EXPECT_EQ(error.file(), c.path);
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.what();
    }
  }
  // Without the limit argument the same file is read whole, so it was the limit that refused it.
  EXPECT_EQ(paths.read("big.bin").size(), 100U);
}

}  // namespace
}  // namespace umbrakor::runtime
