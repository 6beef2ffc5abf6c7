#pragma once
// A sprite with a timeline: frames of placed children, labels and frame scripts, read from a
// symbol of a loaded movie. Each instance keeps only its playing state.
//
// A clip of several frames plays and loops from its creation, on the display or off it. Its
// constructor already builds the first frame's children, so a game class derived from it sees
// them and its instance name at once. A child placed over a span of frames is one object across
// the span and across jumps; once code has taken it over (moved, faded, re-parented, removed),
// the timeline leaves it alone. Named children stay reachable through `child()` whatever code
// did to them.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/loading/SymbolData.h"

namespace umbrakor::runtime {

/// Where a parent's timeline puts a child it makes.
struct Placement {
  float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  float pivotX = 0, pivotY = 0;
};

/// What a clip is made from: its symbol, the movie it came from (for nested symbols) and its
/// instance name (empty: the clip is called "instance" and a number). A clip made by a parent's
/// timeline also gets its placement, so its constructor sees where it stands.
struct ClipInit {
  ClipInit() = default;
  ClipInit(SymbolDataPtr symbolData, MovieDataPtr movieData, std::string instanceName = {},
           std::optional<Placement> at = std::nullopt)
      : symbol(std::move(symbolData)),
        movie(std::move(movieData)),
        name(std::move(instanceName)),
        placement(at) {}

  SymbolDataPtr symbol;
  MovieDataPtr movie;
  std::string name;
  std::optional<Placement> placement;
};

class MovieClip : public Sprite {
 public:
  /// An empty clip of one frame, for clips built by code.
  MovieClip();
  explicit MovieClip(const ClipInit& init);
  ~MovieClip() override;

  virtual void play();
  virtual void stop();
  [[nodiscard]] bool isPlaying() const { return playing_; }
  /// Jumps to a frame number (past the end: the last frame) and plays or stops there. The
  /// target frame's children are made and its script has run when these return; a jump to the
  /// frame the clip stands on runs no script.
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  /// The same by label, or by a text of digits. A missing label is reported and moves nothing.
  void gotoAndPlay(const std::string& frame);
  void gotoAndStop(const std::string& frame);
  void nextFrame();
  void prevFrame();

  [[nodiscard]] int currentFrame() const { return frame_; }
  [[nodiscard]] int totalFrames() const;
  /// The label of the current frame or, failing that, the nearest one before it.
  [[nodiscard]] std::optional<std::string> currentLabel() const;
  /// The label standing on exactly the current frame.
  [[nodiscard]] std::optional<std::string> currentFrameLabel() const;
  [[nodiscard]] std::optional<int> frameOfLabel(std::string_view label) const;

  /// A child this clip's timeline made, by instance name, wherever code has put it since;
  /// failing that, a current child of that name. Null when there is none.
  [[nodiscard]] DisplayObjectPtr child(std::string_view name) const;
  template <class T>
  [[nodiscard]] std::shared_ptr<T> childAs(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(child(name));
  }

  [[nodiscard]] const SymbolDataPtr& symbol() const { return symbol_; }
  [[nodiscard]] const MovieDataPtr& movie() const { return movie_; }

  // ---- for the runtime ----------------------------------------------------------------------
  /// Runs the first frame's script if it has not run yet (right after construction).
  void runPendingFirstScript();
  /// One tick of the frame loop: a playing clip moves on (looping). Returns true when the
  /// frame entered has a script, which the loop runs later with `runEnteredScript`.
  bool advance();
  void runEnteredScript();
  void setLoopSlot(std::size_t slot) { loopSlot_ = slot; }

 protected:
  /// Lists a hook that the symbol's `call` actions may name.
  void addHook(std::string name, std::function<void(const std::string& arg)> hook);

 private:
  struct Placed {
    const PlaceData* place = nullptr;
    DisplayObjectPtr object;  ///< made on first entry into the span, kept after
  };

  void enterFrame(int frame);
  void applyFrame();
  void placeAt(std::size_t index);
  DisplayObjectPtr makeContent(std::size_t index);
  [[nodiscard]] int insertionIndex(std::size_t placeIndex) const;
  [[nodiscard]] bool hasScript(int frame) const;
  void jump(int frame, bool play);
  void jumpTo(const std::string& frame, bool play);
  void runScript(int frame);
  void runAction(const FrameAction& action);

  SymbolDataPtr symbol_;
  MovieDataPtr movie_;
  std::shared_ptr<const struct CompiledTimeline> timeline_;
  std::vector<Placed> placed_;
  std::map<std::string, std::function<void(const std::string&)>, std::less<>> hooks_;
  int frame_ = 1;
  int scriptDepth_ = 0;
  bool playing_ = false;
  bool firstScriptPending_ = false;
  bool enteredPending_ = false;
  std::size_t loopSlot_ = 0;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace umbrakor::runtime
