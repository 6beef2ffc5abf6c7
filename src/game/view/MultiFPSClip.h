#pragma once
// A configurable clip whose timeline holds one segment per frame rate, language and variant,
// each starting at a label: language prefix + "fps" + the highest frame rate + "_" + variant
// ("fps30", "de_fps30", "de_fps30_1"; Polish has no prefix). It picks the segment that fits the
// configuration and the locale, plays it on request, and at a segment's end loops, rewinds or
// stops. The base of the button family.

#include <optional>
#include <string>
#include <vector>

#include "game/interaction/ClipBox.h"

namespace umbrakor::game {

class GameEvent;

/// A frame label and the frame it stands on.
struct FrameLabel {
  std::string name;
  int frame = 1;
};

class MultiFPSClip : public ClipBox {
 public:
  MultiFPSClip();
  explicit MultiFPSClip(const runtime::ClipInit& init);
  ~MultiFPSClip() override;

  /// Recomputes the default segment from the frame rate and the locale; the clip does not move.
  void setDefaultFrame();
  /// The language prefix of the current locale: "" for Polish, else the code and "_".
  [[nodiscard]] static std::string getFramePrefix();
  /// Starts the segment of the language and the variant; false during a run or for variant -1.
  bool playFrame();
  /// Ends a run: back to the chosen segment's first frame, stopped.
  void stopPlaying();
  /// Releases the segment data; with `autoDispose` the clip is disposed as well.
  virtual void destroy(bool autoDispose = false);

  [[nodiscard]] const std::vector<FrameLabel>& labels() const { return labels_; }
  [[nodiscard]] const std::optional<FrameLabel>& defaultFrame() const { return defaultFrame_; }
  [[nodiscard]] const std::optional<FrameLabel>& frame() const { return frame_; }
  /// The frame of the first label of that name, if any.
  [[nodiscard]] std::optional<int> labelFrame(const std::string& name) const;

  /// The variant: 0 the plain segment, n the one with "_n", -1 none at all.
  int frameID = 0;
  /// At a segment's end: true plays it again.
  bool autoplay = true;
  bool fpsNotSetByDefault = false;
  bool backAlwaysToDefault = false;
  /// Without autoplay: true rewinds at a segment's end, false only stops.
  bool rewindOnRepeat = true;
  /// A run started by `playFrame` goes on.
  bool playing = false;

 protected:
  /// The end of a segment, for the clip's own timeline to call at a segment's last frame.
  virtual void repeat();
  void onAddedToStage() override;
  void onRemovedFromStage() override;
  /// Goes to a label record's frame (frame 1 for none) and plays or stops there.
  void goToLabel(const std::optional<FrameLabel>& label, bool play);

 private:
  void readLabels();
  void onFrameRateOrLanguage(GameEvent& event);
  void listenForSettings(bool on);
  [[nodiscard]] std::optional<FrameLabel> findLabel(const std::string& name) const;

  std::vector<FrameLabel> labels_;
  std::vector<std::string> labelsNames_;
  int labelsCount_ = 0;
  std::optional<FrameLabel> startFrame_;
  std::optional<FrameLabel> defaultFrame_;
  std::optional<FrameLabel> frame_;
  bool destroyed_ = false;
};

}  // namespace umbrakor::game
