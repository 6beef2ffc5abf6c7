/*
 * Queues loads and deferred calls, then runs them one after another inside poll(), on the polling
 * thread. The load methods wrap their work and callbacks through start() into a closure that
 * enqueue() stores in a Request. poll() moves the waiting requests from queue_ to delivering_, has
 * the pictures among them decoded in parallel, and runs each request that is neither cancelled nor
 * without a living owner. Cancelling only sets a flag, which is tested before the work and again
 * before its callback.
 */
#include "runtime/loading/LoadQueue.h"

#include <algorithm>

#include "runtime/loading/FileKind.h"
#include "runtime/storage/Zlib.h"

namespace umbrakor::runtime {

namespace {

constexpr std::size_t kMaxSoundBytes = std::size_t{64} << 20;
constexpr std::size_t kMaxDocumentBytes = std::size_t{16} << 20;

// Runs the work of a load and turns anything it throws into the load's error.
template <typename Work>
auto attempt(const std::string& path, Work&& work) -> std::variant<decltype(work()), LoadError> {
  // A LoadError passes through unchanged, while other standard exceptions, such as std::bad_alloc,
  // are given the path. Anything else travels on to poll().
  try {
    return work();
  } catch (const LoadError& error) {
    return error;
  } catch (const std::exception& error) {
    return LoadError(path, 0, error.what());
  }
}

bool isZlib(const std::vector<std::uint8_t>& bytes) {
  // A zlib header has 8 (deflate) in the low half of its first byte, and its two bytes read as a
  // big-endian number divide by 31: 78 9c is 30876 = 31 * 996. XML text starting with an angle
  // bracket (3c) or a UTF-8 BOM (ef) fails the first test.
  return bytes.size() >= 2 && (bytes[0] & 0x0f) == 8 && ((bytes[0] << 8) | bytes[1]) % 31 == 0;
}

XmlDocumentPtr readDocument(const AssetPaths& paths, const std::string& path) {
  // The limit applies to the file as stored; inflating has a cap of its own.
  auto bytes = paths.read(path, kMaxDocumentBytes);
  // The dialogs documents are stored compressed; their content says so.
  if (isZlib(bytes)) {
    auto inflated = Zlib::decompress(bytes, Zlib::kDefaultCap);
    if (!inflated.ok()) {
      throw LoadError(path, 0, "damaged compressed document: " + inflated.error);
    }
    bytes = std::move(*inflated.bytes);
  }
  return std::make_shared<const XmlDocument>(XmlDocument::parse(bytes, path));
}

SoundBytes readSound(const AssetPaths& paths, const std::string& path) {
  auto bytes = paths.read(path, kMaxSoundBytes);
  if (sniffFileKind(bytes) != FileKind::Mp3) {
    throw LoadError(path, 0, "not an MP3 file");
  }
  return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

}  // namespace

LoadQueue::LoadQueue(MovieLoader& movies, ImageCache& images)
    : movies_(&movies), images_(&images) {}

LoadQueue::~LoadQueue() = default;

template <typename Result, typename Work>
LoadQueue::LoadId LoadQueue::start(std::string_view path, LifeToken owner,
                                   std::function<void(const Result&)> done, ErrorCallback failed,
                                   Work work) {
  // The request comes in as an argument because it owns this closure; capturing its shared_ptr
  // would make a cycle that is never freed. Callbacks run outside attempt(), so an exception from
  // done reaches poll() as uncaught and does not trigger failed.
  auto run = [done = std::move(done), failed = std::move(failed),
              work = std::move(work)](const Request& request) {
    auto outcome = attempt(request.path, [&] { return work(request.path); });
    // The work may have run callbacks of its own; check again before reporting.
    if (request.cancelled || !alive(request.owner)) {
      return;
    }
    if (auto* result = std::get_if<0>(&outcome)) {
      if (done) {
        const auto callback = done;  // held for the length of the call
        callback(*result);
      }
      return;
    }
    const auto& error = std::get<1>(outcome);
    if (!failed) {
      throw error;  // nobody listens: the uncaught-error handler hears it
    }
    const auto callback = failed;
    callback(error);
  };
  return enqueue(path, std::move(owner), std::move(run));
}

LoadQueue::LoadId LoadQueue::loadMovie(std::string_view path, LifeToken owner,
                                       std::function<void(const MovieDataPtr&)> done,
                                       ErrorCallback failed) {
  return start<MovieDataPtr>(path, std::move(owner), std::move(done), std::move(failed),
                             [this](const std::string& p) { return movies_->load(p); });
}

LoadQueue::LoadId LoadQueue::loadImage(std::string_view path, LifeToken owner,
                                       std::function<void(const ImagePtr&)> done,
                                       ErrorCallback failed) {
  const auto id = start<ImagePtr>(path, std::move(owner), std::move(done), std::move(failed),
                                  [this](const std::string& p) { return images_->get(p); });
  // start() only enqueues, so the new request is still the last in the queue here. The flag lets
  // decodeImages() pick it for parallel decoding; no work may run between the two lines, or the
  // flag could land on another request.
  queue_.back()->image = true;
  return id;
}

LoadQueue::LoadId LoadQueue::loadSound(std::string_view path, LifeToken owner,
                                       std::function<void(const SoundBytes&)> done,
                                       ErrorCallback failed) {
  return start<SoundBytes>(path, std::move(owner), std::move(done), std::move(failed),
                           [this](const std::string& p) { return readSound(images_->paths(), p); });
}

LoadQueue::LoadId LoadQueue::loadDocument(std::string_view path, LifeToken owner,
                                          std::function<void(const XmlDocumentPtr&)> done,
                                          ErrorCallback failed) {
  return start<XmlDocumentPtr>(
      path, std::move(owner), std::move(done), std::move(failed),
      [this](const std::string& p) { return readDocument(images_->paths(), p); });
}

LoadQueue::LoadId LoadQueue::defer(LifeToken owner, std::function<void()> call) {
  // Shares the queue with the loads and so runs in its turn among them. There is no error
  // callback: an exception from the call goes to poll() as uncaught.
  return enqueue({}, std::move(owner), [call = std::move(call)](const Request&) {
    const auto held = call;
    held();
  });
}

LoadQueue::LoadId LoadQueue::enqueue(std::string_view path, LifeToken owner,
                                     std::function<void(const Request&)> run) {
  auto request = std::make_shared<Request>();
  request->id = nextId_++;
  request->path = std::string(path);
  request->owner = std::move(owner);
  request->run = std::move(run);
  queue_.push_back(request);
  return request->id;
}

void LoadQueue::cancel(LoadId id) {
  // Requests are flagged and not removed, since poll() may be working through the list. Searching
  // delivering_ too lets a callback stop a request that is due later in the same poll; an unknown
  // id changes nothing.
  for (auto* list : {&queue_, &delivering_}) {
    for (const auto& request : *list) {
      if (request->id == id) {
        request->cancelled = true;
      }
    }
  }
}

void LoadQueue::cancelAll() {
  for (auto* list : {&queue_, &delivering_}) {
    for (const auto& request : *list) {
      request->cancelled = true;
    }
  }
}

std::size_t LoadQueue::pending() const {
  // Looks at queue_ alone, so during a poll the requests being delivered are not counted.
  return static_cast<std::size_t>(std::count_if(queue_.begin(), queue_.end(), [](const auto& r) {
    return !r->cancelled && alive(r->owner);
  }));
}

std::vector<ImagePtr> LoadQueue::decodeImages() const {
  std::vector<std::string> paths;
  for (const auto& request : delivering_) {
    if (request->image && !request->cancelled && alive(request->owner)) {
      paths.push_back(request->path);
    }
  }
  // A single picture gains nothing from a thread of its own; its request decodes it when its turn
  // comes.
  return paths.size() < 2 ? std::vector<ImagePtr>{} : images_->getMany(paths, decodeThreads_);
}

int LoadQueue::poll() {
  if (!delivering_.empty()) {
    return 0;  // a callback polled: its own loads wait for the next frame's poll
  }
  // Loads started by callbacks of this poll join the queue and report in the next one.
  delivering_.swap(queue_);
  // The cache keeps weak references only, so these pictures must stay held until the requests have
  // fetched them through get(). Any that no callback kept are freed when poll() ends.
  const auto held = decodeImages();
  std::exception_ptr firstUncaught;
  int reported = 0;
  while (!delivering_.empty()) {
    const auto request = delivering_.front();  // held while it runs
    if (!request->cancelled && alive(request->owner)) {
      try {
        request->run(*request);
      } catch (...) {
        // The handler is copied because it may replace uncaught_ while it runs. With no handler,
        // the remaining requests are still delivered and the first exception is rethrown at the
        // end; later ones are dropped.
        if (uncaught_) {
          const auto handler = uncaught_;
          handler(std::current_exception());
        } else if (!firstUncaught) {
          firstUncaught = std::current_exception();
        }
      }
      ++reported;
    }
    // Removed only after it has run: a list that is not empty is how a nested poll() knows to
    // return at once.
    delivering_.pop_front();
  }
  if (firstUncaught) {
    std::rethrow_exception(firstUncaught);
  }
  return reported;
}

}  // namespace umbrakor::runtime
