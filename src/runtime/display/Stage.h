#pragma once
// The display root and the frame loop.
//
// Each turn delivers input, due timers and the between-frames polls (finished loads, ended
// sounds); then, when a frame is due: playing clips advance; tweens step and "enterFrame"
// listeners run; "frameConstructed"; the scripts of the frames just entered; then drawing,
// unless nothing visible changed. At frame rate 0 no frame comes: the loop sleeps until input
// or a timer, and tweens stand still.
//
// The root counts in device pixels, placed so that the point (512, 384) is the centre of the
// display. Pointer input is routed here: search from the top, capture/target/bubble, over and
// out kept up to date, a click right after a release on the pressed target.

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/host/Host.h"

namespace umbrakor::runtime {

class MovieClip;
class InteractiveObject;
class PointerRouter;

class Stage : public DisplayObjectContainer {
 public:
  /// Plays a timeline's `sound` action: the sound's name, its group (empty: the default) and the
  /// clip whose frame asked.
  using SoundHandler =
      std::function<void(const std::string& name, const std::string& group, MovieClip& clip)>;

  /// Needs a current RuntimeScope; the stage registers itself with it. Own it through
  /// std::make_shared, as the pointer routing holds its targets by shared pointer.
  explicit Stage(Host& host);
  ~Stage() override;

  [[nodiscard]] Host& host() { return host_; }
  [[nodiscard]] double frameRate() const { return frameRate_; }
  void setFrameRate(double framesPerSecond);

  /// Size of the display in device pixels.
  [[nodiscard]] int stageWidth() const;
  [[nodiscard]] int stageHeight() const;
  /// Where the root's (0, 0) lies on the display, in device pixels.
  [[nodiscard]] Point origin() const;

  /// Loops until the host is asked to quit.
  void run();
  /// One turn of the loop. Returns the seconds until the next due work (negative: nothing is
  /// due but input), so a host with a virtual clock can move its clock on.
  double step();

  void setSoundHandler(SoundHandler handler) { soundHandler_ = std::move(handler); }
  [[nodiscard]] const SoundHandler& soundHandler() const { return soundHandler_; }
  /// Runs `poll` between frames each turn (loaders, audio) while `owner` lives. While `busy`
  /// says there is work waiting (loads in flight), the loop does not sleep, even at frame rate 0.
  void addPoll(const LifeToken& owner, std::function<void()> poll, std::function<bool()> busy = {});
  /// Runs `call` at the end of this frame (after drawing), or of the next one when called
  /// while the queue runs. For deletions that must not happen inside a call.
  void callLater(const LifeToken& owner, std::function<void()> call);

  /// The last known pointer position in root coordinates.
  [[nodiscard]] Point pointer() const;
  /// The object the pointer would hit at a point of the root's coordinates (the root itself when
  /// nothing else is hit).
  [[nodiscard]] std::shared_ptr<InteractiveObject> hitTarget(Point rootPoint);

  /// Something visible changed: the next frame is drawn.
  void invalidateDisplay() { dirty_ = true; }
  [[nodiscard]] int framesDrawn() const { return framesDrawn_; }
  void setClearColor(unsigned rgb) { clearColor_ = rgb; }
  /// Builds the frame's draw list (the loop does this when drawing).
  [[nodiscard]] DrawList buildDrawList() const;

  /// The stage of the current scope, or null.
  [[nodiscard]] static Stage* current();

 private:
  void deliverInput();
  void handle(const InputEvent& input);
  void runDueTimers();
  void runPolls();
  void compactClips();
  void frame();
  void drawIfChanged();
  void runLaterQueue();
  [[nodiscard]] double secondsToNextWork() const;

  Host& host_;
  std::unique_ptr<PointerRouter> pointer_;
  SoundHandler soundHandler_;
  double frameRate_ = 30;
  double nextFrameAt_ = 0;
  double lastTweenTime_ = 0;
  bool started_ = false;
  bool dirty_ = true;
  int framesDrawn_ = 0;
  unsigned clearColor_ = 0x000000;
  struct Queues;
  std::unique_ptr<Queues> queues_;
};

}  // namespace umbrakor::runtime
