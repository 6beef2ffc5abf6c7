#pragma once
// The inventory bag of the navigation layer (symbol `Zasobnik`, "the store"): a tap opens a
// column of the held items, releasing the pointer over one selects it, and the selection rides
// on the bag with its name and a deselect button. Found and removed items play short runs.
// The selection lives in the save store's memory only, never in the file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/interfaces/Geometry.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/vorgath/StockElements.h"
#include "runtime/display/Timer.h"
#include "runtime/display/tween/TweenGroup.h"

namespace umbrakor::game {

class IStateController;

class StockBag : public CoreTapButton {
 public:
  static constexpr const char* SYMBOL = "Zasobnik";
  static constexpr double SELECTED_X = -60;
  static constexpr double SELECTED_Y = -75;
  static constexpr double TIME_MOVE = 0.5;

  explicit StockBag(const runtime::ClipInit& init);

  // ---- the navigation layer's side ------------------------------------------------------------
  void startPosition(int x, int y, bool moveTo = true);
  void endPosition(int x, int y);
  [[nodiscard]] Point start() const { return start_; }
  [[nodiscard]] Point end() const { return end_; }
  [[nodiscard]] bool show() const { return show_; }
  void setShow(bool value);
  /// Ignored off the display. Enabling also ends an open column as a release would.
  void setEnabled(bool value) override;

  // ---- the shell's inventory handlers ---------------------------------------------------------
  void addElement(int id, int state = 1);
  void removeElement(int id);
  void selectedElementUsed(int newState, bool autoHide);
  void hideSelectedElement(bool animate = true, bool hideCloseButton = true, bool jump = true);

  // ---- for tests and the scripted player ------------------------------------------------------
  [[nodiscard]] const std::shared_ptr<StockElements>& selectedElement() const { return selected_; }
  [[nodiscard]] const std::vector<std::shared_ptr<StockElements>>& column() const {
    return column_;
  }
  [[nodiscard]] double selectedAlpha() const;

 protected:
  void onAddedToStage() override;
  void onRemovedFromStage() override;

 private:
  void listenForTaps(bool on);
  void bagTapped(runtime::Event& event);
  void releasedAnywhere(runtime::Event& event);
  void onTouchEnd();
  void showElements();
  void elementsShowCompleted();
  void pictureOver(runtime::Event& event);
  void pictureOut(runtime::Event& event);
  void selectElement(const std::shared_ptr<StockElements>& picture);
  void selectedElementHideCompleted(bool hideCloseButton);
  void updateSelectedElement();
  void setNameText(const std::string& text);
  void closeBag(bool withSound);
  void updateOver();
  void playRun(const char* label, int id, int state);
  void runFinished();
  /// Runs one step, logging what it throws as the bag's error of that step.
  void guard(const char* operation, const std::function<void()>& step);
  [[nodiscard]] IStateController* states() const;
  [[nodiscard]] std::shared_ptr<StockElements> makePicture(int id, int state);

  std::shared_ptr<CoreTapButton> xBtn_;
  ClipPtr nameMc_;
  ClipPtr over_;
  std::shared_ptr<StockElements> selected_;
  std::shared_ptr<StockElements> hiding_;
  std::shared_ptr<StockElements> running_;
  std::vector<std::shared_ptr<StockElements>> column_;
  int hovered_ = -1;
  std::shared_ptr<runtime::TweenGroup> showTweens_;
  runtime::Timer::Handle tapAgain_;
  Point start_;
  Point end_;
  bool show_ = true;
  bool listeningForTaps_ = false;
  bool listeningForRelease_ = false;
};

}  // namespace umbrakor::game
