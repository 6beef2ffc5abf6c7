#pragma once
// Asynchronous loads of movies, pictures, sounds and documents, delivered between frames.
//
// Game code asks for a file and names an owner and two callbacks. The queue never completes a
// load inside the call that starts it: the frame loop calls `poll()` between frames, and each
// load started before that poll reports there, with its result or its LoadError. A load whose
// owner has died, or that was cancelled, reports nothing. The pictures of one poll are decoded
// side by side on worker threads before any of them reports. Callbacks run on the game thread; a
// callback may start or cancel other loads; loads it starts report in the next poll. An exception
// thrown by a callback ends that callback only and goes to the uncaught-error handler.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/core/Lifetime.h"
#include "runtime/core/LoadError.h"
#include "runtime/loading/ImageCache.h"
#include "runtime/loading/MovieLoader.h"
#include "runtime/xml/XmlDocument.h"

namespace umbrakor::runtime {

/// A sound file's bytes as read, for the audio module to decode.
using SoundBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

class LoadQueue {
 public:
  using LoadId = std::uint64_t;
  using ErrorCallback = std::function<void(const LoadError&)>;
  using UncaughtHandler = std::function<void(std::exception_ptr)>;

  /// `movies` and `images` must outlive the queue.
  LoadQueue(MovieLoader& movies, ImageCache& images);
  LoadQueue(const LoadQueue&) = delete;
  LoadQueue& operator=(const LoadQueue&) = delete;
  ~LoadQueue();

  LoadId loadMovie(std::string_view path, LifeToken owner,
                   std::function<void(const MovieDataPtr&)> done, ErrorCallback failed);
  LoadId loadImage(std::string_view path, LifeToken owner,
                   std::function<void(const ImagePtr&)> done, ErrorCallback failed);
  /// Checks by content that the file is an MP3.
  LoadId loadSound(std::string_view path, LifeToken owner,
                   std::function<void(const SoundBytes&)> done, ErrorCallback failed);
  /// Parses an XML document, inflating it first when its content is zlib data.
  LoadId loadDocument(std::string_view path, LifeToken owner,
                      std::function<void(const XmlDocumentPtr&)> done, ErrorCallback failed);

  /// Runs `call` in the next poll, in turn with the loads, unless cancelled or orphaned first.
  LoadId defer(LifeToken owner, std::function<void()> call);

  /// Stops a load from reporting. Unknown or finished ids are ignored.
  void cancel(LoadId id);
  /// Cancels every load.
  void cancelAll();

  /// Runs and reports the loads started before this call. Returns how many reported.
  int poll();
  /// Loads waiting for a poll, not counting cancelled or orphaned ones.
  [[nodiscard]] std::size_t pending() const;

  /// How many pictures of one poll are decoded at once on worker threads. Callbacks still run on
  /// the game thread, in the order the loads were started.
  void setDecodeThreads(unsigned threads) { decodeThreads_ = std::max(1U, threads); }

  /// Where exceptions thrown by callbacks go. Without one, poll() rethrows the first of them
  /// after it has delivered every other load.
  void setUncaughtHandler(UncaughtHandler handler) { uncaught_ = std::move(handler); }

 private:
  struct Request {
    LoadId id = 0;
    std::string path;
    LifeToken owner;
    bool cancelled = false;
    bool image = false;  ///< decoded ahead, on worker threads, with the poll's other pictures
    std::function<void(const Request&)> run;  ///< does the work and calls back
  };
  template <typename Result, typename Work>
  LoadId start(std::string_view path, LifeToken owner, std::function<void(const Result&)> done,
               ErrorCallback failed, Work work);
  LoadId enqueue(std::string_view path, LifeToken owner, std::function<void(const Request&)> run);
  [[nodiscard]] std::vector<ImagePtr> decodeImages() const;

  MovieLoader* movies_;  ///< not owned
  ImageCache* images_;   ///< not owned
  std::deque<std::shared_ptr<Request>> queue_;
  std::deque<std::shared_ptr<Request>> delivering_;  ///< the loads of the running poll
  LoadId nextId_ = 1;
  UncaughtHandler uncaught_;
  unsigned decodeThreads_ = 4;
};

}  // namespace umbrakor::runtime
