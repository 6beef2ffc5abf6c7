#pragma once
// The registry of the clips of the screen or zoom on display, and the evaluator of the condition
// language that the screens description writes in its `need`, `enabled` and `visible` texts.
//
// Configurable clips register as they arrive; the registry hands each its entry and saved state,
// makes "door_" clips doors and "user_" clips the player's figure, relays the screen's ready and
// started moments, finds clips by name for screen code, and disposes them all when the screen is
// left. Lookups are linear: a screen holds few clips.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/interaction/IClipController.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::runtime {
class Event;
}

namespace umbrakor::game {

class GameDispatcher;
class GameModel;
class ClipEvent;

class ClipsController : public IClipController, public runtime::LifetimeOwner {
 public:
  /// The three ways a stock term tests its list of items.
  static constexpr int TYPE_SELECTED = 0;
  static constexpr int TYPE_USED = 1;
  static constexpr int TYPE_FOUND = 2;

  /// Makes a library symbol by name (the door icon, the player's figure); null when missing.
  using SymbolFactory = std::function<std::shared_ptr<runtime::MovieClip>(const std::string&)>;

  /// Listens on the bus for the clip events and the language change, for the whole run.
  ClipsController(GameDispatcher& bus, GameModel* model);

  /// Where the door icon and the figure come from: the interface library unless replaced.
  void setSymbolFactory(SymbolFactory factory) { symbols_ = std::move(factory); }

  void setConfigForClip(const std::shared_ptr<IClipBox>& box, bool needsFullConfig = true) override;
  void addToClipsVector(const std::shared_ptr<IClip>& box) override;
  void removeFromClipsVector(const std::shared_ptr<IClip>& box) override;
  std::shared_ptr<IClipBox> getClipBox(const std::string& name) override;
  std::shared_ptr<IClip> getClip(const std::string& name) override;
  bool testString(const std::string& str, IClipBox* targetClip) override;
  void updateOnScreenStarted() override;
  void updateOnScreenReady() override;
  void dispose() override;

  [[nodiscard]] int clipsCount() const { return clipsCount_; }

 private:
  void onClipNeedsConfig(ClipEvent& event);
  void onSaveState(ClipEvent& event);
  void onLanguageChanged(runtime::Event& event);
  [[nodiscard]] int indexOf(const std::string& name) const;
  void setUpDoor(const std::shared_ptr<IClipBox>& box, const std::string& name);
  /// False when the figure's clip must stay hidden and unregistered.
  bool setUpFigure(const std::shared_ptr<IClipBox>& box, const std::string& name);
  /// The outcome of one term; absent when its kind tests nothing.
  std::optional<bool> testTerm(const std::vector<std::string>& parts, IClipBox* targetClip);
  std::optional<bool> testStock(const std::vector<std::string>& parts);
  bool testStockList(const std::string& list, int type);
  bool testScreen(const std::vector<std::string>& parts);
  bool testFrame(const std::vector<std::string>& parts, IClipBox* targetClip);
  bool testCondition(const std::vector<std::string>& parts);

  GameModel* model_;
  SymbolFactory symbols_;
  std::optional<std::vector<std::shared_ptr<IClip>>> clips_;
  std::optional<std::vector<std::string>> names_;
  int clipsCount_ = 0;
};

}  // namespace umbrakor::game
