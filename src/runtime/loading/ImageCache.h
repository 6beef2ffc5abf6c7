#pragma once
// Decoded pictures shared by path and freed with their last user.
//
// The cache holds pictures weakly: whoever shows a picture keeps the ImagePtr, and once the last
// one lets go the pixels are gone. A second request while someone still holds it gets the same
// image without decoding again. `collect()` forgets the entries of pictures already freed.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/loading/AssetPaths.h"
#include "runtime/loading/ImageDecoder.h"

namespace umbrakor::runtime {

class ImageCache {
 public:
  explicit ImageCache(AssetPaths paths, ImageLimits limits = {});

  /// The picture at `relative`, decoded now when nobody holds it. Throws LoadError.
  [[nodiscard]] ImagePtr get(std::string_view relative);
  /// Decodes the pictures among `paths` that nobody holds, up to `threads` at a time, and returns
  /// every one that could be had, to hold while they are handed out. Faulty pictures are left
  /// out: `get` reports them.
  [[nodiscard]] std::vector<ImagePtr> getMany(const std::vector<std::string>& paths,
                                              unsigned threads = 4);
  /// The picture when someone still holds it; never decodes.
  [[nodiscard]] ImagePtr find(std::string_view relative) const;
  /// Drops the entries of freed pictures; returns how many are still alive.
  std::size_t collect();
  /// Entries, alive or not yet collected.
  [[nodiscard]] std::size_t size() const { return images_.size(); }

  [[nodiscard]] const AssetPaths& paths() const { return paths_; }

 private:
  AssetPaths paths_;
  ImageLimits limits_;
  std::map<std::string, std::weak_ptr<const Image>, std::less<>> images_;
};

}  // namespace umbrakor::runtime
