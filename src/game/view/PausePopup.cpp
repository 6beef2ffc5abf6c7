/*
 * Sets the popup up in two stages: construction stops the clip and wires the buttons it finds by
 * name, then setType picks the frame and prepares what is on it. Slider moves go to the sound
 * controller and to the stored settings, while a help page arrives later through the load queue.
 * Handlers that may outlive the popup carry its life token and do nothing once it has expired.
 */
#include "game/view/PausePopup.h"

#include <cmath>

#include "game/S.h"
#include "game/interaction/ClipBox.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IModel.h"
#include "game/interfaces/ISoundController.h"
#include "game/model/LanguageModel.h"
#include "game/params/GameParams.h"
#include "game/utils/Logger.h"
#include "game/utils/NumberText.h"
#include "game/view/buttons/CoreTapButton.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/loading/LoadQueue.h"

namespace umbrakor::game {

namespace {

constexpr const char* ESC = "esc";

ISoundController* sounds() {
  return GameParams::model ? GameParams::model->soundController() : nullptr;
}

void storeSetting(const char* name, double position) {
  auto* model = GameParams::model;
  if (model && model->states())
    model->states()->setConfigParam(name, NumberText::toPrecision(position, 2));
}

double volumeOf(const char* group) {
  auto* s = sounds();
  return s ? s->getGroupVolume(group) : 1.0;
}

}  // namespace

ESCPopup::ESCPopup() { construct(); }

ESCPopup::ESCPopup(const runtime::ClipInit& init) : MovieClip(init) { construct(); }

void ESCPopup::construct() {
  gotoAndStop(1);
  keepOutOfRegistry(*this);
  wire("exit", &ESCPopup::onExit, true);
  wire("back", &ESCPopup::onBack);
  wire("close", &ESCPopup::onClose);
}

// Takes a pointer to the member rather than its value, so each tap uses what the field holds at
// that moment and the owner may fill it after construction. A name with no matching button is
// skipped.
void ESCPopup::wire(const char* name, Callback ESCPopup::*callback, bool stopPropagation) {
  auto button = childAs<CoreTapButton>(name);
  if (!button) return;
  button->setNeedsFullConfig(false);
  button->setNeedsMinimumConfig(false);
  if (stopPropagation) button->propagateEvents = false;
  auto token = lifeToken();
  button->onTapFunction = [this, token, callback](CoreTapButton& /*b*/) {
    if (token.expired()) return;
    // A copy: the callback may dispose the popup and drop its own fields.
    if (const Callback call = this->*callback) call();
  };
}

// A ClipBox that is also a container is searched too, so boxes nested at any depth are reached.
void ESCPopup::keepOutOfRegistry(runtime::DisplayObjectContainer& root) {
  for (int i = 0; i < root.numChildren(); ++i) {
    auto child = root.getChildAt(i);
    if (auto* box = dynamic_cast<ClipBox*>(child.get())) box->setNeedsMinimumConfig(false);
    if (auto* container = dynamic_cast<runtime::DisplayObjectContainer*>(child.get())) {
      keepOutOfRegistry(*container);
    }
  }
}

void ESCPopup::setType(const std::string& type) {
  type_ = type.empty() ? ESC : type;
  gotoAndStop(type_);
  // The new frame may hold children that the walk at construction did not meet.
  keepOutOfRegistry(*this);
  if (type_ == ESC) {
    setupVolumes();
    if (!GameParams::showCloseButton) hideCloseButton();
    return;
  }
  // A search from position 0 can match only at the start: "help_map" passes, "old_help_map" does
  // not.
  if (type_.rfind("help_", 0) == 0) loadHelp();
  wire("yes", &ESCPopup::onYes);
  wire("no", &ESCPopup::onNo);
}

void ESCPopup::hideCloseButton() {
  auto close = child("close");
  auto back = child("back");
  if (!close || !back) return;
  close->setVisible(false);
  // Half the gap, cut to a whole number: with close at 301 and back at 200 the rest moves by 50,
  // not 50.5.
  const float shift = std::trunc((close->y() - back->y()) / 2);
  for (const char* name : {"texts", "slider_music", "slider_sound", "back"}) {
    if (auto c = child(name)) c->setY(c->y() + shift);
  }
}

// ---- volumes ----------------------------------------------------------------------------------

void ESCPopup::setupVolumes() {
  if (auto texts = childAs<runtime::MovieClip>("texts")) {
    texts->gotoAndStop(LanguageModel::getInstance().locale());
  }
  if (!setupSlider) return;
  auto token = lifeToken();
  // The slider keeps these callbacks, so each checks the token before touching the popup;
  // dragStarted and dragEnded are static and need no check.
  auto guard = [this, token](void (ESCPopup::*method)(double)) {
    return [this, token, method](double position) {
      if (!token.expired()) (this->*method)(position);
    };
  };
  if (auto music = child("slider_music")) {
    setupSlider(music, volumeOf("music"), {guard(&ESCPopup::musicChanged), dragStarted, dragEnded});
  }
  if (auto sound = child("slider_sound")) {
    setupSlider(sound, volumeOf("default"),
                {guard(&ESCPopup::soundChanged), dragStarted, dragEnded});
  }
}

void ESCPopup::musicChanged(double position) {
  if (auto* s = sounds()) s->setGroupVolume(position, {"music"});
  storeSetting("music", position);
}

void ESCPopup::soundChanged(double position) {
  // A negative value means no move yet, so the first call has nothing to compare with and stays
  // silent.
  if (lastSoundPosition_ < 0) lastSoundPosition_ = position;
  // The sound plays when the position enters another 0.05 step: 0.12 to 0.14 stays in step 2,
  // while 0.14 to 0.16 goes from step 2 to step 3.
  const auto steps = [](double p) { return static_cast<long>(std::trunc(p / SOUND_STEP)); };
  if (steps(lastSoundPosition_) != steps(position)) S::play("interface_sound_move");
  lastSoundPosition_ = position;
  if (auto* s = sounds()) s->setGroupVolume(position, {"default", "1", "2", "3"});
  if (GameParams::model) GameParams::model->setSoundVolume(position);
  storeSetting("sound", position);
}

void ESCPopup::dragStarted() { S::play("interface_sound_down"); }
void ESCPopup::dragEnded() { S::play("interface_sound_up"); }

// ---- help pages -------------------------------------------------------------------------------

void ESCPopup::loadHelp() {
  auto* queue = GameParams::context;
  if (queue == nullptr) return;
  // Gives the load a lifetime of its own, which dispose can end while the popup object still
  // exists.
  helpLoad_ = std::make_shared<runtime::LifetimeOwner>();
  // A copy, since setType may change type_ before the movie arrives.
  const std::string name = type_;
  auto token = lifeToken();
  queue->loadMovie(
      std::string(HELP_FOLDER) + name + ".movie", helpLoad_->lifeToken(),
      [this, token, name](const runtime::MovieDataPtr& movie) {
        if (token.expired()) return;
        help_ = runtime::ClassRegistry::instantiate(movie, name, "ex01_" + name);
        auto holder = childAs<runtime::DisplayObjectContainer>("help_content");
        if (help_ && holder) holder->addChild(help_);
      },
      [](const runtime::LoadError& error) {
        // The page stays empty; the exit button still closes the popup.
        Logger::log(std::string("ESCPopup :: ") + error.what(), Logger::ERROR);
      });
}

void ESCPopup::dispose() {
  helpLoad_.reset();
  // The parent holds its own reference, so the page must leave it before help_ is dropped.
  if (help_ && help_->parent()) help_->parent()->removeChild(*help_);
  help_.reset();
  if (auto exit = childAs<CoreTapButton>("exit")) exit->dispose();
  onExit = nullptr;
  onBack = nullptr;
  onClose = nullptr;
  onYes = nullptr;
  onNo = nullptr;
}

}  // namespace umbrakor::game
