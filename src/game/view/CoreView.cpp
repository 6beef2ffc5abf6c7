/*
 * Drives start-up and every screen change through callbacks spread over several frames. A request
 * handler first moves the configuration's screen or zoom index, so from loadNext on the model's
 * current record is already the target, while the old screen is still on display. The cover then
 * reports ready, the old screen is torn down, the new one is built, and its own ready notice
 * starts it and lifts the cover. Two things tie these steps together: _changeSerial, which lets
 * late callbacks see that their change was abandoned, and GameStates::prev(), which tells
 * screenReadyHandler what kind of change it is finishing.
 */
#include "game/view/CoreView.h"

#include <climits>

#include "game/control/DialogController.h"
#include "game/control/FrameController.h"
#include "game/control/FrameTicker.h"
#include "game/control/ScreenController.h"
#include "game/control/TimelineController.h"
#include "game/control/sound/QueueSoundLoader.h"
#include "game/control/sound/SoundController.h"
#include "game/events/ChangeScreenEvent.h"
#include "game/events/DoorButtonEvent.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/ClipsController.h"
#include "game/interaction/IClipController.h"
#include "game/interaction/IStateController.h"
#include "game/interaction/StateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/ISoundController.h"
#include "game/model/Containers.h"
#include "game/model/GameModel.h"
#include "game/model/LanguageModel.h"
#include "game/params/CutsceneParams.h"
#include "game/params/FPSParams.h"
#include "game/params/GameParams.h"
#include "game/params/GameStates.h"
#include "game/params/InteractiveParams.h"
#include "game/utils/Blackout.h"
#include "game/utils/DeviceDetectUtils.h"
#include "game/utils/Logger.h"
#include "game/utils/NumberText.h"
#include "game/utils/StringUtils.h"
#include "game/view/components/Cutscene.h"
#include "game/vobjects/AccelerometerVO.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {

namespace {
// The highest possible priority, so keyDown runs ahead of the stage's listeners of lower priority.
constexpr int kTopPriority = INT_MAX;

// The resting states. A change may start only from one of these, and the index restarts the screen
// on closing only if it was opened from one.
bool isChangeState(int state) {
  return state == GameStates::MENU || state == GameStates::SCREEN ||
         state == GameStates::ZOOM_SCREEN;
}
}  // namespace

// Nothing is built here, because the stage is not known yet; the real start-up waits for
// ADDED_TO_STAGE.
CoreView::CoreView(Services services) : _services(std::move(services)) {
  setName("application");
  TimelineController::stopAtAdd = true;
  GameStates::setState(GameStates::PREINIT);
  addEventListener(runtime::Event::ADDED_TO_STAGE, this, &CoreView::addedToStageHandler);
}

// Defaulted here and not in the header, where QueueSoundLoader is only declared: the unique_ptr
// needs the complete type to delete it.
CoreView::~CoreView() = default;

GameModel& CoreView::model() const { return GameModel::getInstance(); }

// Does nothing before the stage has arrived, and ignores a negative rate.
void CoreView::setFrameRate(double fps) {
  if (_stage != nullptr && fps >= 0) _stage->setFrameRate(fps);
}

// ---- start-up -----------------------------------------------------------------------------------

void CoreView::addedToStageHandler(runtime::Event& /*event*/) {
  // Removed first, so that taking the view off the stage and adding it again does not run start-up
  // twice.
  removeEventListener(runtime::Event::ADDED_TO_STAGE, this, &CoreView::addedToStageHandler);
  _stage = stage();
  const auto info = _stage->host().systemInfo();
  // When detection fails, start-up ends here: no model, controllers or bus listeners are set up
  // and _started stays false.
  if (!DeviceDetectUtils::detect(info.manufacturer, info.os)) return;
  InteractiveParams::setTouchEnabled(false);
  if (!info.version.empty()) Logger::setVersion(info.version);
  _stage->addEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &CoreView::keyDown, false,
                           kTopPriority);
  // Both need the stage before preinit, since init() already queues its first clip through
  // FrameController.
  FrameTicker::getInstance().setStage(_stage);
  FrameController::getInstance().init(_stage);
  _dispatcher = &GameDispatcher::getInstance();
  GameParams::stage = _stage;
  // A factory set before the view reached the stage is kept; CutsceneText is only the default.
  if (!GameParams::cutsceneTextClass) {
    GameParams::cutsceneTextClass = [] { return std::make_shared<CutsceneText>(); };
  }
  GameParams::context = _services.loads;
  configModel();
  // An override of initGameModel that returns false holds start-up at this point and has to call
  // preinit itself once the model is ready.
  if (initGameModel()) preinit();
}

void CoreView::keyDown(runtime::KeyboardEvent& event) { escHandler(event); }

// Receives every key, not one in particular: the default action of each is cancelled unless a
// subclass overrides this.
void CoreView::escHandler(runtime::KeyboardEvent& event) { event.preventDefault(); }

void CoreView::configModel() { GameParams::model = &model(); }

bool CoreView::initGameModel() {
  model().init(_stage, _services.configFolder);
  return true;
}

// The order matters. The controllers go into the model before anything asks the model for them,
// the language is picked before the dialogs are loaded for its locale, and the volumes are applied
// once the sound controller exists. init() comes last, when all layers are in place.
void CoreView::preinit() {
  configSize();
  auto& m = model();
  _screenController = std::make_shared<ScreenController>(_dispatcher);
  m.setScreenController(_screenController);
  m.setClipController(std::make_shared<ClipsController>(*_dispatcher, &m));
  if (_services.loads != nullptr) {
    _soundLoader = std::make_unique<QueueSoundLoader>(*_services.loads);
  }
  auto* host = &_stage->host();
  // The sound controller gets plain pointers to the loader, which this view owns, and to the
  // stage's host, so neither may go away while it still uses them.
  m.setSoundController(std::make_shared<SoundController>(SoundTrack::Services{
      _services.mixer, _soundLoader.get(), [host] { return host->random(); }}));
  if (auto doc = m.configXML()) {
    if (auto sounds = doc->root().child("sounds"); sounds && m.soundController() != nullptr) {
      m.soundController()->init(sounds);
    }
  }
  pickLanguage();
  applyVolumes();
  registerFonts();
  auto* layers = m.containers();
  m.setDialogController(std::make_shared<DialogController>(layers->dialogs, &m, _services.loads));
  m.dialogController()->loadDialogsXML(LanguageModel::getInstance().locale(),
                                       [this] { languageLoadingCompleted(); });
  _navigationContainer = ShellParts::makeNavigation ? ShellParts::makeNavigation(m, *_dispatcher)
                                                    : std::make_shared<runtime::Sprite>();
  layers->navigation = _navigationContainer;
  if (ShellParts::setNotepadVisible && m.states() != nullptr && m.states()->notesCount() > 0) {
    ShellParts::setNotepadVisible(true);
  }
  // Later children lie on top. With the screen layer that init() inserts at index 0, the order
  // from back to front is screen, dialogs, navigation, cutscene, so a cutscene covers the
  // navigation too.
  addChild(layers->dialogs);
  addChild(_navigationContainer);
  addChild(layers->cutscene);
  init();
}

// A locale saved in the states wins; otherwise the first preferred system language decides, or
// "en" if there is none. The region is cut off before the lookup: "de-AT" becomes "de". Brazilian
// Portuguese is noticed before the cut, so "pt-BR" ends as "br" while "pt-PT" ends as "pt".
void CoreView::pickLanguage() {
  auto& m = model();
  std::string locale;
  if (m.states() != nullptr) locale = m.states()->getConfigParam("locale").value_or("");
  if (locale.empty()) {
    const auto info = _stage->host().systemInfo();
    std::string system = info.preferredLanguages.empty() ? "en" : info.preferredLanguages.front();
    const bool brazil = system == "pt-BR";
    system = system.substr(0, system.find_first_of("-_"));
    if (system == "pt" && brazil) system = "br";
    locale = LanguageModel::getLocaleFor(system);
  }
  LanguageModel::getInstance().setLocale(locale);
}

// A setting that is missing, empty or not a number counts as full volume, 1.0. The sound setting
// goes to the four effect groups and also to the model.
void CoreView::applyVolumes() {
  auto& m = model();
  auto setting = [&m](const char* name) {
    const std::string text =
        m.states() != nullptr ? m.states()->getConfigParam(name).value_or("") : "";
    return text.empty() ? 1.0 : NumberText::parse(text).value_or(1.0);
  };
  const double music = setting("music");
  const double sound = setting("sound");
  if (auto* sounds = m.soundController()) {
    sounds->setGroupVolume(music, {"music"});
    sounds->setGroupVolume(sound, {"default", "1", "2", "3"});
  }
  m.setSoundVolume(sound);
}

// Comments in Russian use a font of their own, while the book font serves all twelve languages.
void CoreView::registerFonts() {
  GameParams::addFont("CommentFont", GameParams::FONT_TYPE_COMMENT,
                      {"pl", "en", "fr", "it", "es", "de", "tr", "br", "pt", "cs", "hu"});
  GameParams::addFont("CommentFontRU", GameParams::FONT_TYPE_COMMENT, {"ru"});
  GameParams::addFont("BookFont", GameParams::FONT_TYPE_BOOK,
                      {"pl", "en", "fr", "it", "es", "de", "ru", "tr", "br", "pt", "cs", "hu"});
}

// The ready callback is set before the first clip is queued, so the first screen to become ready
// leads to startMenu. Later changes replace this callback in changeToNewScreen.
void CoreView::init() {
  auto& m = model();
  _screenController->setOnScreenReady([this] { startMenu(); });
  addChildAt(m.containers()->screen, 0);
  setFrameRate(FPSParams::max);
  FrameController::getInstance().addNextFrameFunctionFor(lifeToken(),
                                                         [this] { initCurrentClip(); });
}

// Builds whatever record the model now calls current, both at start-up and in every change. Coming
// from the menu (0) to screen 1, door "B" is taken as the arrival door, replacing any door the
// request had set.
void CoreView::initCurrentClip() {
  auto& m = model();
  if (m.prevScreenID() == 0 && m.currentScreenID() == 1 && m.currentScreenType() != "zoom") {
    if (auto first = m.getScreenVO(1)) m.setDoorOUTSelected(first->getDoor("B"));
  }
  _screenController->init(std::dynamic_pointer_cast<ScreenVO>(m.currentScreenVO()),
                          m.containers()->screen, 0);
}

// Runs when the first screen is ready. Bus listeners are added only now, so earlier requests go
// unheard, and _started is set last, so a request raised while the screen starts is still refused.
void CoreView::startMenu() {
  addBusListeners();
  _stage->addEventListener(runtime::Event::ACTIVATE, this, &CoreView::onActivate);
  _stage->addEventListener(runtime::Event::DEACTIVATE, this, &CoreView::onDeactivate);
  GameStates::setState(model().screenID() == 0 ? GameStates::MENU : GameStates::SCREEN);
  updateFPSEqualizer();
  _screenController->start();
  updateNavigation();
  if (const auto& vo = _screenController->vo(); vo && vo->lectorAutoPlay) {
    _screenController->playLector(true);
  }
  _screenController->playMusic();
  _started = true;
}

void CoreView::addBusListeners() {
  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(DoorButtonEvent::DOOR_SELECTED, this, &CoreView::doorSelectedHandler);
  bus.addEventListener(ChangeScreenEvent::CHANGE_SCREEN, this, &CoreView::changeScreenHandler);
  bus.addEventListener(ZoomScreenEvent::SHOW_ZOOM_SCREEN, this, &CoreView::showZoomScreenHandler);
  bus.addEventListener(ZoomScreenEvent::HIDE_ZOOM_SCREEN, this, &CoreView::hideZoomScreenHandler);
  bus.addEventListener(GameEvent::SHOW_POPUP, this, &CoreView::onShowPopup);
  bus.addEventListener(GameEvent::SCALE_MODE_CHANGED, this, &CoreView::onScaleModeChanged);
  bus.addEventListener(GameEvent::SHOW_INDEX, this, &CoreView::showIndexHandler);
  bus.addEventListener(GameEvent::NEW_INDEX_SELECTED, this, &CoreView::newIndexSelectedHandler);
  bus.addEventListener(GameEvent::INDEX_HIDDEN, this, &CoreView::indexHiddenHandler);
  bus.addEventListener(GameEvent::INDEX_VISIBLE, this, &CoreView::indexVisibleHandler);
  if (ShellParts::addGameHandlers) ShellParts::addGameHandlers(*this);
}

// ---- the screen index -----------------------------------------------------------------------

void CoreView::showIndexHandler(runtime::Event& /*event*/) {
  auto& layers = *model().containers();
  // The same event opens and closes the index: arriving while the index is open, it returns to the
  // state from before. The screen and timelines restart only if that was a resting state.
  if (GameStates::state() == GameStates::INDEX) {
    layers.screen->setVisible(true);
    if (_screenIndex.hide) _screenIndex.hide();
    if (isChangeState(GameStates::prev())) {
      _screenController->start();
      TimelineController::play();
    }
    GameStates::setState(GameStates::prev());
    return;
  }
  // Refused during a change, because opening the index would set a new state and
  // screenReadyHandler would no longer find CUTSCENE as the previous one.
  if (!ShellParts::makeIndex || _changeUnderway) return;
  _screenController->freeze();
  if (!_screenIndex.view) {
    _screenIndex = ShellParts::makeIndex(model(), *_dispatcher);
    if (!_screenIndex.view) return;
    // Inserted at the dialogs' own position, which puts the index above the screen but below the
    // dialogs.
    addChildAt(_screenIndex.view, getChildIndex(*layers.dialogs));
  }
  if (_screenIndex.show) _screenIndex.show();
  GameStates::setState(GameStates::INDEX);
}

void CoreView::indexVisibleHandler(runtime::Event& /*event*/) {
  // The hidden screen is shown again either when the index is closed without a choice or by
  // screenReadyHandler after one.
  model().containers()->screen->setVisible(false);
}

// Takes a shortcut past loadNext: the index itself hides the work, so there is no snapshot, intro
// or cutscene. The state is still INDEX when changeToNewScreen sets the next one, which is how
// screenReadyHandler recognises this path.
void CoreView::newIndexSelectedHandler(runtime::Event& /*event*/) {
  const int prev = GameStates::prev();
  if (!_screenIndex.newIndexID || !(isChangeState(prev) || prev == GameStates::CUTSCENE)) return;
  if (prev == GameStates::CUTSCENE && _cutscene) _cutscene->dispose();
  auto& m = model();
  m.config()->setScreenIndex(_screenIndex.newIndexID());
  // No door was walked through, so both doors of the last change are cleared and cannot affect the
  // arrival.
  m.doorINSelected.reset();
  m.setDoorOUTSelected(nullptr);
  cleanGC();
  changeToNewScreen();
}

// Finishes the index on both ways out. The view is detached, disposed and forgotten, so the next
// opening builds a fresh one, and only then are the screen and its clips told that play has
// started.
void CoreView::indexHiddenHandler(runtime::Event& /*event*/) {
  TimelineController::play();
  if (_screenIndex.view) {
    if (auto* parent = _screenIndex.view->parent()) parent->removeChild(*_screenIndex.view);
    _screenIndex.view->dispose();
  }
  _screenIndex = {};
  updateNavigation();
  _screenController->updateOnScreenStarted();
  if (auto* clips = model().clipController()) clips->updateOnScreenStarted();
}

void CoreView::onShowPopup(GameEvent& event) { showPopup(event); }
void CoreView::onScaleModeChanged(GameEvent& event) { scaleModeChanged(event); }
void CoreView::onActivate(runtime::Event& event) { activateHandler(event); }
void CoreView::onDeactivate(runtime::Event& event) { deactivateHandler(event); }

void CoreView::deactivateHandler(runtime::Event& /*event*/) { TimelineController::stop(); }

void CoreView::activateHandler(runtime::Event& /*event*/) { TimelineController::play(); }

void CoreView::updateNavigation() {
  if (ShellParts::updateNavigation) ShellParts::updateNavigation();
}

// ---- change requests ----------------------------------------------------------------------------

bool CoreView::mayChange() const {
  // The state check also refuses requests made while the index or a cutscene is up.
  return _started && !_changeUnderway && isChangeState(GameStates::state());
}

// A door leading to screen 4 with outDoorID "B" sets the index to 4 and takes door B of screen 4
// as the arrival door. An unknown door changes nothing; a missing target or outDoorID leaves the
// arrival door null.
void CoreView::doorSelectedHandler(DoorButtonEvent& event) {
  auto& m = model();
  const auto current = m.currentScreenVO();
  const auto door = current ? current->getDoor(event.doorID) : nullptr;
  if (!door) return;
  if (!mayChange()) return;
  m.doorINSelected = door;
  const auto target = m.getScreenVO(door->outScreenID);
  m.setDoorOUTSelected(target && door->outDoorID ? target->getDoor(*door->outDoorID) : nullptr);
  _nextScreenIndex = door->outScreenID;
  m.config()->setScreenIndex(door->outScreenID);
  // With the text empty, startCutscene falls through to the door's image.
  m.cutsceneText.clear();
  m.cutsceneImage = door->image;
  // Set at once although loadNext runs a frame later, so a second door chosen in between is
  // refused. The captured serial drops the queued call if the way back to the menu takes over
  // meanwhile.
  _changeUnderway = true;
  const unsigned serial = _changeSerial;
  FrameController::getInstance().addNextFrameFunctionFor(lifeToken(), [this, serial] {
    if (serial == _changeSerial) loadNext();
  });
}

void CoreView::changeScreenHandler(ChangeScreenEvent& event) {
  auto& m = model();
  // The way back to the menu takes over a change under way; anything else waits its turn.
  const bool toMenu = event.newScreenID == 0;
  if (!(mayChange() || (toMenu && _started))) return;
  if (toMenu && (_changeUnderway || !isChangeState(GameStates::state()))) abandonChange();
  // Read before the index moves, since the image shown for leaving belongs to the old screen.
  const auto current = std::dynamic_pointer_cast<ScreenVO>(m.currentScreenVO());
  if (!event.cutsceneTextName.empty()) {
    m.cutsceneImage.clear();
    m.cutsceneText = m.dialogController() != nullptr
                         ? m.dialogController()->getCutsceneText(event.cutsceneTextName)
                         : "";
  } else {
    m.cutsceneText.clear();
    m.cutsceneImage = current ? current->imageOut : "";
  }
  auto* config = m.config();
  std::optional<StartScreenParams> start;
  // Leaving the menu, the target comes from the saved start record and the event's screen number
  // is not used. In the other cases -1 means the screen the configuration already names.
  if (m.screenID() == 0 && !toMenu) {
    start = m.states() != nullptr ? m.states()->getStartScreenParams() : StartScreenParams{};
    startRecordTarget(*start);
  } else {
    _nextScreenIndex = event.newScreenID == -1 ? config->screenIndex() : event.newScreenID;
    config->setScreenIndex(_nextScreenIndex);
  }
  // A door named by the event goes before the record's door and is upper-cased first, so "b" finds
  // "B". If neither names one, the selected door stays as it was.
  if (!event.newDoorID.empty()) {
    const auto target = m.getScreenVO(_nextScreenIndex);
    m.setDoorOUTSelected(target ? target->getDoor(StringUtils::toUpperAscii(event.newDoorID))
                                : nullptr);
  } else if (start && !start->doorID.empty()) {
    const auto target = m.getScreenVO(_nextScreenIndex);
    m.setDoorOUTSelected(target ? target->getDoor(start->doorID) : nullptr);
  }
  // Must precede loadNext, which reads this flag to decide between the intro and a plain cutscene.
  if (start) m.setWasIntroShown(start->wasIntro);
  _changeUnderway = true;
  loadNext();
}

// Screen 0 is the menu, so a record holding 0 starts at screen 1. Zoom numbers count from 1 and -1
// means none: screen 3 with zoom 2 gives screen index 3 and zoom index 1. If the screen falls back
// to 1, the zoom is checked against the zooms of screen 1.
void CoreView::startRecordTarget(const StartScreenParams& start) {
  auto& m = model();
  auto* config = m.config();
  int target = start.screenID == 0 ? 1 : start.screenID;
  // A record that names no screen of the list continues at screen 1, and one that names no
  // zoom of its screen continues on that screen.
  const auto record = m.getScreenVO(target);
  if (!record || target >= static_cast<int>(config->screens.size()) ||
      target >= static_cast<int>(m.screensList().size()) || !m.screensList()[target].screen) {
    target = 1;
  }
  _nextScreenIndex = target;
  config->setScreenIndex(target);
  const auto screen = std::dynamic_pointer_cast<ScreenVO>(m.getScreenVO(target));
  const int zoom = start.zoomID;
  if (zoom != -1 && screen && zoom >= 1 && zoom <= static_cast<int>(screen->zoomScreens.size()) &&
      zoom <= static_cast<int>(m.screensList()[target].zoom.size())) {
    config->setZoomScreenIndex(zoom - 1);
  }
}

// Opens a zoom only from a plain screen, never from another zoom. The event counts from 1, so zoom
// 1 is index 0; a number outside the screen's list is ignored before anything is changed.
void CoreView::showZoomScreenHandler(ZoomScreenEvent& event) {
  auto& m = model();
  const auto current = std::dynamic_pointer_cast<ScreenVO>(m.currentScreenVO());
  if (!mayChange() || !current || current->type() == "zoom") return;
  const int index = event.zoomScreenID - 1;
  if (index < 0 || index >= static_cast<int>(current->zoomScreens.size())) return;
  m.config()->setZoomScreenIndex(index);
  // Asked for again after the zoom index was set, so this record is the zoom and no longer the
  // screen.
  const auto zoom = std::dynamic_pointer_cast<ScreenVO>(m.currentScreenVO());
  m.cutsceneText.clear();
  m.cutsceneImage = zoom ? zoom->imageIn : "";
  _changeUnderway = true;
  loadNext();
}

// Goes through the handler, so the same checks apply as for a request from the bus.
void CoreView::hideZoom() {
  ZoomScreenEvent event(ZoomScreenEvent::HIDE_ZOOM_SCREEN);
  hideZoomScreenHandler(event);
}

void CoreView::hideZoomScreenHandler(ZoomScreenEvent& event) {
  auto& m = model();
  const auto current = std::dynamic_pointer_cast<ScreenVO>(m.currentScreenVO());
  if (!mayChange() || !current || current->type() != "zoom") return;
  auto* config = m.config();
  m.cutsceneText.clear();
  m.cutsceneImage = current->imageOut;
  // -1 returns to the screen the configuration still names; another number leads from the zoom
  // straight to a different screen.
  _nextScreenIndex = event.newScreenID == -1 ? config->screenIndex() : event.newScreenID;
  config->setScreenIndex(_nextScreenIndex);
  if (!event.newDoorID.empty()) {
    const auto target = m.getScreenVO(_nextScreenIndex);
    m.setDoorOUTSelected(target ? target->getDoor(StringUtils::toUpperAscii(event.newDoorID))
                                : nullptr);
  }
  _changeUnderway = true;
  loadNext();
}

void CoreView::abandonChange() {
  // Raised first: every queued frame call and ready callback of the old change compares its
  // captured serial with this one and then does nothing.
  ++_changeSerial;
  disposeIntro();
  if (_cutscene) {
    // Listeners and tweens go before the cutscene is removed, otherwise a late event could still
    // push the abandoned change forward. The Cutscene object itself is kept for the next cover.
    _cutscene->removeEventListener(GameEvent::CUTSCENE_READY, this, &CoreView::cutsceneReady);
    _cutscene->removeEventListener(GameEvent::CUTSCENE_HIDDEN, this, &CoreView::cutsceneOutHandler);
    runtime::Tween::killTweensOf(*_cutscene);
    removeCutscene();
  }
  Blackout::show(nullptr);
  _screenController->setOnScreenReady(nullptr);
  _changeUnderway = false;
  // The state the road needs: that of the record on display.
  GameStates::setState(stateOfCurrent());
}

// ---- the road
// -------------------------------------------------------------------------------------

void CoreView::loadNext() {
  GameEvent block(GameEvent::BLOCK_NAVIGATION);
  _dispatcher->dispatchEvent(block);
  // The snapshot is taken before the clips are disposed, so the picture still shows the old screen
  // complete.
  setScreenSnapshot();
  if (auto* clips = model().clipController()) clips->dispose();
  // This is already the target. A zoom waits one frame and then zooms in, screen 1 plays the intro
  // if it has not been shown, and everything else, the menu included, goes straight to a cutscene.
  const auto current = model().currentScreenVO();
  const unsigned serial = _changeSerial;
  if (current && current->type() == "zoom") {
    FrameController::getInstance().addNextFrameFunctionFor(lifeToken(), [this, serial] {
      if (serial == _changeSerial) zoomToPoint();
    });
  } else if (current && current->id() == 1 && !model().wasIntroShown()) {
    introShow();
  } else {
    setNextCutscene();
  }
}

void CoreView::setScreenSnapshot() { _screenController->setSnapshot(0, 0, false, "low"); }

void CoreView::zoomToPoint() {
  _screenController->zoomToPoint(1);
  setNextCutscene();
}

// The cutscene's shift limit holds until changeToNewScreen sets the one for screens.
void CoreView::setNextCutscene() {
  model().setMaxAccShift(AccelerometerVO::SHIFT_CUTSCENE);
  initCutscene();
  startCutscene();
}

// One Cutscene serves all changes, so its alpha is reset for each use. The ready listener is added
// before the callers run init, so a notice sent during init is not lost.
void CoreView::initCutscene() {
  if (!_cutscene) _cutscene = std::make_shared<Cutscene>(_dispatcher);
  _cutscene->setAlpha(1);
  model().containers()->cutscene->addChild(_cutscene);
  _cutscene->addEventListener(GameEvent::CUTSCENE_READY, this, &CoreView::cutsceneReady);
}

// A zoom is covered without content, whatever text or image was set; otherwise a text takes
// precedence over the image.
void CoreView::startCutscene() {
  auto& m = model();
  const auto current = m.currentScreenVO();
  if (current && current->type() == "zoom") {
    _cutscene->init(Cutscene::CONTENT_NULL, -1);
  } else if (!m.cutsceneText.empty()) {
    _cutscene->init(Cutscene::CONTENT_TEXT, -1, -1, m.cutsceneText);
  } else {
    _cutscene->init(Cutscene::CONTENT_IMAGE);
  }
}

void CoreView::introShow() {
  if (!ShellParts::makeIntro) {
    // Without an intro the change is covered like any other.
    setNextCutscene();
    return;
  }
  _intro = ShellParts::makeIntro(model());
  if (!_intro.view) {
    setNextCutscene();
    return;
  }
  // Connected before _intro.init runs, so events it sends right away are heard.
  _intro.view->addEventListener(GameEvent::INTRO_READY, this, &CoreView::onIntroReady);
  _intro.view->addEventListener(GameEvent::INTRO_FINISHED, this, &CoreView::onIntroFinished);
  model().containers()->screen->addChild(_intro.view);
  if (_intro.init) _intro.init();
}

// The intro now covers the old screen, so that screen is torn down here already. cutsceneReady
// will call cleanGC again later in the same change, so the teardown has to bear being repeated.
void CoreView::onIntroReady(runtime::Event& /*event*/) {
  if (_intro.view) {
    _intro.view->removeEventListener(GameEvent::INTRO_READY, this, &CoreView::onIntroReady);
  }
  if (ShellParts::hideSelectedElement) ShellParts::hideSelectedElement();
  if (auto* dialogs = model().dialogController()) dialogs->disposeComment();
  cleanGC();
  updateNavigation();
}

// The intro stays up until the closing cutscene is ready, and cutsceneReady then disposes it. The
// shown flag is set and saved only here, so an intro broken off earlier plays again next time.
void CoreView::onIntroFinished(runtime::Event& /*event*/) {
  if (_intro.view) {
    _intro.view->removeEventListener(GameEvent::INTRO_FINISHED, this, &CoreView::onIntroFinished);
  }
  auto& m = model();
  initCutscene();
  m.cutsceneText = m.dialogController() != nullptr
                       ? m.dialogController()->getCutsceneText("koniec", std::string("intro"))
                       : "";
  _cutscene->init(Cutscene::CONTENT_TEXT, 3, -1, m.cutsceneText);
  m.setWasIntroShown(true);
  if (m.states() != nullptr) m.states()->save();
}

// _intro is emptied before the view is disposed, so a nested call returns at once and
// introRunning() is already false. The local pointer keeps the view alive until it has left its
// parent.
void CoreView::disposeIntro() {
  if (!_intro.view) return;
  auto view = std::move(_intro.view);
  _intro = {};
  view->removeEventListener(GameEvent::INTRO_READY, this, &CoreView::onIntroReady);
  view->removeEventListener(GameEvent::INTRO_FINISHED, this, &CoreView::onIntroFinished);
  view->dispose();
  if (auto* parent = view->parent()) parent->removeChild(*view);
}

// From here the cover hides everything, so the old screen can go and the new one be built. The
// state becomes CUTSCENE first, which makes it the previous state once changeToNewScreen sets the
// next.
void CoreView::cutsceneReady(runtime::Event& /*event*/) {
  GameStates::setState(GameStates::CUTSCENE);
  disposeIntro();
  _cutscene->removeEventListener(GameEvent::CUTSCENE_READY, this, &CoreView::cutsceneReady);
  _cutscene->addEventListener(GameEvent::CUTSCENE_HIDDEN, this, &CoreView::cutsceneOutHandler);
  if (auto* dialogs = model().dialogController()) dialogs->disposeComment();
  cleanGC();
  changeToNewScreen();
  updateNavigation();
}

// Tears down clips, then the screen, then the model's leftovers. It must be finished before
// initCurrentClip builds the next screen.
void CoreView::cleanGC() {
  if (auto* clips = model().clipController()) clips->dispose();
  _screenController->dispose();
  model().cleanGC();
}

// The type is tested before the id, so a zoom is never taken for a screen. No record at all counts
// as the menu.
int CoreView::stateOfCurrent() const {
  const auto current = model().currentScreenVO();
  if (current && current->type() == "zoom") return GameStates::ZOOM_SCREEN;
  return current && current->id() != 0 ? GameStates::SCREEN : GameStates::MENU;
}

void CoreView::changeToNewScreen() {
  auto& m = model();
  // The "music" group is not in the list, so music plays on across the change.
  if (auto* sounds = m.soundController()) sounds->stopGroup({"default", "1", "2", "3"});
  m.setMaxAccShift(AccelerometerVO::SHIFT_SCREEN);
  // Whatever the old screen blocked, the new one starts free.
  _screenController->unblockScreen();
  const unsigned serial = _changeSerial;
  // Set before initCurrentClip, so the notice of the new screen finds it, and it replaces the
  // callback of the previous change.
  _screenController->setOnScreenReady([this, serial] {
    if (serial == _changeSerial) screenReadyHandler();
  });
  // The lower rate lasts while the screen is built; screenReadyHandler raises it again.
  setFrameRate(FPSParams::min);
  initCurrentClip();
  const int state = stateOfCurrent();
  if (state != GameStates::ZOOM_SCREEN && ShellParts::hideSelectedElement) {
    ShellParts::hideSelectedElement();
  }
  // The ready notice has to arrive after this line: until then CUTSCENE or INDEX is the current
  // state, not the previous one, and screenReadyHandler would not recognise the change.
  GameStates::setState(state);
  updateFPSEqualizer();
  if (m.states() != nullptr) m.states()->save();
  if (auto* dialogs = m.dialogController()) {
    dialogs->loadDialogsXML(LanguageModel::getInstance().locale(),
                            [this] { languageLoadingCompleted(); });
  }
  screenChanged();
}

// The previous state picks the ending. SCREEN, CUTSCENE, SCREEN is a covered change and lifts the
// cutscene; SCREEN, INDEX, SCREEN came from the index and hides that. With any other previous
// state the screen is not started here.
void CoreView::screenReadyHandler() {
  setFrameRate(FPSParams::max);
  if (auto* clips = model().clipController()) clips->updateOnScreenReady();
  if (GameStates::prev() == GameStates::INDEX) {
    // A change from the screen index: no cutscene covers it.
    _screenController->start();
    _screenController->playMusic();
    model().containers()->screen->setVisible(true);
    // The index is hidden a frame after the screen was started and made visible;
    // indexHiddenHandler does the rest.
    FrameController::getInstance().addNextFrameFunctionFor(lifeToken(), [this] {
      if (_screenIndex.hide) _screenIndex.hide();
    });
    if (const auto& vo = _screenController->vo(); vo && vo->lectorAutoPlay) {
      _screenController->playLector(true);
    }
    return;
  }
  if (GameStates::prev() != GameStates::CUTSCENE) return;
  _screenController->start();
  _screenController->playMusic();
  const unsigned serial = _changeSerial;
  // Lifts the cover one frame after the start, unless the change was abandoned in between.
  FrameController::getInstance().addNextFrameFunctionFor(lifeToken(), [this, serial] {
    if (serial == _changeSerial && _cutscene) _cutscene->tweenOut();
  });
}

// Expects _cutscene to be set. The object stays in the member after dispose and is set up anew by
// the next initCutscene.
void CoreView::removeCutscene() {
  if (auto* parent = _cutscene->parent()) parent->removeChild(*_cutscene);
  _cutscene->dispose();
}

// The last step of a covered change. The lector and the started notices wait until the screen is
// in view, and _changeUnderway is cleared at the very end, so requests raised by any of these
// calls are still refused.
void CoreView::cutsceneOutHandler(runtime::Event& /*event*/) {
  _cutscene->removeEventListener(GameEvent::CUTSCENE_HIDDEN, this, &CoreView::cutsceneOutHandler);
  removeCutscene();
  GameEvent unblock(GameEvent::UNBLOCK_NAVIGATION);
  _dispatcher->dispatchEvent(unblock);
  GameStates::setState(stateOfCurrent());
  updateNavigation();
  if (const auto& vo = _screenController->vo(); vo && vo->lectorAutoPlay) {
    _screenController->playLector(true);
  }
  TimelineController::play();
  _screenController->updateOnScreenStarted();
  if (auto* clips = model().clipController()) clips->updateOnScreenStarted();
  _changeUnderway = false;
}

}  // namespace umbrakor::game
