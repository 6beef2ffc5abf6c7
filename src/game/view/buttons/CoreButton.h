#pragma once
// What every button shares: an enabled switch that adds and removes the pointer listeners, an
// optional hit region drawn in the editor (the child `area`), children that leave the pointer to
// the button, the over and out reactions, frame moves that re-arm the hit region, and a list of
// sounds played and stopped through the bus.

#include <cstddef>
#include <string>
#include <vector>

#include "game/view/MultiFPSClip.h"

namespace umbrakor::game {

class CoreButton : public MultiFPSClip {
 public:
  /// What every new button copies into `propagateEvents`.
  static inline bool propagateEventsDefault = true;

  CoreButton();
  explicit CoreButton(const runtime::ClipInit& init);

  [[nodiscard]] int id() const { return id_; }
  void setId(int value) { id_ = value; }
  /// Whether the button announces its taps; switching it off also ends a running segment.
  [[nodiscard]] bool active() const { return dispatch; }
  virtual void setActive(bool value);
  [[nodiscard]] bool isOver() const { return isOver_; }

  /// Goes to a frame (number or label) and stops there, or plays from it, then re-arms the hit
  /// region.
  void moveToFrame(const std::string& frame, bool animate = false);
  void moveToFrame(int frame, bool animate = false);

  void setEnabled(bool value) override;
  /// Makes the child `area` the hit region, hidden.
  virtual void activateHitArea();

  /// Adds a sound name to the list unless it is there already; index 0 is the main sound.
  void setSoundName(const std::string& name);
  [[nodiscard]] const std::string& soundGroup() const { return soundGroup_; }
  void setSoundGroup(const std::string& group) { soundGroup_ = group; }
  void playSound(std::size_t index = 0);
  void stopSound(std::size_t index = 0);
  void stopAllSounds();
  /// Sets the sound group ("default" for "", else in lower case) and adds the name.
  void sound(const std::string& group, const std::string& name);

  void stop() override;
  void dispose() override;

  /// With `bubbles` also false, a tap or a press stops at this button.
  bool propagateEvents = propagateEventsDefault;
  bool bubbles = false;
  /// The announce switch, set through `setActive`.
  bool dispatch = true;
  /// True: the hit region's owner stops passing the pointer to its children.
  bool disableChildren = false;
  /// True: the hand pointer does not follow the enabled switch.
  bool touch = false;
  std::vector<std::string> sounds;

 protected:
  /// False while disabled; otherwise they track the pointer and set the cursor look.
  virtual bool onButtonOver(runtime::Event* event);
  virtual bool onButtonOut(runtime::Event* event);
  void addEvents(runtime::MovieClip* clip) override;
  void removeEvents(runtime::MovieClip* clip) override;
  void setChildrenMouseAvaibility();
  void onAddedToStage() override;
  void onRemovedFromStage() override;

 private:
  void construct();
  void handleOver(runtime::Event& event);
  void handleOut(runtime::Event& event);

  int id_ = 0;
  bool isOver_ = false;
  std::string soundGroup_ = "default";
};

}  // namespace umbrakor::game
