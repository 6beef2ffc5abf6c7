/*
 * Connects the shell to the concrete view classes: install binds symbols to classes, loads the
 * movie and fills the ShellParts function slots, and the functions behind those slots build views
 * on demand. Symbols from the shell movie come through make, which needs the stored movie. The
 * navigation layer made last is remembered weakly, so later calls can update it and do nothing
 * when it has gone. The game handlers are held strongly until reset or until new ones replace
 * them.
 */
#include "game/view/ShellLibrary.h"

#include "game/ShellParts.h"
#include "game/control/ScreenController.h"
#include "game/controller/MobileRateController.h"
#include "game/events/GameDispatcher.h"
#include "game/model/GameModel.h"
#include "game/params/GameParams.h"
#include "game/view/CoreView.h"
#include "game/view/GameHandlers.h"
#include "game/view/PausePopup.h"
#include "game/view/PopupClasses.h"
#include "game/view/buttons/OverOutButton.h"
#include "game/view/buttons/SimpleTouchButton.h"
#include "game/view/components/CutsceneText.h"
#include "game/view/components/Intro.h"
#include "game/view/components/NavigationContainer.h"
#include "game/view/components/ScreenIndex.h"
#include "game/view/screens/options/Slider.h"
#include "game/view/vorgath/InterfaceLibrary.h"
#include "game/view/vorgath/StockBag.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/display/Stage.h"
#include "runtime/loading/MovieLoader.h"

namespace umbrakor::game {

namespace {

// A null pointer until setMovie is called; make and reset work on this same variable.
runtime::MovieDataPtr& storedMovie() {
  static runtime::MovieDataPtr movie;
  return movie;
}

/// The run's one navigation layer and handlers, kept for the makers that reach them later.
std::weak_ptr<NavigationContainer>& navigation() {
  static std::weak_ptr<NavigationContainer> nav;
  return nav;
}

std::shared_ptr<GameHandlers>& handlers() {
  static std::shared_ptr<GameHandlers> h;
  return h;
}

// Null passes through, so a missing symbol and a clip that is no CoreButton both give a null
// button.
std::shared_ptr<CoreButton> button(const runtime::MovieClipPtr& clip) {
  return std::dynamic_pointer_cast<CoreButton>(clip);
}

// The layer is remembered before it is returned, because addGameHandlers and the update functions
// look it up there. The bag and notepad come from the interface library, the other three buttons
// from the shell movie.
ShellParts::ContainerPtr makeNavigation(IModel& model, runtime::EventDispatcher& bus) {
  auto nav = std::make_shared<NavigationContainer>();
  NavigationContainer::Buttons buttons;
  buttons.bag = button(InterfaceLibrary::make("Zasobnik"));
  buttons.notepad = button(InterfaceLibrary::make("VorgathNotepadButton"));
  buttons.arrow = button(ShellLibrary::make("ArrowZoomOut"));
  buttons.options = button(ShellLibrary::make("OptionsIOSButton"));
  buttons.thumbs = button(ShellLibrary::make("IndexButton"));
  nav->init(&model, &bus, buttons);
  navigation() = nav;
  return nav;
}

// Gives null when the symbol cannot be made or is not bound to ESCPopup. The callbacks are in
// place before setType shows the frame.
ShellParts::ContainerPtr makePopup(const std::string& type, PopupActions actions) {
  auto popup = std::dynamic_pointer_cast<ESCPopup>(ShellLibrary::make("ESCPopupClip"));
  if (!popup) return nullptr;
  popup->onExit = std::move(actions.onExit);
  popup->onBack = std::move(actions.onBack);
  popup->onClose = std::move(actions.onClose);
  popup->onYes = std::move(actions.onYes);
  popup->onNo = std::move(actions.onNo);
  popup->setType(type);
  return popup;
}

IntroParts makeIntro(IModel& model) {
  auto intro = std::make_shared<Intro>(&model);
  std::weak_ptr<Intro> weak = intro;
  // The starter holds the intro weakly: only the returned view keeps it alive, and a late call
  // does nothing.
  return {intro, [weak] {
            if (auto i = weak.lock()) i->init();
          }};
}

// The view in the result is the strong reference; the three functions hold the index weakly, so
// keeping them does not keep the index. Once it has gone, newIndexID answers 0.
IndexParts makeIndex(IModel& model, runtime::EventDispatcher& bus) {
  auto index = std::make_shared<ScreenIndex>(ShellLibrary::make("ScreenIndexMarker"),
                                             button(ShellLibrary::make("CloseIndexButton")));
  index->init(&model, &bus);
  std::weak_ptr<ScreenIndex> weak = index;
  IndexParts parts;
  parts.view = index;
  parts.show = [weak] {
    if (auto i = weak.lock()) i->show();
  };
  parts.hide = [weak] {
    if (auto i = weak.lock()) i->hide();
  };
  parts.newIndexID = [weak] {
    auto i = weak.lock();
    return i ? i->newIndexID() : 0;
  };
  return parts;
}

// The navigation layer is looked up now, so makeNavigation has to run first for the handlers to
// receive it. The screen controller is held weakly because the handlers live until reset and must
// not prolong its life.
void addGameHandlers(CoreView& view) {
  auto& model = GameModel::getInstance();
  std::weak_ptr<ScreenController> weakScreens = view.screenController();
  handlers() = std::make_shared<GameHandlers>(
      model, navigation().lock(),
      [weakScreens] {
        if (auto s = weakScreens.lock()) s->freeze();
      },
      [weakScreens] {
        if (auto s = weakScreens.lock()) s->restore();
      });
  handlers()->listen(GameDispatcher::getInstance());
}

// Without a stage the controller is built with a null rating service. It is initialised before the
// model can hand it to anyone.
void initRateBox() {
  auto& model = GameModel::getInstance();
  runtime::RatingService* service =
      GameParams::stage ? GameParams::stage->host().ratingService() : nullptr;
  auto rater = std::make_shared<MobileRateController>(service);
  rater->init(true, &GameDispatcher::getInstance(), "");
  model.rateBoxController = rater;
}

// The position is set before the hooks are attached, so placing the knob does not reach the popup
// as a change by the player.
void setupSlider(const DisplayObjectPtr& clip, double position, ESCPopup::SliderHooks hooks) {
  auto slider = std::dynamic_pointer_cast<Slider>(clip);
  if (!slider) return;
  slider->init();
  slider->setPosition(position);
  // The function is stored in the slider itself; a strong pointer here would form a cycle and the
  // slider would never be freed.
  std::weak_ptr<Slider> weak = slider;
  slider->onPositionChange = [weak, change = std::move(hooks.onChange)] {
    if (auto s = weak.lock(); s && change) change(s->position());
  };
  slider->onStart = std::move(hooks.onDragStart);
  slider->onStop = std::move(hooks.onDragEnd);
}

}  // namespace

// Classes are bound before the movie is stored, so no symbol can be made from it through make
// while its class is still unknown.
void ShellLibrary::install(runtime::MovieLoader& movies) {
  registerClasses();
  setMovie(movies.load(MOVIE));
  installMakers();
}

void ShellLibrary::registerClasses() {
  using runtime::ClassRegistry;
  PopupClasses::registerAll();
  ClassRegistry::add<OverOutButton>("ArrowZoomOut");
  ClassRegistry::add<SimpleTouchButton>("OptionsIOSButton");
  ClassRegistry::add<SimpleTouchButton>("CloseIndexButton");
  ClassRegistry::add<SimpleTouchButton>("IndexButton");
  ClassRegistry::add<Slider>("Slider");
}

// The navigation functions look the layer up on each call, so they may be installed before it
// exists and follow a newly made one.
void ShellLibrary::installMakers() {
  ShellParts::makeNavigation = makeNavigation;
  ShellParts::updateNavigation = [] {
    if (auto nav = navigation().lock()) nav->updateState();
  };
  ShellParts::hideSelectedElement = [] {
    auto nav = navigation().lock();
    // A missing layer and a bag of another class both end in a null pointer here, and the call is
    // skipped.
    if (auto* bag = nav ? dynamic_cast<StockBag*>(nav->zasobnik().get()) : nullptr) {
      bag->hideSelectedElement(false);
    }
  };
  ShellParts::setNotepadVisible = [](bool visible) {
    if (auto nav = navigation().lock()) nav->setNotepadVisible(visible);
  };
  ShellParts::makePopup = makePopup;
  ShellParts::makeIntro = makeIntro;
  ShellParts::makeIndex = makeIndex;
  ShellParts::addGameHandlers = addGameHandlers;
  ShellParts::initRateBox = initRateBox;
  ShellParts::startRateBox = [] {
    if (auto& r = GameModel::getInstance().rateBoxController) r->start();
  };
  ShellParts::updateRateLanguage = [] {
    if (auto& r = GameModel::getInstance().rateBoxController) r->updateLanguage();
  };
  ESCPopup::setupSlider = setupSlider;
  // The story texts of the intro are built by code where no drawn clip is registered.
  if (!GameParams::cutsceneTextClass) {
    GameParams::cutsceneTextClass = [] { return std::make_shared<CutsceneText>(); };
  }
}

void ShellLibrary::setMovie(runtime::MovieDataPtr movie) { storedMovie() = std::move(movie); }

runtime::MovieClipPtr ShellLibrary::make(const std::string& symbol) {
  if (!storedMovie()) return nullptr;
  return runtime::ClassRegistry::instantiate(storedMovie(), symbol);
}

// The ShellParts functions stay installed; until another movie is set, make gives them null and
// makePopup returns null.
void ShellLibrary::reset() {
  storedMovie().reset();
  navigation().reset();
  handlers().reset();
  ESCPopup::setupSlider = nullptr;
}

}  // namespace umbrakor::game
