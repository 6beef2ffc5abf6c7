/*
 * Turns a relative name into a real path under a fixed root and loads its bytes. A name passes two
 * checks: normalise() works on the text alone, then resolve() follows the disk and compares the
 * outcome with the root. read() builds on resolve() and reports failures as a LoadError carrying
 * the name as the caller gave it.
 */
#include "runtime/loading/AssetPaths.h"

#include <fstream>
#include <system_error>

#include "runtime/core/LoadError.h"

namespace umbrakor::runtime {

namespace {

namespace fs = std::filesystem;

// Weakly canonical, so a path whose last parts do not exist still resolves. Root and candidate
// both pass through here, which gives inside() two paths of the same form.
fs::path canonicalOrAbsolute(const fs::path& path) {
  std::error_code error;
  auto canonical = fs::weakly_canonical(path, error);
  return error ? fs::absolute(path).lexically_normal() : canonical;
}

// Compares whole path elements, not characters: with root /data/assets, the path /data/assets2/x
// fails because assets2 differs from assets, where a string prefix test would pass.
bool inside(const fs::path& root, const fs::path& path) {
  auto r = root.begin();
  auto p = path.begin();
  for (; r != root.end(); ++r, ++p) {
    if (r->empty()) {
      continue;  // the empty element a trailing separator leaves
    }
    if (p == path.end() || *r != *p) {
      return false;
    }
  }
  return true;
}

}  // namespace

AssetPaths::AssetPaths(std::filesystem::path assetsDir) : root_(canonicalOrAbsolute(assetsDir)) {}

std::optional<std::string> AssetPaths::normalise(std::string_view relative) {
  // The explicit length 2 keeps the NUL in the searched set; a plain literal would end at it.
  if (relative.empty() || relative.front() == '/' ||
      relative.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
    return std::nullopt;
  }
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= relative.size()) {
    auto end = relative.find('/', start);
    if (end == std::string_view::npos) {
      end = relative.size();
    }
    const auto part = relative.substr(start, end - start);
    // A ".." removes the part before it: "a/../b" gives "b", while "a/../../b" finds the list
    // empty and is refused.
    if (part == "..") {
      if (parts.empty()) {
        return std::nullopt;
      }
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  if (parts.empty()) {
    return std::nullopt;
  }
  std::string joined;
  for (const auto part : parts) {
    joined += joined.empty() ? "" : "/";
    joined += part;
  }
  return joined;
}

std::optional<std::filesystem::path> AssetPaths::resolve(std::string_view relative) const {
  const auto normal = normalise(relative);
  if (!normal) {
    return std::nullopt;
  }
  // Following every symlink on the way must still end inside the folder.
  const auto real = canonicalOrAbsolute(root_ / *normal);
  if (!inside(root_, real)) {
    return std::nullopt;
  }
  return real;
}

std::vector<std::uint8_t> AssetPaths::read(std::string_view relative, std::size_t maxBytes) const {
  const std::string name(relative);
  const auto path = resolve(relative);
  if (!path) {
    throw LoadError(name, 0, "the path leads outside the assets folder");
  }
  std::error_code error;
  const auto status = fs::status(*path, error);
  if (!fs::exists(status)) {
    throw LoadError(name, 0, "the file is missing");
  }
  if (!fs::is_regular_file(status)) {
    throw LoadError(name, 0, "not a file");
  }
  // Checked before the buffer is allocated; a file of exactly maxBytes passes.
  const auto size = fs::file_size(*path, error);
  if (error || size > maxBytes) {
    throw LoadError(name, 0, "the file is too large");
  }
  std::vector<std::uint8_t> bytes(size);
  std::ifstream in(*path, std::ios::binary);
  // A short read puts the stream in its fail state, so a file that shrank since its size was taken
  // throws instead of returning a partly zero-filled buffer.
  if (!in.read(reinterpret_cast<char*>(bytes.data()),  // NOLINT: bytes as chars
               static_cast<std::streamsize>(size))) {
    throw LoadError(name, 0, "the file cannot be read");
  }
  return bytes;
}

}  // namespace umbrakor::runtime
