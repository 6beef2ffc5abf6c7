/*
 * Chooses a labelled timeline segment by frame rate, language and variant, and runs it. The labels
 * are read once at construction; setDefaultFrame then picks the plain segment, and playFrame may
 * replace it with a variant for one run. frame_ holds the segment in use and defaultFrame_ the one
 * to fall back on. While on the stage the clip listens for settings changes, and when the timeline
 * reports a segment's end, repeat decides how to go on.
 */
#include "game/view/MultiFPSClip.h"

#include <algorithm>

#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/model/LanguageModel.h"
#include "game/params/FPSParams.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {

MultiFPSClip::MultiFPSClip() {
  target().stop();
  // Labels come first, because setDefaultFrame searches them and needs startFrame_.
  readLabels();
  setDefaultFrame();
}

MultiFPSClip::MultiFPSClip(const runtime::ClipInit& init) : ClipBox(init) {
  // Lets the timeline call repeat by name; the call is virtual, so a subclass's version runs.
  addHook("repeat", [this](const std::string&) { repeat(); });
  target().stop();
  readLabels();
  setDefaultFrame();
}

MultiFPSClip::~MultiFPSClip() = default;

void MultiFPSClip::readLabels() {
  startFrame_ = FrameLabel{"", 1};
  labels_.clear();
  if (const auto& symbol = target().symbol()) {
    for (const auto& [name, frame] : symbol->labels) labels_.push_back({name, frame});
  }
  // Timeline order; of two labels on one frame the name order decides, as the movie keeps them.
  std::stable_sort(labels_.begin(), labels_.end(),
                   [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
  // Kept parallel to labels_: findLabel uses an index from one list in the other, so both must
  // change together.
  labelsNames_.clear();
  for (const auto& label : labels_) labelsNames_.push_back(label.name);
  labelsCount_ = static_cast<int>(labels_.size());
}

std::string MultiFPSClip::getFramePrefix() {
  const std::string& locale = LanguageModel::getInstance().locale();
  return locale == LanguageModel::PL ? "" : locale + "_";
}

std::optional<FrameLabel> MultiFPSClip::findLabel(const std::string& name) const {
  const auto found = std::find(labelsNames_.begin(), labelsNames_.end(), name);
  if (found == labelsNames_.end()) return std::nullopt;
  return labels_[static_cast<std::size_t>(found - labelsNames_.begin())];
}

std::optional<int> MultiFPSClip::labelFrame(const std::string& name) const {
  const auto label = findLabel(name);
  if (!label) return std::nullopt;
  return label->frame;
}

void MultiFPSClip::setDefaultFrame() {
  if (destroyed_) return;
  // The frame rate is not known yet; the flag makes onAddedToStage settle it from the stage.
  if (FPSParams::max == -1) {
    fpsNotSetByDefault = true;
    return;
  }
  defaultFrame_ = startFrame_;
  // With locale "de" and a rate of 60 this looks for "de_fps60"; if that is missing, frame 1 stays
  // the default.
  if (auto label = findLabel(getFramePrefix() + "fps" + std::to_string(FPSParams::max))) {
    defaultFrame_ = label;
  }
  frame_ = defaultFrame_;
}

void MultiFPSClip::onFrameRateOrLanguage(GameEvent& /*event*/) { setDefaultFrame(); }

void MultiFPSClip::listenForSettings(bool on) {
  if (on) {
    GameDispatcher::addListener(GameEvent::FPS_CHANGED, this, &MultiFPSClip::onFrameRateOrLanguage);
    GameDispatcher::addListener(GameEvent::LANGUAGE_CHANGED, this,
                                &MultiFPSClip::onFrameRateOrLanguage);
  } else {
    GameDispatcher::removeListener(GameEvent::FPS_CHANGED, this,
                                   &MultiFPSClip::onFrameRateOrLanguage);
    GameDispatcher::removeListener(GameEvent::LANGUAGE_CHANGED, this,
                                   &MultiFPSClip::onFrameRateOrLanguage);
  }
}

void MultiFPSClip::onAddedToStage() {
  ClipBox::onAddedToStage();
  // Checked after the base call, so a clip that ended during it does not start listening.
  if (destroyed_ || disposed()) return;
  listenForSettings(true);
  if (fpsNotSetByDefault) {
    const auto* stage = target().stage();
    const double rate = stage != nullptr ? stage->frameRate() : 0;
    // The setting is shared, so clips made later find it already set. Any rate but exactly 60, or
    // no stage, gives 30.
    FPSParams::max = rate == 60 ? 60 : 30;
    setDefaultFrame();
  }
}

void MultiFPSClip::onRemovedFromStage() {
  ClipBox::onRemovedFromStage();
  listenForSettings(false);
}

void MultiFPSClip::goToLabel(const std::optional<FrameLabel>& label, bool play) {
  const int at = label ? label->frame : 1;
  if (play) {
    target().gotoAndPlay(at);
  } else {
    target().gotoAndStop(at);
  }
}

bool MultiFPSClip::playFrame() {
  if (playing || frameID == -1 || destroyed_) return false;
  playing = true;
  frame_ = defaultFrame_;
  if (labelsCount_ > 0) {
    const std::string prefix = getFramePrefix();
    const std::string rate = "fps" + std::to_string(FPSParams::max);
    const std::string suffix = frameID != 0 ? "_" + std::to_string(frameID) : "";
    // The plain Polish segment is already the default. With "de", rate 30 and variant 2 the search
    // goes "de_fps30_2", then "fps30_2"; in Polish it goes "fps30_2", then "en_fps30_2". If
    // neither exists, the default plays.
    if (!prefix.empty() || frameID != 0) {
      auto label = findLabel(prefix + rate + suffix);
      if (!label) label = findLabel((prefix.empty() ? "en_" : "") + rate + suffix);
      if (label) frame_ = label;
    }
  }
  goToLabel(frame_, true);
  return true;
}

void MultiFPSClip::stopPlaying() {
  goToLabel(frame_ ? frame_ : defaultFrame_, false);
  playing = false;
}

void MultiFPSClip::repeat() {
  // A looping run keeps playing set, so playFrame refuses a new start until stopPlaying.
  if (autoplay) {
    goToLabel(frame_, true);
    return;
  }
  if (rewindOnRepeat) {
    // After a variant run the clip rewinds to that variant's first frame, unless
    // backAlwaysToDefault sends it to the plain segment.
    goToLabel(backAlwaysToDefault || !frame_ ? defaultFrame_ : frame_, false);
  } else {
    target().stop();
  }
  playing = false;
}

void MultiFPSClip::destroy(bool autoDispose) {
  stopListeningForStage();
  listenForSettings(false);
  // From here on setDefaultFrame and playFrame do nothing, which keeps them off the cleared data.
  destroyed_ = true;
  labels_.clear();
  labelsNames_.clear();
  labelsCount_ = 0;
  startFrame_.reset();
  defaultFrame_.reset();
  frame_.reset();
  if (autoDispose) ClipBox::dispose();
}

}  // namespace umbrakor::game
