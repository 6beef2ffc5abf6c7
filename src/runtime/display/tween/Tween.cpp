/*
 * Moves numeric properties of a target from their current values to given ones over time. Display
 * properties become get/set channels, so both kinds of tween share one path: start puts the tween
 * into the scope's list, begin claims its keys and reads the starting values, step writes eased
 * values, and finish or kill ends it for good. The state goes from Idle or Running to an end state
 * and never back. Creation order, kept as a sequence number, settles both the place in the list
 * and which tween wins a property.
 */
#include "runtime/display/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/Diagnostics.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/ScopeState.h"

namespace umbrakor::runtime {

namespace {

// The closures keep a bare pointer, so they may run only while the target is held; begin and step
// lock it first. The key is what yieldProperty compares. Scale yields only its horizontal half
// here.
TweenChannel displayChannel(DisplayObject* o, TweenProperty property, float to) {
  switch (property) {
    case TweenProperty::X:
      return {"x", [o] { return o->x(); }, [o](float v) { o->setX(v); }, to};
    case TweenProperty::Y:
      return {"y", [o] { return o->y(); }, [o](float v) { o->setY(v); }, to};
    case TweenProperty::ScaleX:
    case TweenProperty::Scale:
      return {"scaleX", [o] { return o->scaleX(); }, [o](float v) { o->setScaleX(v); }, to};
    case TweenProperty::ScaleY:
      return {"scaleY", [o] { return o->scaleY(); }, [o](float v) { o->setScaleY(v); }, to};
    case TweenProperty::Rotation:
      return {"rotation", [o] { return o->rotation(); }, [o](float v) { o->setRotation(v); }, to};
    case TweenProperty::Alpha:
      return {"alpha", [o] { return o->alpha(); }, [o](float v) { o->setAlpha(v); }, to};
    case TweenProperty::Width:
      return {"width", [o] { return o->width(); }, [o](float v) { o->setWidth(v); }, to};
    case TweenProperty::Height:
      return {"height", [o] { return o->height(); }, [o](float v) { o->setHeight(v); }, to};
  }
  return {};
}

std::vector<TweenChannel> displayChannels(DisplayObject* o, const std::vector<TweenValue>& values) {
  std::vector<TweenChannel> channels;
  for (const TweenValue& v : values) {
    channels.push_back(displayChannel(o, v.property, v.to));
    // Scale needs a second channel: Scale to 2 becomes scaleX to 2 and scaleY to 2, so a newer
    // tween of scaleX alone takes one axis and leaves the other moving.
    if (v.property == TweenProperty::Scale) {
      channels.push_back(displayChannel(o, TweenProperty::ScaleY, v.to));
    }
  }
  return channels;
}

}  // namespace

float ease(Ease kind, float t) {
  // Clamping keeps the arguments of the square roots from going negative; CircIn beyond 1 would
  // give NaN.
  t = std::clamp(t, 0.0F, 1.0F);
  constexpr float halfPi = std::numbers::pi_v<float> / 2;
  switch (kind) {
    case Ease::Linear:
      return t;
    case Ease::QuadIn:
      return t * t;
    case Ease::QuadOut:
      return t * (2 - t);
    case Ease::QuadInOut:
      // Both halves meet at 0.5: the second gives -1 + (4 - 1) * 0.5 = 0.5, and at 0.75 it gives
      // 0.875.
      return t < 0.5F ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::SineIn:
      return 1 - std::cos(t * halfPi);
    case Ease::SineOut:
      return std::sin(t * halfPi);
    case Ease::SineInOut:
      return 0.5F * (1 - std::cos(std::numbers::pi_v<float> * t));
    case Ease::CircIn:
      return 1 - std::sqrt(1 - t * t);
    case Ease::CircOut:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::CircInOut:
      return t < 0.5F ? 0.5F * (1 - std::sqrt(1 - 4 * t * t))
                      : 0.5F * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
  }
  return t;
}

// A negative duration becomes 0, which makes step jump straight to the end values once the delay
// is over. The sequence number is taken at creation, so starting late does not make a tween newer.
Tween::Tween(std::weak_ptr<const void> target, const void* targetId, double seconds,
             std::vector<TweenChannel> channels, TweenOptions options)
    : target_(std::move(target)),
      targetId_(targetId),
      duration_(std::max(0.0, seconds)),
      options_(std::move(options)) {
  for (auto& c : channels) tracks_.push_back({std::move(c), 0, true});
  if (auto* scope = scopeState()) sequence_ = ++scope->tweenSequence;
}

TweenPtr Tween::make(const std::weak_ptr<const void>& target, double seconds,
                     std::vector<TweenChannel> channels, TweenOptions options) {
  const void* id = target.lock().get();
  return std::make_shared<Tween>(target, id, seconds, std::move(channels), std::move(options));
}

TweenPtr Tween::make(const std::shared_ptr<DisplayObject>& target, double seconds,
                     std::vector<TweenValue> values, TweenOptions options) {
  if (!target) return nullptr;
  const void* id = static_cast<const void*>(target.get());
  return std::make_shared<Tween>(std::weak_ptr<const void>(target), id, seconds,
                                 displayChannels(target.get(), values), std::move(options));
}

TweenPtr Tween::to(const std::shared_ptr<DisplayObject>& target, double seconds,
                   std::vector<TweenValue> values, TweenOptions options) {
  auto tween = make(target, seconds, std::move(values), std::move(options));
  if (tween) tween->start();
  return tween;
}

TweenPtr Tween::to(const std::weak_ptr<const void>& target, double seconds,
                   std::vector<TweenChannel> channels, TweenOptions options) {
  auto tween = make(target, seconds, std::move(channels), std::move(options));
  tween->start();
  return tween;
}

void Tween::killTweensOf(const void* target) {
  auto* scope = scopeState();
  if (scope == nullptr || target == nullptr) return;
  // Works on a copy, which keeps the tweens alive and the loop valid should releasing captured
  // objects change the list. Tweens not yet started are not in it and stay untouched.
  const auto tweens = scope->tweens;
  for (const auto& t : tweens) {
    if (t->targetId_ == target) t->kill();
  }
}

void Tween::killTweensOf(const DisplayObject& target) {
  killTweensOf(static_cast<const void*>(&target));
}

int Tween::activeCount() {
  auto* scope = scopeState();
  if (scope == nullptr) return 0;
  return static_cast<int>(std::count_if(scope->tweens.begin(), scope->tweens.end(),
                                        [](const TweenPtr& t) { return t->running(); }));
}

void Tween::start() {
  if (state_ != State::Idle) return;
  auto* scope = scopeState();
  if (scope == nullptr) return;
  state_ = State::Running;
  // Stepped in order of creation, whenever they were started.
  auto at =
      std::upper_bound(scope->tweens.begin(), scope->tweens.end(), sequence_,
                       [](std::uint64_t seq, const TweenPtr& t) { return seq < t->sequence_; });
  scope->tweens.insert(at, shared_from_this());
  // Without a delay the start values are read now, not at the first step; with one, step calls
  // begin later.
  if (options_.delay <= 0) begin();
}

void Tween::kill() {
  if (state_ == State::Running || state_ == State::Idle) end(State::Killed);
}

void Tween::onCompleteAlso(std::function<void()> callback) {
  alsoOnComplete_.push_back(std::move(callback));
}

void Tween::yieldProperty(const std::string& key) {
  for (Track& t : tracks_) {
    if (t.active && t.channel.key == key) t.active = false;
  }
}

void Tween::begin() {
  begun_ = true;
  auto* scope = scopeState();
  if (scope != nullptr) {
    // A newer tween takes its properties away from the older tweens of the same target.
    for (const auto& other : scope->tweens) {
      if (other.get() == this || other->targetId_ != targetId_ || !other->running()) continue;
      // With tween 3 moving x and alpha, a newer tween 5 on alpha leaves it only x. Tweens still
      // waiting out a delay count as running and yield too.
      if (other->sequence_ >= sequence_) continue;
      for (const Track& t : tracks_) other->yieldProperty(t.channel.key);
    }
  }
  auto hold = target_.lock();
  for (Track& t : tracks_) {
    if (t.channel.get) guarded([&] { t.from = t.channel.get(); });
  }
}

bool Tween::step(double seconds) {
  if (state_ != State::Running) return false;
  auto hold = target_.lock();
  if (!alive(options_.owner) || (targetId_ != nullptr && !hold)) {
    end(State::Killed);
    return false;
  }
  elapsed_ += seconds;
  if (!begun_) {
    if (elapsed_ < options_.delay) return true;
    // Time past the delay is not lost: delay 0.5 and elapsed 0.6 leave 0.1 to play in this same
    // step.
    elapsed_ -= options_.delay;
    begin();
  }
  if (std::none_of(tracks_.begin(), tracks_.end(), [](const Track& t) { return t.active; })) {
    end(State::Killed);  // left with nothing to move, it never completes
    return false;
  }
  const double t = duration_ > 0 ? std::min(1.0, elapsed_ / duration_) : 1.0;
  const float k = ease(options_.ease, static_cast<float>(t));
  for (const Track& track : tracks_) {
    if (!track.active || !track.channel.set) continue;
    const auto set = track.channel.set;  // the call may end this tween and clear the track
    // From 10 to 20 at half time with QuadOut, k is 0.75 and the value 17.5.
    const float value = track.from + (track.channel.to - track.from) * k;
    guarded([&] { set(value); });
    if (state_ != State::Running) return false;  // a setter killed this tween
  }
  if (t >= 1.0) finish();
  return state_ == State::Running;
}

// Callbacks are moved out first and run after the end, so they see a completed tween and may drop
// the last outside reference to it; self keeps it alive until they return. The owner's life is
// checked only for the main callback, the added ones run regardless.
void Tween::finish() {
  auto self = shared_from_this();
  auto onComplete = std::move(options_.onComplete);
  auto also = std::move(alsoOnComplete_);
  const LifeToken owner = options_.owner;
  end(State::Completed);
  if (onComplete && alive(owner)) guarded(onComplete);
  for (auto& f : also) guarded(f);
}

void Tween::end(State state) {
  state_ = state;
  if (state != State::Completed) {
    options_.onComplete = nullptr;
    alsoOnComplete_.clear();
  }
  for (Track& t : tracks_) t.channel = {};  // lets go of captured targets
}

}  // namespace umbrakor::runtime
