#pragma once
// The base of every clip that the screens description configures. On arrival on the display it
// asks the clip registry for its entry and its saved state; later, when a subclass reports a tap
// or a press, it picks the first fitting block of its entry and runs the block's actions in turn.
// It also keeps the clip's state record, performs the pick-up of an item and releases all it
// holds when disposed. ("brak": missing, "inny": another one.)

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "game/interaction/IClipBox.h"
#include "game/interfaces/Geometry.h"
#include "game/interfaces/Value.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class IModel;

class ClipBox : public runtime::MovieClip, public IClipBox {
 public:
  /// A clip built by code: an empty timeline of one frame.
  ClipBox();
  /// A clip made from a symbol by a timeline or by code.
  explicit ClipBox(const runtime::ClipInit& init);
  ClipBox(const ClipBox&) = delete;
  ClipBox& operator=(const ClipBox&) = delete;
  ~ClipBox() override;

  // ---- IClip / IClipBox -----------------------------------------------------------------------
  [[nodiscard]] std::string name() const override { return DisplayObject::name(); }
  void screenStarted() override;
  void screenReady() override;
  void executeActions(const XmlList& list) override;
  void execute(const std::string& funcName, const pugi::xml_node& xml = {}) override;
  void config(const pugi::xml_node& xml) override;
  void remove(bool dispose = true) override;
  [[nodiscard]] bool useStates() const override { return useStates_; }
  void setUseStates(bool value) { useStates_ = value; }
  [[nodiscard]] bool needsFullConfig() const override { return needsFullConfig_; }
  void setNeedsFullConfig(bool value) { needsFullConfig_ = value; }
  [[nodiscard]] bool needsMinimumConfig() const override { return needsMinimumConfig_; }
  void setNeedsMinimumConfig(bool value) { needsMinimumConfig_ = value; }
  void setModel(IModel* value) override { model_ = value; }
  void saveState() override;
  bool setState(const ClipStateVO& vo) override;
  /// The state record; a default one while the clip has none (see `hasClipState`).
  [[nodiscard]] const ClipStateVO& clipState() const override;
  void dispose() override;

  // ---- the clip's own -------------------------------------------------------------------------
  /// True: configuration never changes the clip's visibility.
  bool ignoreVisibilityState = false;

  [[nodiscard]] IModel* model() const { return model_; }
  [[nodiscard]] bool hasClipState() const { return clipState_.has_value(); }
  [[nodiscard]] bool disposed() const { return disposed_; }
  /// The clip's entry of the screens description; null when it has none.
  [[nodiscard]] pugi::xml_node configXML() const { return configXML_; }

  /// The required inventory item, -1 for none.
  [[nodiscard]] int defaultStock() const { return defaultStock_; }
  void setDefaultStock(int id) { defaultStock_ = id; }
  [[nodiscard]] const std::optional<std::string>& stockCommentBrak() const { return commentBrak_; }
  [[nodiscard]] const std::optional<std::string>& stockCommentInny() const { return commentInny_; }

  /// The clip takes pointer input and runs its blocks only while enabled.
  [[nodiscard]] bool enabled() const { return enabled_; }
  virtual void setEnabled(bool value) { enabled_ = value; }

  /// Free values that screen code keeps with the clip; made empty on first use.
  Record& params();
  void setParams(Record value) { params_ = std::move(value); }

  /// The clip the display operations act on: the wrapped one, or this clip itself.
  [[nodiscard]] runtime::MovieClip& target();
  [[nodiscard]] const runtime::MovieClip& target() const;
  /// Wraps another clip (null: none). The old target's listeners are released first.
  void setTarget(const std::shared_ptr<runtime::MovieClip>& clip);

  void setPosition(Point point);
  /// Plays a sound through the model's sound controller; nothing without a model or a name.
  void s(const std::string& soundName, const std::string& group = "default");
  /// Runs the arrival steps now, for a clip built by code.
  void simulateAddedToStage();

  /// The pick-up of an item: announces it, records the clip as gone and fades it out.
  void getStock(int id, const std::string& order = "", bool hide = true,
                const std::string& onComplete = "", int count = 1);
  /// Asks the shell to leave the zoom for a screen (-1: its own) and one of its doors.
  void hideZoom(int newScreenID = -1, const std::string& newDoorID = "");
  /// Runs the first block of that kind ("click" or "press") whose need holds. True when one
  /// ran, or when the clip has no entry or the entry no block of that kind.
  bool parseActions(const std::string& kind);

  /// Stops a clip's descendant clips, the clip itself excepted.
  static void stopAllClips(runtime::MovieClip& clip);

 protected:
  void setOnStart(game::Callback callback) { onStart_ = std::move(callback); }
  void setOnReady(game::Callback callback) { onReady_ = std::move(callback); }
  /// Mutable access for subclasses and the actions that change the record without saving.
  ClipStateVO* mutableClipState() { return clipState_ ? &*clipState_ : nullptr; }
  /// Sets the enabled flag alone, for subclasses that keep their listeners through a switch.
  void setEnabledFlag(bool value) { enabled_ = value; }

  virtual void onAddedToStage();
  virtual void onRemovedFromStage();
  /// Called at the end of disposal; releases the target's listeners by default.
  virtual void onClipDispose();
  virtual void addEvents(runtime::MovieClip* /*clip*/) {}
  virtual void removeEvents(runtime::MovieClip* /*clip*/) {}
  void tweenOutCompleted();
  /// Goes to a frame number or label of the target; a frame it lacks is reported and skipped.
  void goToFrame(const std::string& frame, bool play);
  /// Stops listening for arrival on and removal from the display.
  void stopListeningForStage();

 private:
  void listenForArrival();
  void handleAdded(runtime::Event& event);
  void handleRemoved(runtime::Event& event);
  void applyRecord(const ClipStateVO& vo, bool& result);
  void applyEntryRules();
  void applyFrameRules();
  [[nodiscard]] bool holds(const std::string& condition);
  [[nodiscard]] bool needHolds(const pugi::xml_node& xml);
  void runStockAction(const pugi::xml_node& xml);
  void runCommentAction(const pugi::xml_node& xml);
  void runNoteAction(const pugi::xml_node& xml);
  void runElementAction(const pugi::xml_node& xml);
  void runStateRecordAction(const std::string& funcName, const pugi::xml_node& xml);

  bool needsFullConfig_ = true;
  bool needsMinimumConfig_ = true;
  pugi::xml_node configXML_;
  IModel* model_ = nullptr;
  bool useStates_ = true;
  std::optional<ClipStateVO> clipState_;
  int defaultStock_ = -1;
  std::optional<std::string> commentBrak_;
  std::optional<std::string> commentInny_;
  game::Callback onStart_;
  game::Callback onReady_;
  std::optional<Record> params_;
  std::shared_ptr<runtime::MovieClip> target_;
  bool enabled_ = true;
  bool disposed_ = false;
  bool arrivalListened_ = false;
};

}  // namespace umbrakor::game
