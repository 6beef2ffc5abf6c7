#include "runtime/loading/ImageCache.h"

#include "runtime/core/LoadError.h"

namespace umbrakor::runtime {

namespace {

constexpr std::size_t kMaxPictureBytes = std::size_t{128} << 20;

}  // namespace

ImageCache::ImageCache(AssetPaths paths, ImageLimits limits)
    : paths_(std::move(paths)), limits_(limits) {}

ImagePtr ImageCache::get(std::string_view relative) {
  const auto normal = AssetPaths::normalise(relative);
  if (!normal) {
    throw LoadError(std::string(relative), 0, "the path leads outside the assets folder");
  }
  auto& entry = images_[*normal];
  if (auto image = entry.lock()) {
    return image;
  }
  try {
    auto image = ImageDecoder::decode(paths_.read(*normal, kMaxPictureBytes), *normal, limits_);
    entry = image;
    return image;
  } catch (...) {
    images_.erase(*normal);
    throw;
  }
}

ImagePtr ImageCache::find(std::string_view relative) const {
  const auto normal = AssetPaths::normalise(relative);
  if (!normal) {
    return nullptr;
  }
  const auto it = images_.find(*normal);
  return it == images_.end() ? nullptr : it->second.lock();
}

std::size_t ImageCache::collect() {
  std::erase_if(images_, [](const auto& entry) { return entry.second.expired(); });
  return images_.size();
}

}  // namespace umbrakor::runtime
