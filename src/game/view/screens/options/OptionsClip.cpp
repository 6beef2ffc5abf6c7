/*
 * Connects the options panel's child clips to the sound controller, the language model, the scale
 * mode and the saved settings. Children are looked up once at construction, and each may be
 * absent, so later steps test them first. Arrival on the stage loads the current values into the
 * controls and sets their callbacks. From then on a tap or drag applies the new value, writes
 * volumes and locale to the settings, and announces language and scale changes through
 * `GameDispatcher`.
 */
#include "game/view/screens/options/OptionsClip.h"

#include <cmath>

#include "game/S.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IModel.h"
#include "game/interfaces/ISoundController.h"
#include "game/model/Containers.h"
#include "game/model/LanguageModel.h"
#include "game/params/GameParams.h"
#include "game/utils/Blackout.h"
#include "game/utils/NumberText.h"

namespace umbrakor::game {

namespace {
constexpr const char* kSoundDown = "interface_sound_down";
constexpr const char* kSoundUp = "interface_sound_up";
constexpr const char* kSoundMove = "interface_sound_move";

// Prefers the clip's own model and falls back to the global one. The result can still be null, so
// callers check it.
IModel* theModel(IModel* own) { return own != nullptr ? own : GameParams::model; }
}  // namespace

OptionsClip::OptionsClip() { construct(); }

OptionsClip::OptionsClip(const runtime::ClipInit& init) : ClipBox(init) { construct(); }

void OptionsClip::construct() {
  setNeedsFullConfig(false);
  texts_ = childAs<runtime::MovieClip>("texts");
  textFullscreen_ = childAs<runtime::MovieClip>("text_fullscreen");
  sliderMusic_ = childAs<Slider>("slider_music");
  sliderSound_ = childAs<Slider>("slider_sound");
  fullscreenSwitcher_ = childAs<Slider>("fullscreenSwitcher");
  reset_ = childAs<CoreTapButton>("reset");
  if (reset_) reset_->setNeedsFullConfig(false);
  for (const char* locale : LOCALES) {
    if (auto button = languageButton(locale)) button->setNeedsFullConfig(false);
  }
}

std::shared_ptr<OverOutButton> OptionsClip::languageButton(const std::string& locale) const {
  return childAs<OverOutButton>(locale);
}

std::string OptionsClip::volumeText(double volume) { return NumberText::toPrecision(volume, 2); }

// Compares whole step numbers, cut down to integers: 0.11 to 0.12 stays in step 2 and gives false,
// while 0.12 to 0.16 goes from step 2 to 3 and gives true.
bool OptionsClip::crossesStep(double last, double now) {
  return static_cast<int>(last / SOUND_STEP) != static_cast<int>(now / SOUND_STEP);
}

void OptionsClip::onAddedToStage() {
  ClipBox::onAddedToStage();
  for (const char* locale : LOCALES) {
    if (auto button = languageButton(locale)) {
      button->onTapFunction = [this](CoreTapButton& tapped) { languageTapped(tapped); };
    }
  }
  showLanguage();
  auto* m = theModel(model());
  auto* sounds = m != nullptr ? m->soundController() : nullptr;
  // Without a sound controller both sliders stand at full volume.
  const double music = sounds != nullptr ? sounds->getGroupVolume("music") : 1;
  const double sound = sounds != nullptr ? sounds->getGroupVolume("default") : 1;
  wireVolume(sliderMusic_, music, [this] { musicChanged(); });
  wireVolume(sliderSound_, sound, [this] { soundChanged(); });
  if (reset_) reset_->onTapFunction = [this](CoreTapButton& button) { resetTapped(button); };
  if (fullscreenSwitcher_) {
    // Set before the scalable check, so that a disabled, faded switch still shows the mode in
    // force.
    fullscreenSwitcher_->setPosition(GameParams::scaleMode);
    if (GameParams::isScalable) {
      fullscreenSwitcher_->init();
      fullscreenSwitcher_->onStop = [this] { switchReleased(); };
    } else {
      fullscreenSwitcher_->setEnabled(false);
      fullscreenSwitcher_->setAlpha(0.3F);
    }
  }
  if (!GameParams::showFullScreenButton) layoutWithoutSwitch();
}

// Restoring the stored volume through `setPosition` calls no callback, so it is not written back
// as a change. The callbacks are assigned, not added, so a second arrival replaces them.
void OptionsClip::wireVolume(const std::shared_ptr<Slider>& slider, double position,
                             Slider::Callback onChange) {
  if (!slider) return;
  slider->init();
  slider->setPosition(position);
  slider->onPositionChange = std::move(onChange);
  slider->onStart = [] { S::play(kSoundDown); };
  slider->onStop = [] { S::play(kSoundUp); };
}

void OptionsClip::layoutWithoutSwitch() {
  if (fullscreenSwitcher_) fullscreenSwitcher_->setVisible(false);
  if (!textFullscreen_) return;
  textFullscreen_->setVisible(false);
  // Arrival may come again (the panel taken off and put back): shift once.
  if (laidOut_ || !reset_) return;
  laidOut_ = true;
  const float captionY = textFullscreen_->y();
  // Closes the gap left by the hidden switch. With the caption at 100 and the reset button at 160,
  // the panel moves down by 30 and the button goes to 100. The shift must be worked out before the
  // button's old position is overwritten, and `trunc` keeps it a whole number.
  setY(y() + std::trunc((reset_->y() - captionY) * 0.5F));
  reset_->setY(captionY);
}

void OptionsClip::showLanguage(const std::string& locale) {
  const std::string code = locale.empty() ? LanguageModel::getInstance().locale() : locale;
  // The previous choice is released first, so at most one language button is disabled and marked,
  // even when the same locale is shown again.
  if (selected_) {
    selected_->setEnabled(true);
    selected_->target().gotoAndStop(1);
    selected_.reset();
  }
  if (auto button = languageButton(code)) {
    selected_ = button;
    button->setEnabled(false);
    if (button->target().frameOfLabel("selected")) button->target().gotoAndStop("selected");
  }
  for (const auto& captions : {texts_, textFullscreen_}) {
    // A caption clip without a frame for this locale stays on the frame it has.
    if (captions && captions->frameOfLabel(code)) captions->gotoAndStop(code);
  }
}

// The button's instance name is the locale code. The language model and the setting are updated
// before the event goes out, so listeners already find the new language.
void OptionsClip::languageTapped(CoreTapButton& button) {
  const std::string locale = button.name();
  LanguageModel::getInstance().setLocale(locale);
  auto* m = theModel(model());
  if (m != nullptr && m->states() != nullptr) m->states()->setConfigParam("locale", locale);
  showLanguage(locale);
  GameEvent event(GameEvent::LANGUAGE_CHANGED);
  GameDispatcher::dispatch(event);
}

void OptionsClip::tick(double position) {
  // -1 means no move yet: the first one only records its position and makes no sound. Both volume
  // sliders share this value.
  if (lastSoundPosition_ == -1) lastSoundPosition_ = position;
  const bool crossed = crossesStep(lastSoundPosition_, position);
  lastSoundPosition_ = position;
  if (crossed) S::play(kSoundMove);
}

void OptionsClip::musicChanged() {
  if (!sliderMusic_) return;
  const double position = sliderMusic_->position();
  tick(position);
  auto* m = theModel(model());
  if (m == nullptr) return;
  if (auto* sounds = m->soundController()) sounds->setGroupVolume(position, {"music"});
  if (m->states() != nullptr) m->states()->setConfigParam("music", volumeText(position));
}

void OptionsClip::soundChanged() {
  if (!sliderSound_) return;
  const double position = sliderSound_->position();
  tick(position);
  auto* m = theModel(model());
  if (m == nullptr) return;
  if (auto* sounds = m->soundController()) {
    // The effects slider drives four sound groups together, and the model is given the same
    // volume.
    sounds->setGroupVolume(position, {"default", "1", "2", "3"});
  }
  m->setSoundVolume(position);
  if (m->states() != nullptr) m->states()->setConfigParam("sound", volumeText(position));
}

void OptionsClip::switchReleased() {
  if (!fullscreenSwitcher_) return;
  // A drag settles on the nearer end, so 0.7 becomes 1. A press that never changed the position
  // flips the switch instead: resting at 1, it goes to 0.
  int mode = fullscreenSwitcher_->position() < 0.5 ? 0 : 1;
  if (!fullscreenSwitcher_->wasMoved()) mode = 1 - mode;
  fullscreenSwitcher_->setPosition(mode);
  // The knob has already snapped to its end; releasing it on the mode in force needs no blackout
  // or event.
  if (GameParams::scaleMode == mode) return;
  GameParams::scaleMode = mode;
  auto* m = theModel(model());
  auto* containers = m != nullptr ? m->containers() : nullptr;
  // The new mode is stored before this call, so whoever hears the event reads the new value.
  Blackout::show(
      containers != nullptr ? containers->cutscene : nullptr,
      [] {
        GameEvent event(GameEvent::SCALE_MODE_CHANGED);
        GameDispatcher::dispatch(event);
      },
      nullptr, BLACKOUT_TIME);
}

void OptionsClip::resetTapped(CoreTapButton& /*button*/) {
  GameEvent event(GameEvent::SHOW_POPUP, Record{{"type", std::string("reset")}});
  GameDispatcher::dispatch(event);
}

void OptionsClip::dispose() {
  lastSoundPosition_ = -1;
  // Disposing a slider clears its callbacks, which hold `this`, and removes a move listener left
  // by an unfinished drag.
  for (const auto& slider : {sliderMusic_, sliderSound_}) {
    if (slider) slider->dispose();
  }
  if (reset_) reset_->dispose();
  reset_.reset();
  ClipBox::dispose();
}

}  // namespace umbrakor::game
