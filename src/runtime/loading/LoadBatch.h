#pragma once
// A named set of loads that reports once, when the last of them has: a screen's assets.
//
// The game lists the files a screen needs, starts them together and builds the screen when all
// have arrived, then asks for each asset by its name. A load that fails leaves its name empty
// and its error in `errors()`; the batch still completes. Like every load, the batch reports in
// a poll of its queue, never inside `start()`, and not at all once its owner or the batch itself
// is gone.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/core/Lifetime.h"
#include "runtime/loading/LoadQueue.h"

namespace umbrakor::runtime {

class LoadBatch : public LifetimeOwner {
 public:
  enum class Kind { Movie, Image, Sound, Document };
  using Asset = std::variant<std::monostate, MovieDataPtr, ImagePtr, SoundBytes, XmlDocumentPtr>;

  /// `queue` must outlive the batch.
  explicit LoadBatch(LoadQueue& queue);

  /// Adds a file to load under `name` (a later add of the same name replaces it). Only before
  /// `start()`.
  void add(std::string name, Kind kind, std::string path);
  /// Starts every load. `done` runs in a later poll, after the last one reported; it may destroy
  /// the batch. Starting twice is ignored.
  void start(LifeToken owner, std::function<void(LoadBatch&)> done);
  /// Cancels the loads still running; `done` will not run.
  void cancel();

  [[nodiscard]] bool started() const { return started_; }
  [[nodiscard]] bool finished() const { return started_ && waiting_ == 0; }
  [[nodiscard]] std::size_t size() const { return entries_.size(); }

  /// The asset of that name, or null when it is unknown, failed or not loaded yet.
  [[nodiscard]] MovieDataPtr movie(std::string_view name) const;
  [[nodiscard]] ImagePtr image(std::string_view name) const;
  [[nodiscard]] SoundBytes sound(std::string_view name) const;
  [[nodiscard]] XmlDocumentPtr document(std::string_view name) const;
  /// The faults of the loads that failed, in the order they reported.
  [[nodiscard]] const std::vector<LoadError>& errors() const { return errors_; }

 private:
  struct Entry {
    Kind kind = Kind::Movie;
    std::string path;
    Asset asset;
    LoadQueue::LoadId id = 0;
  };
  void arrived();
  template <typename T>
  [[nodiscard]] T find(std::string_view name) const;

  LoadQueue* queue_;  ///< not owned
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<LoadError> errors_;
  std::function<void(LoadBatch&)> done_;
  LifeToken owner_;
  std::size_t waiting_ = 0;
  bool started_ = false;
  bool cancelled_ = false;
};

}  // namespace umbrakor::runtime
