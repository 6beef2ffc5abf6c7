/*
 * Counts down a set of queue requests and calls back once at zero. start() hands the LoadQueue one
 * request per entry; their callbacks store the asset or the error and then call arrived(), which
 * lowers waiting_ and decides whether done_ runs. The entries are fixed once started, because the
 * callbacks point into them.
 */
#include "runtime/loading/LoadBatch.h"

namespace umbrakor::runtime {

LoadBatch::LoadBatch(LoadQueue& queue) : queue_(&queue) {}

void LoadBatch::add(std::string name, Kind kind, std::string path) {
  if (started_) {
    return;
  }
  entries_[std::move(name)] = Entry{kind, std::move(path), {}, 0};
}

void LoadBatch::start(LifeToken owner, std::function<void(LoadBatch&)> done) {
  if (started_) {
    return;
  }
  started_ = true;
  owner_ = std::move(owner);
  done_ = std::move(done);
  waiting_ = entries_.size();
  if (entries_.empty()) {
    // Nothing to wait for, yet still never inside the call that starts it.
    queue_->defer(lifeToken(), [this] {
      // arrived() counts down before it tests, so a count of one makes this single call the last.
      waiting_ = 1;
      arrived();
    });
    return;
  }
  const auto failed = [this](const LoadError& error) {
    errors_.push_back(error);
    arrived();
  };
  for (auto& [name, entry] : entries_) {
    // Map nodes do not move and add() does nothing after start(), so the pointer holds as long as
    // the batch lives.
    auto* target = &entry.asset;
    const auto keep = [this, target](const auto& asset) {
      *target = asset;
      arrived();
    };
    // The batch's own token, so the queue drops these callbacks once the batch is gone; the
    // caller's owner is checked in arrived().
    const auto token = lifeToken();
    switch (entry.kind) {
      case Kind::Movie:
        entry.id = queue_->loadMovie(entry.path, token, keep, failed);
        break;
      case Kind::Image:
        entry.id = queue_->loadImage(entry.path, token, keep, failed);
        break;
      case Kind::Sound:
        entry.id = queue_->loadSound(entry.path, token, keep, failed);
        break;
      case Kind::Document:
        entry.id = queue_->loadDocument(entry.path, token, keep, failed);
        break;
    }
  }
}

void LoadBatch::cancel() {
  // The flag also covers the deferred call of an empty batch, which has no entry whose id could be
  // cancelled.
  cancelled_ = true;
  for (const auto& [name, entry] : entries_) {
    queue_->cancel(entry.id);
  }
}

void LoadBatch::arrived() {
  if (--waiting_ != 0 || cancelled_ || !alive(owner_) || !done_) {
    return;
  }
  const auto done = std::move(done_);  // runs once, and may destroy this batch
  done_ = nullptr;
  done(*this);
}

template <typename T>
T LoadBatch::find(std::string_view name) const {
  const auto it = entries_.find(name);
  if (it == entries_.end()) {
    return nullptr;
  }
  // Asking for the wrong kind gives null too: image() on a loaded sound finds no ImagePtr in the
  // variant.
  const auto* asset = std::get_if<T>(&it->second.asset);
  return asset ? *asset : nullptr;
}

MovieDataPtr LoadBatch::movie(std::string_view name) const { return find<MovieDataPtr>(name); }
ImagePtr LoadBatch::image(std::string_view name) const { return find<ImagePtr>(name); }
SoundBytes LoadBatch::sound(std::string_view name) const { return find<SoundBytes>(name); }
XmlDocumentPtr LoadBatch::document(std::string_view name) const {
  return find<XmlDocumentPtr>(name);
}

}  // namespace umbrakor::runtime
