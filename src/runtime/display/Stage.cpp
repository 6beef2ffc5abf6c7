/*
 * Drives the display in turns: step handles input, timers and polls, builds a frame when one is
 * due, runs the deferred calls and reports how long the loop may sleep. Timers, tweens, clips and
 * deferred calls live in the current scope's state, while the polls are kept in the stage.
 * Callbacks may change these queues while they are being run, so the passes work on copies, on
 * entries moved out beforehand or up to a count fixed at the start.
 */
#include "runtime/display/Stage.h"

#include <algorithm>

#include "runtime/display/Diagnostics.h"
#include "runtime/display/DrawContext.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/PointerRouter.h"
#include "runtime/display/ScopeState.h"
#include "runtime/display/events/KeyboardEvent.h"

namespace umbrakor::runtime {

namespace {

/// The point of the design grid that the display's centre shows.
constexpr float designCentreX = 512;
constexpr float designCentreY = 384;

}  // namespace

// Work done between frames. An empty busy is allowed and means that the poll does not keep the
// loop awake.
struct Stage::Queues {
  struct Poll {
    LifeToken owner;
    std::function<void()> poll;
    std::function<bool()> busy;
  };
  std::vector<Poll> polls;
};

Stage::Stage(Host& host)
    : host_(host),
      pointer_(std::make_unique<PointerRouter>(*this)),
      queues_(std::make_unique<Queues>()) {
  if (auto* scope = scopeState()) {
    scope->stage = this;
    scope->clock = [&host] { return host.now(); };
  }
}

Stage::~Stage() {
  auto* scope = scopeState();
  // A stage created later may have registered itself in the meantime, and its entry must stay. The
  // clock is cleared as well because it holds a reference to this stage's host.
  if (scope != nullptr && scope->stage == this) {
    scope->stage = nullptr;
    scope->clock = nullptr;
  }
}

Stage* Stage::current() {
  auto* scope = scopeState();
  return scope != nullptr ? scope->stage : nullptr;
}

// Negative rates become 0. A change between two positive rates keeps the frame time already set;
// the new period counts from the frame after it.
void Stage::setFrameRate(double framesPerSecond) {
  const double rate = std::max(0.0, framesPerSecond);
  if (frameRate_ <= 0 && rate > 0 && started_) {
    // Coming back from a standstill: tweens go on from now, not from when the loop stopped.
    nextFrameAt_ = host_.now();
    lastTweenTime_ = nextFrameAt_;
  }
  frameRate_ = rate;
}

int Stage::stageWidth() const { return host_.renderer().outputWidth(); }
int Stage::stageHeight() const { return host_.renderer().outputHeight(); }

// A 1920 x 1080 display gives (960 - 512, 540 - 384) = (448, 156); one smaller than the design
// grid gives negative values. Drawing adds this offset and pointer input subtracts it, so the two
// must stay in step.
Point Stage::origin() const {
  return {static_cast<float>(stageWidth()) / 2 - designCentreX,
          static_cast<float>(stageHeight()) / 2 - designCentreY};
}

Point Stage::pointer() const { return pointer_->position(); }

std::shared_ptr<InteractiveObject> Stage::hitTarget(Point rootPoint) {
  return pointer_->targetAt(rootPoint);
}

void Stage::addPoll(const LifeToken& owner, std::function<void()> poll,
                    std::function<bool()> busy) {
  queues_->polls.push_back({owner, std::move(poll), std::move(busy)});
}

void Stage::callLater(const LifeToken& owner, std::function<void()> call) {
  if (auto* scope = scopeState()) scope->later.push_back({owner, std::move(call)});
}

void Stage::run() {
  while (!host_.quitRequested()) {
    const double wait = step();
    if (host_.quitRequested()) break;
    if (wait != 0) host_.wait(wait);
  }
}

double Stage::step() {
  // Keeps the stage alive until the turn ends, even if a callback drops the last outside
  // reference.
  auto hold = shared();
  if (!started_) {
    started_ = true;
    nextFrameAt_ = host_.now();
    lastTweenTime_ = nextFrameAt_;
  }
  deliverInput();
  runDueTimers();
  runPolls();
  const double now = host_.now();
  if (frameRate_ > 0 && now >= nextFrameAt_) {
    frame();
    // Read after the frame, since a listener may have changed the rate. Counting from the due time
    // keeps the pace even: at 30 per second, a frame due at 1.000 and run at 1.010 is followed by
    // one due at 1.033; run at 1.200, the next is due at 1.233.
    const double period = 1.0 / frameRate_;
    nextFrameAt_ += period;
    if (nextFrameAt_ <= now) nextFrameAt_ = now + period;  // late: no burst of frames to catch up
  }
  runLaterQueue();
  return secondsToNextWork();
}

void Stage::deliverInput() {
  for (const InputEvent& input : host_.pollInput()) handle(input);
}

void Stage::handle(const InputEvent& input) {
  if (const auto* p = std::get_if<PointerInput>(&input)) {
    const Point o = origin();
    pointer_->handle(p->kind, {p->x - o.x, p->y - o.y}, p->touch);
  } else if (const auto* k = std::get_if<KeyInput>(&input)) {
    KeyboardEvent event(k->down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, k->key);
    dispatchEvent(event);
  } else if (const auto* l = std::get_if<LifecycleInput>(&input)) {
    switch (l->what) {
      case Lifecycle::Activate: {
        Event event(Event::ACTIVATE);
        broadcast(event);
        break;
      }
      case Lifecycle::Deactivate: {
        Event event(Event::DEACTIVATE);
        broadcast(event);
        break;
      }
      case Lifecycle::Suspend: {
        Event event(Event::SUSPEND);
        dispatchEvent(event);
        break;
      }
      case Lifecycle::Invoke: {
        Event event(Event::INVOKE);
        dispatchEvent(event);
        break;
      }
      case Lifecycle::Exit: {
        Event event(Event::EXITING);
        dispatchEvent(event);
        break;
      }
    }
  } else if (std::holds_alternative<QuitInput>(input)) {
    // Listeners hear of the exit before the host is told to quit. Lifecycle::Exit sends the same
    // event but does not request the quit.
    Event event(Event::EXITING);
    dispatchEvent(event);
    host_.requestQuit();
  } else if (std::holds_alternative<ResizeInput>(input)) {
    // The origin depends on the display's size, so everything has to be drawn again.
    dirty_ = true;
    Event event(Event::RESIZE);
    dispatchEvent(event);
  }
}

void Stage::runDueTimers() {
  auto* scope = scopeState();
  if (scope == nullptr || scope->timers.empty()) return;
  const double now = host_.now();
  std::vector<std::shared_ptr<TimerEntry>> due;
  // Due entries leave the table before any callback runs, so a callback can add timers freely;
  // those wait for a later turn even with no delay.
  std::erase_if(scope->timers, [&](const std::shared_ptr<TimerEntry>& e) {
    if (e->cancelled) return true;
    if (e->due > now) return false;
    due.push_back(e);
    return true;
  });
  // Equal due times fall back to the sequence number.
  std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
  });
  for (const auto& e : due) {
    // Checked again here because an earlier callback of this batch may have cancelled this timer
    // or ended its owner.
    if (e->cancelled || !alive(e->owner) || !e->callback) continue;
    auto callback = std::move(e->callback);
    e->cancelled = true;
    guarded(callback);
  }
}

void Stage::runPolls() {
  auto& polls = queues_->polls;
  std::erase_if(polls, [](const Queues::Poll& p) { return !alive(p.owner); });
  // A poll may call addPoll, which could reallocate the vector being walked, so a copy is run.
  // Owners are checked again because one poll can end another's.
  const auto list = polls;
  for (const auto& p : list) {
    if (alive(p.owner)) guarded(p.poll);
  }
}

void Stage::frame() {
  auto* scope = scopeState();
  if (scope == nullptr) return;
  pointer_->refresh();
  // Playing clips advance; the scripts of the frames they enter run after the frame is built.
  std::vector<std::shared_ptr<MovieClip>> entered;
  // Clips added while others advance wait for the next frame. Access is by index because the
  // vector may grow during the loop.
  const std::size_t count = scope->clips.size();
  for (std::size_t i = 0; i < count; ++i) {
    MovieClip* clip = scope->clips[i];
    if (clip == nullptr || !clip->isPlaying()) continue;
    // Taken before advance so that the clip outlives its own step and is still there when its
    // script runs.
    auto held = std::static_pointer_cast<MovieClip>(clip->shared());
    if (clip->advance()) entered.push_back(std::move(held));
  }
  const double now = host_.now();
  const double elapsed = std::max(0.0, now - lastTweenTime_);
  lastTweenTime_ = now;
  // The copy keeps each tween alive while it steps; tweens started by a step get their first one
  // in the next frame.
  const std::vector<TweenPtr> tweens = scope->tweens;
  for (const auto& t : tweens) t->step(elapsed);
  std::erase_if(scope->tweens, [](const TweenPtr& t) { return !t->running(); });
  Event enterFrame(Event::ENTER_FRAME);
  broadcast(enterFrame);
  Event constructed(Event::FRAME_CONSTRUCTED);
  broadcast(constructed);
  for (const auto& clip : entered) {
    if (clip) clip->runEnteredScript();
  }
  drawIfChanged();
}

void Stage::drawIfChanged() {
  if (!dirty_) return;
  // Cleared first, so a change reported while drawing counts for the next frame.
  dirty_ = false;
  const DrawList list = buildDrawList();
  host_.renderer().present(list);
  ++framesDrawn_;
}

DrawList Stage::buildDrawList() const {
  DrawList list;
  list.width = stageWidth();
  list.height = stageHeight();
  list.clearRed = static_cast<float>((clearColor_ >> 16) & 0xff) / 255.0F;
  list.clearGreen = static_cast<float>((clearColor_ >> 8) & 0xff) / 255.0F;
  list.clearBlue = static_cast<float>(clearColor_ & 0xff) / 255.0F;
  DrawContext context(list);
  const Point o = origin();
  DisplayObjectContainer::draw(context, Matrix{1, 0, 0, 1, o.x, o.y}, 1);
  return list;
}

void Stage::runLaterQueue() {
  auto* scope = scopeState();
  if (scope == nullptr) return;
  // Calls queued by a running call land in the emptied table and wait for the next turn, which
  // secondsToNextWork makes immediate.
  auto later = std::move(scope->later);
  scope->later.clear();
  for (auto& call : later) {
    if (alive(call.owner) && call.call) guarded(call.call);
  }
  later.clear();
  // The tree lets go of the objects removed during the frame only now.
  auto released = std::move(scope->releaseAtFrameEnd);
  scope->releaseAtFrameEnd.clear();
  released.clear();
  // Compacts only when more than half the slots are dead: 100 dead of 150 is enough, 100 of 300 is
  // not.
  if (scope->deadClips > 64 && scope->deadClips * 2 > scope->clips.size()) compactClips();
}

void Stage::compactClips() {
  auto* scope = scopeState();
  std::size_t slot = 0;
  for (MovieClip* clip : scope->clips) {
    if (clip == nullptr) continue;
    // A clip's stored slot must match its index in the table. Writing in place works because slot
    // never passes the position being read.
    clip->setLoopSlot(slot);
    scope->clips[slot++] = clip;
  }
  scope->clips.resize(slot);
  scope->deadClips = 0;
}

double Stage::secondsToNextWork() const {
  auto* scope = scopeState();
  const double now = host_.now();
  // Negative means that nothing is due, so overdue work is clamped to 0 and cannot be mistaken for
  // it. A frame due in 0.02 and a timer due in 0.005 give 0.005.
  double next = -1;
  auto consider = [&](double seconds) {
    seconds = std::max(0.0, seconds);
    if (next < 0 || seconds < next) next = seconds;
  };
  if (frameRate_ > 0) consider(nextFrameAt_ - now);
  if (scope != nullptr) {
    for (const auto& t : scope->timers) {
      if (!t->cancelled) consider(t->due - now);
    }
    if (!scope->later.empty() || !scope->releaseAtFrameEnd.empty()) consider(0);
  }
  for (const auto& p : queues_->polls) {
    if (p.busy && alive(p.owner) && p.busy()) consider(0);
  }
  return next;
}

}  // namespace umbrakor::runtime
