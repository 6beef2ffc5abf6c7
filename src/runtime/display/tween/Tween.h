#pragma once
// Property tweens by time: stepped once a frame in order of creation, taking their start values
// when their delay ends. A tween that starts takes its properties away from older tweens of the
// same target; one left with no property never completes. A tween holds its target weakly and
// lapses with its owner.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Lifetime.h"
#include "runtime/loading/SymbolData.h"

namespace umbrakor::runtime {

class DisplayObject;

enum class TweenProperty { X, Y, ScaleX, ScaleY, Scale, Rotation, Alpha, Width, Height };

struct TweenValue {
  TweenProperty property = TweenProperty::X;
  float to = 0;
};

/// Any other number to tween (a sound channel's volume): read and written through callbacks.
struct TweenChannel {
  std::string key{};  ///< identifies the property on its target
  std::function<float()> get{};
  std::function<void(float)> set{};
  float to = 0;
};

struct TweenOptions {
  double delay = 0;
  Ease ease = Ease::QuadOut;
  std::function<void()> onComplete{};
  /// Lapses the tween (and its callback) when destroyed; empty: only the target counts.
  LifeToken owner{};
};

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  /// Tweens display properties of `target` to the given values over `seconds`.
  static TweenPtr to(const std::shared_ptr<DisplayObject>& target, double seconds,
                     std::vector<TweenValue> values, TweenOptions options = {});
  /// Tweens numbers reached through callbacks; `target` identifies them for killing.
  static TweenPtr to(const std::weak_ptr<const void>& target, double seconds,
                     std::vector<TweenChannel> channels, TweenOptions options = {});
  /// Stops every tween of a target without completing it.
  static void killTweensOf(const void* target);
  static void killTweensOf(const DisplayObject& target);
  /// Number of tweens still running (for tests and diagnostics).
  static int activeCount();

  /// A tween made but not started yet plays when `start` is called (groups do this).
  static TweenPtr make(const std::weak_ptr<const void>& target, double seconds,
                       std::vector<TweenChannel> channels, TweenOptions options = {});
  static TweenPtr make(const std::shared_ptr<DisplayObject>& target, double seconds,
                       std::vector<TweenValue> values, TweenOptions options = {});
  void start();
  /// Stops without completing.
  void kill();
  [[nodiscard]] bool running() const { return state_ == State::Running; }
  [[nodiscard]] bool completed() const { return state_ == State::Completed; }
  [[nodiscard]] double duration() const { return duration_; }
  [[nodiscard]] double delay() const { return options_.delay; }
  [[nodiscard]] const void* target() const { return targetId_; }

  /// Adds a callback run after the completion callback (groups chain with this).
  void onCompleteAlso(std::function<void()> callback);

  // ---- for the frame loop -------------------------------------------------------------------
  /// Moves the tween `seconds` on. Returns false once it is over.
  bool step(double seconds);
  /// Takes a property away from this tween (a newer tween of the target started on it).
  void yieldProperty(const std::string& key);

  Tween(std::weak_ptr<const void> target, const void* targetId, double seconds,
        std::vector<TweenChannel> channels, TweenOptions options);

 private:
  enum class State { Idle, Running, Completed, Killed };
  struct Track {
    TweenChannel channel;
    float from = 0;
    bool active = true;
  };
  void begin();
  void finish();
  void end(State state);

  std::weak_ptr<const void> target_;
  const void* targetId_;
  double duration_;
  double elapsed_ = 0;
  bool begun_ = false;
  std::vector<Track> tracks_;
  TweenOptions options_;
  std::vector<std::function<void()>> alsoOnComplete_;
  State state_ = State::Idle;
  std::uint64_t sequence_ = 0;
};

/// Eased fraction for t in [0, 1].
[[nodiscard]] float ease(Ease kind, float t);

}  // namespace umbrakor::runtime
