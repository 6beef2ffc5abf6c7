/*
 * Maps normalised paths to weak references, so spellings such as a/./b.png and a/b.png share one
 * decoded picture. get() serves single requests; getMany() decodes ahead on worker threads, and
 * its result must stay held until get() has run, or the pictures are freed and have to be decoded
 * again. The map has no lock: its accesses all run on the calling thread.
 */
#include "runtime/loading/ImageCache.h"

#include <algorithm>
#include <future>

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
    // The lookup above has already made an entry; removing it keeps failed paths out of size().
    images_.erase(*normal);
    throw;
  }
}

std::vector<ImagePtr> ImageCache::getMany(const std::vector<std::string>& paths, unsigned threads) {
  std::vector<ImagePtr> held;
  std::vector<std::string> wanted;
  for (const auto& path : paths) {
    const auto normal = AssetPaths::normalise(path);
    if (!normal) {
      continue;
    }
    if (auto alive = find(*normal)) {
      held.push_back(std::move(alive));
    } else if (std::find(wanted.begin(), wanted.end(), *normal) == wanted.end()) {
      wanted.push_back(*normal);
    }
  }
  // Reading and decoding touch nothing shared; the cache itself is filled on this thread.
  const auto decode = [this](const std::string& path) {
    return ImageDecoder::decode(paths_.read(path, kMaxPictureBytes), path, limits_);
  };
  // At least one, since a step of zero would loop forever. Ten paths with four threads run in
  // groups of 4, 4 and 2, and a group lasts as long as its slowest picture.
  const std::size_t step = std::max(1U, threads);
  for (std::size_t start = 0; start < wanted.size(); start += step) {
    std::vector<std::future<ImagePtr>> running;
    const std::size_t end = std::min(wanted.size(), start + step);
    for (std::size_t i = start; i < end; ++i) {
      // The reference stays valid because wanted no longer changes, and futures from std::async
      // wait for their task when destroyed.
      running.push_back(std::async(std::launch::async, decode, std::cref(wanted[i])));
    }
    for (std::size_t i = start; i < end; ++i) {
      try {
        // Rethrows what the task threw before images_ is touched, so a failed picture leaves no
        // entry.
        auto image = running[i - start].get();
        images_[wanted[i]] = image;
        held.push_back(std::move(image));
      } catch (const std::exception&) {
        // Left for get() to report, in the order the game asked.
      }
    }
  }
  return held;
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
