/*
 * Plays a symbol's timeline: it makes the placed children, moves them frame by frame and runs the
 * frame scripts. The constructor builds frame 1 and lists a clip of several frames in the scope,
 * whose loop drives it through advance() and then runEnteredScript(). Jumps do both at once:
 * jump() enters the frame through applyFrame() and runs its script before it returns. Scripts can
 * jump in turn, so these methods re-enter each other, and state such as the pending flags is
 * changed before a script runs.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>

#include "runtime/display/Bitmap.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/display/Diagnostics.h"
#include "runtime/display/ScopeState.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Timeline.h"

namespace umbrakor::runtime {

namespace {

/// Jumps nested deeper than this come from scripts that jump in a circle.
constexpr int maxJumpDepth = 32;

// Puts the number, padded to two digits, in place of the first "%02d": 7 gives "07", 12 gives "12"
// and 100 gives "100". A pattern without the mark comes back unchanged.
std::string sequencePath(const std::string& pattern, int number) {
  const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
  std::string path = pattern;
  const auto at = path.find("%02d");
  if (at != std::string::npos) path.replace(at, 4, digits);
  return path;
}

bool allDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

MovieClip::MovieClip() = default;

// The placement is set before any child is made, and the first script is only marked as pending.
// It runs later, from runPendingFirstScript(), a jump or the first advance that finds the clip
// playing.
MovieClip::MovieClip(const ClipInit& init) : symbol_(init.symbol), movie_(init.movie) {
  if (!init.name.empty()) setName(init.name);
  if (init.placement) {
    const Placement& p = *init.placement;
    setPlacement(p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha);
    setPivot(p.pivotX, p.pivotY);
  }
  if (!symbol_) return;
  timeline_ = compiledTimeline(symbol_);
  placed_.resize(symbol_->places.size());
  // These pointers lead into the symbol's own list, so they hold only while symbol_ keeps that
  // data alive.
  for (std::size_t i = 0; i < placed_.size(); ++i) placed_[i].place = &symbol_->places[i];
  applyFrame();
  firstScriptPending_ = hasScript(1);
  if (totalFrames() > 1) {
    playing_ = true;
    if (auto* scope = scopeState()) {
      // The slot is remembered so that the destructor can find this entry without a search.
      loopSlot_ = scope->clips.size();
      scope->clips.push_back(this);
    }
  }
}

MovieClip::~MovieClip() {
  auto* scope = scopeState();
  if (scope == nullptr || totalFrames() <= 1) return;
  // The slot must still hold this clip: loopSlot_ is 0 when no scope was there at construction,
  // and that entry may belong to another clip.
  if (loopSlot_ < scope->clips.size() && scope->clips[loopSlot_] == this) {
    // The entry is emptied, not erased, because erasing it would shift the slots of the clips
    // behind it.
    scope->clips[loopSlot_] = nullptr;
    ++scope->deadClips;
  }
}

// At least 1, even without a symbol, so that clamping a frame to [1, totalFrames()] has a valid
// range.
int MovieClip::totalFrames() const { return symbol_ ? std::max(1, symbol_->frames) : 1; }

void MovieClip::play() { playing_ = totalFrames() > 1; }
void MovieClip::stop() { playing_ = false; }

void MovieClip::gotoAndPlay(int frame) { jump(frame, true); }
void MovieClip::gotoAndStop(int frame) { jump(frame, false); }
void MovieClip::gotoAndPlay(const std::string& frame) { jumpTo(frame, true); }
void MovieClip::gotoAndStop(const std::string& frame) { jumpTo(frame, false); }
// On the last frame the target is the frame itself, so the clip stops and no script runs.
void MovieClip::nextFrame() { jump(std::min(frame_ + 1, totalFrames()), false); }
void MovieClip::prevFrame() { jump(std::max(frame_ - 1, 1), false); }

std::optional<int> MovieClip::frameOfLabel(std::string_view label) const {
  if (!symbol_) return std::nullopt;
  auto found = symbol_->labels.find(std::string(label));
  if (found == symbol_->labels.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> MovieClip::currentLabel() const {
  if (!symbol_) return std::nullopt;
  std::optional<std::string> best;
  int bestFrame = 0;
  // Keeps the label with the highest frame not past the current one. With labels on frames 1, 10
  // and 20, frame 15 gives the label of 10. Of several labels on one frame, the first met wins.
  for (const auto& [name, frame] : symbol_->labels) {
    if (frame <= frame_ && frame > bestFrame) {
      best = name;
      bestFrame = frame;
    }
  }
  return best;
}

std::optional<std::string> MovieClip::currentFrameLabel() const {
  if (!symbol_) return std::nullopt;
  for (const auto& [name, frame] : symbol_->labels) {
    if (frame == frame_) return name;
  }
  return std::nullopt;
}

DisplayObjectPtr MovieClip::child(std::string_view name) const {
  for (const Placed& p : placed_) {
    // Matches the object's present name or the name its place gave it, so a child that code has
    // renamed is found under both. Places whose span has not been entered yet have no object and
    // are passed over.
    if (p.object && (p.object->name() == name || p.place->name == name)) return p.object;
  }
  return getChildByName(name);
}

void MovieClip::addHook(std::string name, std::function<void(const std::string&)> hook) {
  hooks_[std::move(name)] = std::move(hook);
}

bool MovieClip::hasScript(int frame) const { return symbol_ && symbol_->scripts.contains(frame); }

void MovieClip::jumpTo(const std::string& frame, bool play) {
  // Digits are read as a frame number before labels are looked at, so a label made only of digits
  // cannot be reached by this way.
  if (allDigits(frame)) {
    jump(std::stoi(frame), play);
    return;
  }
  const auto target = frameOfLabel(frame);
  if (!target) {
    reportWarning("clip " + name() + " has no frame label \"" + frame + "\"");
    return;
  }
  jump(*target, play);
}

// The order matters: the first frame's script runs before anything moves, and because it may jump
// itself, the target is compared with frame_ only afterwards. The playing state is set before the
// target's script, so a stop in that script has the last word.
void MovieClip::jump(int frame, bool play) {
  runPendingFirstScript();
  frame = std::clamp(frame, 1, totalFrames());
  playing_ = play && totalFrames() > 1;
  // Drops a script that advance() left waiting, so that runEnteredScript() does not run one after
  // this jump.
  enteredPending_ = false;
  if (frame == frame_) return;
  enterFrame(frame);
  runScript(frame);
}

void MovieClip::runPendingFirstScript() {
  if (!firstScriptPending_) return;
  // Cleared before the run, since a jump in the script comes back through here and would start it
  // again.
  firstScriptPending_ = false;
  runScript(1);
}

// Moves a playing clip one frame on, from the last frame back to 1. Only the children change here;
// the script of the new frame is left to runEnteredScript(), and the return value says whether
// there is one.
bool MovieClip::advance() {
  if (!playing_ || totalFrames() <= 1) return false;
  runPendingFirstScript();
  // The first frame's script may just have stopped the clip, which must then stay where it is.
  if (!playing_) return false;
  enterFrame(frame_ >= totalFrames() ? 1 : frame_ + 1);
  enteredPending_ = hasScript(frame_);
  return enteredPending_;
}

void MovieClip::runEnteredScript() {
  if (!enteredPending_) return;
  enteredPending_ = false;
  runScript(frame_);
}

void MovieClip::enterFrame(int frame) {
  frame_ = frame;
  applyFrame();
}

void MovieClip::runScript(int frame) {
  if (!symbol_) return;
  auto found = symbol_->scripts.find(frame);
  if (found == symbol_->scripts.end()) return;
  auto* scope = scopeState();
  // The depth is counted in the scope, so it also covers clips whose scripts set each other
  // jumping. A script that jumps runs the target's script inside its own call, and a circle would
  // otherwise nest without end.
  if (scope != nullptr && scope->jumpDepth >= maxJumpDepth) {
    reportWarning("frame scripts of clip " + name() + " jump in a circle; stopped at frame " +
                  std::to_string(frame));
    return;
  }
  auto hold = shared();  // a script may drop the last other owner of this clip
  // Holds the data that `found` points into for as long as the actions run.
  const SymbolDataPtr symbol = symbol_;
  if (scope != nullptr) ++scope->jumpDepth;
  guarded([&] {
    // A jump does not end the list: the target frame's script runs inside the jump action, and
    // then the remaining actions of this frame follow.
    for (const FrameAction& action : found->second) runAction(action);
  });
  if (scope != nullptr) --scope->jumpDepth;
}

void MovieClip::runAction(const FrameAction& action) {
  switch (action.verb) {
    case FrameAction::Verb::Stop:
      stop();
      break;
    case FrameAction::Verb::GotoAndStop:
      jumpTo(action.target, false);
      break;
    case FrameAction::Verb::GotoAndPlay:
      jumpTo(action.target, true);
      break;
    case FrameAction::Verb::Sound: {
      Stage* s = Stage::current();
      if (s != nullptr && s->soundHandler()) {
        // Called through a local copy, so the running handler stays whole if the stage is given
        // another one meanwhile.
        auto handler = s->soundHandler();
        handler(action.target, action.group, *this);
      }
      break;
    }
    case FrameAction::Verb::Call: {
      auto hook = hooks_.find(action.target);
      if (hook == hooks_.end()) {
        reportWarning("clip " + name() + " has no hook \"" + action.target + "\"");
        break;
      }
      auto call = hook->second;  // the hook may replace itself
      call(action.arg);
      break;
    }
  }
}

// Brings the children in line with frame_. Each place falls into one of three cases: out of its
// span, its object is taken off; on first entry, the object is made and inserted; otherwise it is
// moved and, if absent, inserted again. Objects that code has taken over are left alone in the
// first and last case.
void MovieClip::applyFrame() {
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const auto& track = timeline_->tracks[i];
    const bool inSpan = frame_ >= track.from && frame_ <= track.to;
    DisplayObjectPtr& object = placed_[i].object;
    if (!inSpan) {
      if (object && !object->takenOver() && object->parent() == this) {
        // Only the child list lets go of the object. placed_ still owns it, so a later entry into
        // the span brings back the same object with its state.
        auto keep = object;
        removeChildInternal(*keep);
      }
      continue;
    }
    bool fresh = false;
    if (!object) {
      object = makeContent(i);
      fresh = true;
      if (!symbol_->hitArea.empty() && placed_[i].place->name == symbol_->hitArea) {
        setHitArea(object);
      }
    }
    // Only older objects are tested: a new one must be inserted even if its own constructor has
    // already changed it.
    if (!fresh && object->takenOver()) continue;
    if (!fresh) placeAt(i);
    if (object->parent() != this) {
      auto keep = object;
      insertChildInternal(keep, insertionIndex(i));
    }
  }
}

void MovieClip::placeAt(std::size_t index) {
  const Placement& p = timeline_->at(index, frame_);
  DisplayObject& object = *placed_[index].object;
  object.setPlacement(p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha);
  const PlaceData& place = *placed_[index].place;
  if (const auto* seq = std::get_if<ImageSequenceRef>(&place.content); seq && seq->count > 0) {
    // Counts from the start of the span and wraps round, with pictures numbered from 1. In a span
    // from frame 5 with 3 pictures, frame 9 gives 4 % 3 + 1 = 2.
    const int picture = (frame_ - timeline_->tracks[index].from) % seq->count + 1;
    if (auto* bitmap = dynamic_cast<Bitmap*>(&object)) {
      bitmap->setImagePath(sequencePath(seq->pattern, picture));
    }
  }
}

DisplayObjectPtr MovieClip::makeContent(std::size_t index) {
  const PlaceData& place = *placed_[index].place;
  const Placement& p = timeline_->at(index, frame_);
  DisplayObjectPtr object;
  if (const auto* ref = std::get_if<SymbolRef>(&place.content)) {
    SymbolDataPtr nested;
    if (movie_) {
      auto found = movie_->symbols.find(ref->symbol);
      if (found != movie_->symbols.end()) nested = found->second;
    }
    if (!nested) {
      reportWarning(symbol_->file + ":" + std::to_string(place.line) + ": no symbol \"" +
                    ref->symbol + "\"");
      // An empty clip stands in for the unknown symbol, so the place still has an object that can
      // be named and looked up.
      object = std::make_shared<MovieClip>();
    } else {
      // The name and placement travel in the ClipInit, so that the constructor of a derived class
      // can already read them.
      object = ClassRegistry::instantiate(ClipInit{nested, movie_, place.name, p});
    }
  } else if (const auto* image = std::get_if<ImageRef>(&place.content)) {
    object = std::make_shared<Bitmap>(image->path, image->width, image->height);
  } else if (const auto* seq = std::get_if<ImageSequenceRef>(&place.content)) {
    object = std::make_shared<Bitmap>(sequencePath(seq->pattern, 1), seq->width, seq->height);
  } else if (const auto* shape = std::get_if<ShapeData>(&place.content)) {
    object = std::make_shared<Shape>(*shape);
  } else if (const auto* text = std::get_if<TextData>(&place.content)) {
    object = std::make_shared<TextField>(*text);
  }
  if (!place.name.empty()) object->setName(place.name);
  // Symbol places are left out because their placement goes in through ClipInit; setting it again
  // would overwrite what a class constructor changed.
  if (!std::holds_alternative<SymbolRef>(place.content)) {
    object->setPlacement(p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha);
    object->setPivot(p.pivotX, p.pivotY);
  }
  // Only what the place switches away from the defaults, so that a class constructor's own
  // settings stand.
  if (!place.visible) object->setVisible(false);
  if (place.blend == BlendMode::Add) object->setBlendMode(Blend::Add);
  if (auto* interactive = dynamic_cast<InteractiveObject*>(object.get());
      interactive != nullptr && !place.mouseEnabled) {
    interactive->setMouseEnabled(false);
  }
  if (auto* container = dynamic_cast<DisplayObjectContainer*>(object.get());
      container != nullptr && !place.mouseChildren) {
    container->setMouseChildren(false);
  }
  return object;
}

int MovieClip::insertionIndex(std::size_t placeIndex) const {
  // Just above the nearest timeline child placed below this one; failing that, just below the
  // nearest one placed above; failing both, on top. Children added by code keep their places.
  const auto& list = children();
  // With timeline objects of places 0 and 3 around a child X added by code, the list is [0, X, 3].
  // Place 2 finds place 0 below it at index 0 and gets index 1, which gives [0, 2, X, 3].
  for (std::size_t below = placeIndex; below-- > 0;) {
    const auto& o = placed_[below].object;
    if (o && o->parent() == this) return getChildIndex(*o) + 1;
  }
  for (std::size_t above = placeIndex + 1; above < placed_.size(); ++above) {
    const auto& o = placed_[above].object;
    if (o && o->parent() == this) return getChildIndex(*o);
  }
  return static_cast<int>(list.size());
}

}  // namespace umbrakor::runtime
