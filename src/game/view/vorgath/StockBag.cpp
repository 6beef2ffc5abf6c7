/*
 * Runs the bag as a small state machine on its timeline: frame 1 is closed, frame 2 is open, and
 * the labels "found" and "remove" play item runs. A tap swaps the tap listener for a release
 * listener on the stage and builds the column; the release, through onTouchEnd, clears the column,
 * selects the hovered picture and brings the tap listener back after a short delay. A picture
 * moves from column_ to selected_ and then to hiding_ while it animates away, so a new selection
 * can start before the old one is gone. The save store and the cursor clip are told of each change
 * of selection.
 */
#include "game/view/vorgath/StockBag.h"

#include <exception>

#include "game/control/CursorController.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IModel.h"
#include "game/params/GameParams.h"
#include "game/params/InteractiveParams.h"
#include "game/utils/DeviceDetectUtils.h"
#include "game/utils/Logger.h"
#include "game/view/vorgath/InterfaceLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

using runtime::Tween;
using runtime::TweenProperty;

namespace {

constexpr double kTapAgainDelay = 0.01;  // the tap that follows a release must not reopen
constexpr int kStepFew = 80;
constexpr int kStepMany = 75;
constexpr int kManyItems = 9;
constexpr double kSelectedOffset = -40;

}  // namespace

StockBag::StockBag(const runtime::ClipInit& init) : CoreTapButton(init) {
  // The order counts: bagTapped plays sound 0 for opening and closeBag plays sound 1 for closing.
  sound("default", "interfejs_otwieranie_torby");
  sound("default", "interfejs_zamykanie_torby");
  setNeedsMinimumConfig(false);
  setModel(GameParams::model);
  xBtn_ = childAs<CoreTapButton>("x_btn");
  if (xBtn_) {
    xBtn_->setNeedsMinimumConfig(false);
    xBtn_->ignoreVisibilityState = true;
    xBtn_->setVisible(false);
    xBtn_->propagateEvents = false;
    // The bag owns its button, so the bag is alive whenever the button calls.
    const runtime::LifeToken life = lifeToken();
    xBtn_->onTapFunction = [this, life](CoreTapButton& /*button*/) {
      if (runtime::alive(life)) hideSelectedElement();
    };
  }
  nameMc_ = childAs<runtime::MovieClip>("name_mc");
  if (nameMc_) {
    // The plate must not take the pointer, because bagTapped accepts only taps whose target is the
    // bag itself.
    nameMc_->setMouseEnabled(false);
    nameMc_->setMouseChildren(false);
  }
  over_ = childAs<runtime::MovieClip>("over");
  setNameText("");
  // Both item runs started by playRun end here, "found" through one hook and "remove" through the
  // other.
  addHook("added", [this](const std::string&) { runFinished(); });
  addHook("removed", [this](const std::string&) { runFinished(); });
}

IStateController* StockBag::states() const {
  return model() != nullptr ? model()->states() : nullptr;
}

double StockBag::selectedAlpha() const { return DeviceDetectUtils::isDesktop ? 0.5 : 1; }

// Runs the step at once, so the callers' lambdas may capture by reference. What was done before a
// throw stays done. Guards nest: an exception in an inner step is logged there and the outer step
// carries on after it.
void StockBag::guard(const char* operation, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    Logger::log(std::string("StockBag::") + operation + ": " + e.what(), Logger::ERROR);
  }
}

// ---- the navigation layer's side --------------------------------------------------------------

void StockBag::startPosition(int x, int y, bool moveTo) {
  start_ = {static_cast<double>(x), static_cast<double>(y)};
  if (moveTo) setPosition(start_);
}

void StockBag::endPosition(int x, int y) {
  end_ = {static_cast<double>(x), static_cast<double>(y)};
}

void StockBag::setShow(bool value) {
  show_ = value;
  setActive(value);
}

void StockBag::setEnabled(bool value) {
  if (stage() == nullptr) return;
  // The base switch comes first because onTouchEnd returns early unless enabled() is already true.
  CoreTapButton::setEnabled(value);
  if (!value) {
    listenForTaps(false);
    if (listeningForRelease_ && stage() != nullptr) {
      stage()->removeEventListener(InteractiveParams::UP, this, &StockBag::releasedAnywhere);
    }
    listeningForRelease_ = false;
    if (currentFrame() != 1 && over_) over_->gotoAndStop(1);
    return;
  }
  // Besides closing a column left open, this brings back the tap listener that disabling removed,
  // after the delay set in onTouchEnd.
  onTouchEnd();
}

void StockBag::onAddedToStage() {
  CoreTapButton::onAddedToStage();
  if (disposed()) return;
  listenForTaps(true);
  // The close button is shown again only if a selection outlived the time off the display.
  if (xBtn_) xBtn_->setVisible(selected_ != nullptr);
}

void StockBag::onRemovedFromStage() {
  CoreTapButton::onRemovedFromStage();
  listenForTaps(false);
  if (GameParams::stage != nullptr) {
    GameParams::stage->removeEventListener(InteractiveParams::UP, this,
                                           &StockBag::releasedAnywhere);
  }
  listeningForRelease_ = false;
  stopAllSounds();
}

void StockBag::listenForTaps(bool on) {
  // The flag makes repeated calls harmless, so the timer, the stage handlers and setEnabled can
  // call this in any order without adding the listener twice.
  if (on == listeningForTaps_) return;
  listeningForTaps_ = on;
  if (on) {
    addEventListener(InteractiveParams::TAP, this, &StockBag::bagTapped);
  } else {
    removeEventListener(InteractiveParams::TAP, this, &StockBag::bagTapped);
  }
}

// ---- opening and choosing ---------------------------------------------------------------------

void StockBag::bagTapped(runtime::Event& event) {
  // Taps that bubble up from children, such as the close button or a picture, have another target
  // and are ignored here.
  if (event.target() != this || !enabled()) return;
  auto* store = states();
  if (selected_ && store != nullptr && store->stockElementsFoundCount() == 1) {
    hideSelectedElement();  // the only item held: a tap puts it back
    return;
  }
  event.stopImmediatePropagation();
  // Taps stay off while the column is open; onTouchEnd turns them on again once the pointer is
  // released. The release is heard on the stage because it may happen outside the bag.
  listenForTaps(false);
  if (auto* root = stage()) {
    root->addEventListener(InteractiveParams::UP, this, &StockBag::releasedAnywhere);
    listeningForRelease_ = true;
  }
  moveToFrame(2);
  updateOver();
  showElements();
  playSound(0);
}

// Null when the library gives no clip, and the callers skip such an item. Without a model or
// dialog controller the picture is still made, with an empty name.
std::shared_ptr<StockElements> StockBag::makePicture(int id, int state) {
  auto picture = InterfaceLibrary::make<StockElements>(StockElements::SYMBOL);
  if (!picture) return nullptr;
  std::string name;
  if (model() != nullptr && model()->dialogController() != nullptr) {
    name = model()->dialogController()->getStockName(id);
  }
  picture->setIDAndState(id, state, name);
  return picture;
}

void StockBag::showElements() {
  guard("showElements", [this] {
    auto container = childAs<runtime::DisplayObjectContainer>("kontener");
    if (!container) {
      Logger::log("W klipie [ StockBag ] brak klipu o nazwie 'kontener'", Logger::ERROR);
      return;
    }
    if (showTweens_) showTweens_->kill();
    showTweens_ = runtime::TweenGroup::create();
    const auto held =
        states() != nullptr ? states()->stockElementsFound() : std::vector<StockElementVO>{};
    // The step depends on all records held, including those skipped below: 8 records give 80, 9
    // give 75. With three shown and nothing selected the pictures end at -80, -160 and -240; with
    // a selection they sit 40 higher, from -120, to leave it room.
    const int step = held.size() < kManyItems ? kStepFew : kStepMany;
    const double offset = selected_ ? kSelectedOffset : 0;
    int k = 0;
    for (const auto& record : held) {
      // Items with no count left and the selected one are left out. k grows only for pictures
      // really added, so the column has no gaps and index equals the place in column_, which
      // pictureOver relies on.
      if (record.state <= 0 || (selected_ && record.type == selected_->id)) continue;
      auto picture = makePicture(record.type, record.state);
      if (!picture) continue;
      picture->index = k;
      // Pictures ignore the pointer while they slide; elementsShowCompleted enables them together,
      // so nothing can be chosen before the column is in place.
      picture->setEnabled(false);
      container->addChild(picture);
      picture->addEventListener(InteractiveParams::OVER, this, &StockBag::pictureOver);
      column_.push_back(picture);
      const auto y = static_cast<float>(offset - step * (k + 1));
      showTweens_->add(Tween::make(picture, TIME_MOVE, {{TweenProperty::Y, y}},
                                   {.ease = runtime::Ease::QuadOut}));
      ++k;
    }
    showTweens_->play([this] { elementsShowCompleted(); }, lifeToken());
  });
}

void StockBag::elementsShowCompleted() {
  guard("elementsShowCompleted", [this] {
    for (const auto& picture : column_) picture->setEnabled(true);
  });
}

void StockBag::pictureOver(runtime::Event& event) {
  event.stopPropagation();
  guard("onOver", [this, &event] {
    auto* picture = dynamic_cast<StockElements*>(event.currentTarget());
    if (picture == nullptr) return;
    // A new picture can be entered before the old one reports its leaving, so the old highlight
    // and its OUT listener are removed here. Otherwise a late OUT would set hovered_ back to -1
    // and lose the new choice.
    if (hovered_ >= 0 && static_cast<std::size_t>(hovered_) < column_.size()) {
      const auto& previous = column_[static_cast<std::size_t>(hovered_)];
      previous->out();
      previous->removeEventListener(InteractiveParams::OUT, this, &StockBag::pictureOut);
    }
    hovered_ = picture->index;
    picture->over();
    picture->addEventListener(InteractiveParams::OUT, this, &StockBag::pictureOut);
    setNameText(picture->elementName);
  });
}

void StockBag::pictureOut(runtime::Event& event) {
  guard("onOut", [this, &event] {
    auto* picture = dynamic_cast<StockElements*>(event.currentTarget());
    if (picture == nullptr) return;
    picture->out();
    // With no hovered picture, a release closes the column without choosing anything.
    hovered_ = -1;
    if (!selected_) setNameText("");
  });
}

void StockBag::releasedAnywhere(runtime::Event& /*event*/) { onTouchEnd(); }

// Ends the open column, whether after a real release or from setEnabled(true). It must also work
// with an empty column, where it only restores the listeners and closes the bag if nothing is
// selected.
void StockBag::onTouchEnd() {
  guard("onTouchEnd", [this] {
    if (!enabled()) return;
    if (auto* root = stage()) {
      root->removeEventListener(InteractiveParams::UP, this, &StockBag::releasedAnywhere);
    }
    listeningForRelease_ = false;
    tapAgain_.cancel();
    tapAgain_ = runtime::Timer::after(kTapAgainDelay, lifeToken(), [this] { listenForTaps(true); });
    if (showTweens_) showTweens_->kill();
    std::shared_ptr<StockElements> chosen;
    // Every picture leaves the display and drops its listeners to the bag, the chosen one too. The
    // chosen pointer keeps that one alive past column_.clear().
    for (const auto& picture : column_) {
      if (auto* parent = picture->parent()) parent->removeChild(*picture);
      picture->removeListenersOf(*this);
      if (picture->index == hovered_ && hovered_ >= 0) chosen = picture;
    }
    if (chosen) {
      // The old selection goes first, because hiding it sets the stored id to -1 and selectElement
      // then writes the new one. The false keeps the name plate and close button in place for the
      // new item.
      if (selected_) hideSelectedElement(true, false);
      chosen->index = -1;
      chosen->setAlpha(static_cast<float>(selectedAlpha()));
      selectElement(chosen);
      updateSelectedElement();
    }
    // On desktop this also clears the name selectElement has just set; elsewhere the name of the
    // chosen item stays on the plate.
    if (DeviceDetectUtils::isDesktop) setNameText("");
    column_.clear();
    hovered_ = -1;
    // With a selection the bag stays on its open frame; it closes later, when
    // selectedElementHideCompleted finds nothing selected.
    if (currentFrame() != 1 && !selected_) closeBag(true);
  });
}

void StockBag::selectElement(const std::shared_ptr<StockElements>& picture) {
  guard("selectElement", [this, &picture] {
    if (auto* store = states()) store->setStockSelectedID(picture->id);
    selected_ = picture;
    // Into the bag just below the name plate, keeping its place on screen.
    const auto global = picture->localToGlobal({0, 0});
    const auto local = globalToLocal(global);
    // Taking the plate's own index pushes the plate one up, so the picture lands under it. Without
    // a plate the picture goes on top.
    const int below =
        nameMc_ && nameMc_->parent() == this ? getChildIndex(*nameMc_) : numChildren();
    addChildAt(picture, below);
    picture->setX(local.x);
    picture->setY(local.y);
    picture->out();
    picture->setEnabled(false);
    Tween::to(picture, TIME_MOVE,
              {{TweenProperty::X, static_cast<float>(SELECTED_X)},
               {TweenProperty::Y, static_cast<float>(SELECTED_Y)}},
              {.ease = runtime::Ease::QuadOut, .owner = lifeToken()});
    setNameText(picture->elementName);
    if (nameMc_) {
      // A fade started by an earlier deselection would otherwise go on and take the plate to alpha
      // 0 under the new name.
      Tween::killTweensOf(*nameMc_);
      nameMc_->setAlpha(1);
    }
    if (xBtn_ && !xBtn_->visible()) {
      xBtn_->setVisible(true);
      xBtn_->setAlpha(0);
      xBtn_->setEnabled(true);
      Tween::to(xBtn_, TIME_MOVE, {{TweenProperty::Alpha, 1}},
                {.ease = runtime::Ease::QuadOut, .owner = lifeToken()});
    }
  });
}

// ---- putting the selection back ---------------------------------------------------------------

void StockBag::hideSelectedElement(bool animate, bool hideCloseButton, bool jump) {
  guard("hideSelectedElement", [this, animate, hideCloseButton, jump] {
    if (hiding_) {  // an earlier deselection still under way ends now
      Tween::killTweensOf(*hiding_);
      if (hiding_->parent() == this) removeChild(*hiding_);
      hiding_.reset();
    }
    if (!selected_) return;
    hiding_ = selected_;
    // selected_ is emptied before the cursor is updated, since updateSelectedElement reads it to
    // pick the frame.
    selected_.reset();
    updateSelectedElement();
    if (auto* store = states()) store->setStockSelectedID(-1);
    if (!animate) {
      // Without animation the end step runs at once, in the same call, and does the whole
      // clean-up.
      selectedElementHideCompleted(hideCloseButton);
      return;
    }
    auto picture = hiding_;
    Tween::killTweensOf(*picture);
    // Undoes the half transparency that a selected picture has on desktop, so the exit starts
    // fully visible.
    picture->setAlpha(1);
    auto done = [this, hideCloseButton] { selectedElementHideCompleted(hideCloseButton); };
    // The jump is an arc of 0.5 s: x goes to -35 over the whole time, while y rises to -173 in the
    // first 0.25 s and falls to -94 in the second. The x tween carries the completion, as it spans
    // both halves.
    if (jump) {
      Tween::to(picture, TIME_MOVE, {{TweenProperty::X, -35}},
                {.ease = runtime::Ease::QuadOut, .onComplete = done, .owner = lifeToken()});
      std::weak_ptr<StockElements> weak = picture;
      Tween::to(picture, TIME_MOVE / 2, {{TweenProperty::Y, -173}},
                {.ease = runtime::Ease::QuadOut,
                 .onComplete =
                     [this, weak] {
                       auto jumping = weak.lock();
                       // The picture may have been removed during the rise, by a new deselection
                       // for example; then there is nothing to drop and setChildIndex would have
                       // no such child.
                       if (!jumping || jumping->parent() != this) return;
                       setChildIndex(*jumping, 2);  // behind the bag's front
                       Tween::to(jumping, TIME_MOVE / 2, {{TweenProperty::Y, -94}},
                                 {.ease = runtime::Ease::QuadIn, .owner = lifeToken()});
                     },
                 .owner = lifeToken()});
    } else {
      Tween::to(picture, TIME_MOVE, {{TweenProperty::Alpha, 0}},
                {.ease = runtime::Ease::QuadOut, .onComplete = done, .owner = lifeToken()});
    }
    if (hideCloseButton) {
      if (nameMc_) {
        Tween::to(nameMc_, TIME_MOVE, {{TweenProperty::Alpha, 0}},
                  {.ease = runtime::Ease::QuadOut, .owner = lifeToken()});
      }
      if (xBtn_) {
        xBtn_->setEnabled(false);
        Tween::to(xBtn_, TIME_MOVE, {{TweenProperty::Alpha, 0}},
                  {.ease = runtime::Ease::QuadOut, .owner = lifeToken()});
      }
    }
  });
}

void StockBag::selectedElementHideCompleted(bool hideCloseButton) {
  guard("selectedElementHideCompleted", [this, hideCloseButton] {
    if (hiding_) {
      Tween::killTweensOf(*hiding_);
      if (hiding_->parent() == this) removeChild(*hiding_);
      hiding_.reset();
    }
    if (hideCloseButton) {
      setNameText("");
      if (xBtn_) xBtn_->setVisible(false);
    }
    // The bag stays open if a new item was selected during the exit. It is also left alone during
    // a found or remove run, which returns to frame 1 by itself in runFinished.
    if (!selected_ && !running_) closeBag(true);
  });
}

// newState is the count left after use. Above 0 the picture shows the new count and stays selected
// unless autoHide sends it back; 0 or less removes it. Without a selection the call does nothing.
void StockBag::selectedElementUsed(int newState, bool autoHide) {
  guard("selectedElementUsed", [this, newState, autoHide] {
    if (!selected_) return;
    if (newState > 0) {
      selected_->setIDAndState(selected_->id, newState, selected_->elementName);
      if (autoHide) hideSelectedElement(true, true, true);
    } else {
      hideSelectedElement(true, true, false);  // used up: it fades instead of jumping
    }
  });
}

void StockBag::updateSelectedElement() {
  guard("updateSelectedElement", [this] {
    auto cursor = CursorController::clip();
    if (!cursor) return;
    if (auto element = cursor->childAs<runtime::MovieClip>("element")) {
      // The cursor's frame number is the item id, with frame 1 when nothing is selected.
      element->gotoAndStop(selected_ ? selected_->id : 1);
    }
  });
}

void StockBag::setNameText(const std::string& text) {
  guard("setNameText", [this, &text] {
    if (!nameMc_) {
      Logger::log("StockBag::setNameText() -> name_mc == null", Logger::ERROR);
      return;
    }
    if (auto field = nameMc_->childAs<runtime::TextField>("name_txt")) field->setText(text);
    // An empty text hides the plate, so clearing the name is also how the plate is put away.
    nameMc_->setVisible(!text.empty());
  });
}

// ---- frames and runs --------------------------------------------------------------------------

void StockBag::closeBag(bool withSound) {
  // A bag already closed returns here, so the closing sound is not played twice.
  if (currentFrame() == 1) return;
  moveToFrame(1);
  updateOver();
  if (withSound) playSound(1);
}

void StockBag::updateOver() {
  // Looked up again after each frame change, because the child on the new frame may be another
  // object or absent.
  over_ = childAs<runtime::MovieClip>("over");
  if (!over_) return;
  over_->setVisible(currentFrame() == 1);
  if (isOver()) {
    over_->gotoAndStop("out");
  } else {
    over_->gotoAndStop(1);
  }
}

void StockBag::playRun(const char* label, int id, int state) {
  // Taps and releases are ignored through the run, without touching the listeners: the
  // button's own switch would remove them.
  ClipBox::setEnabled(false);  // NOLINT(bugprone-parent-virtual-call)
  target().gotoAndPlay(std::string(label));
  // The picture belongs to the run's part of the timeline, so it can be found only after the jump.
  // It stays null if the clip has none, and the run then plays without an item.
  running_ = childAs<StockElements>("elementy");
  if (!running_) return;
  running_->setEnabled(false);
  std::string name;
  if (model() != nullptr && model()->dialogController() != nullptr) {
    name = model()->dialogController()->getStockName(id);
  }
  running_->setIDAndState(id, state, name);
}

void StockBag::addElement(int id, int state) {
  guard("addElement", [this, id, state] {
    playRun("found", id, state);
    if (selected_ && selected_->id == id) {
      // The state given is an amount to add: a selected item showing 2 that is found again with
      // state 1 shows 3. The run itself shows only the amount found.
      selected_->setIDAndState(id, selected_->state + state, selected_->elementName);
    }
  });
}

void StockBag::removeElement(int id) {
  guard("removeElement", [this, id] { playRun("remove", id, 0); });
}

void StockBag::runFinished() {
  // Forgetting the run's picture lets selectedElementHideCompleted close the bag again. The return
  // to frame 1 bypasses closeBag, so no closing sound follows a run.
  running_.reset();
  ClipBox::setEnabled(true);  // NOLINT(bugprone-parent-virtual-call): as in playRun
  moveToFrame(1);
  updateOver();
}

}  // namespace umbrakor::game
