/*
 * Checks the process-wide event bus: it comes into being on first use, delivers synchronously, and
 * holds its listeners weakly or strongly. The listener class records what it hears in order, which
 * shows both missed or doubled deliveries and the order of nested ones. The last test also checks
 * the default fields of several events.
 */
#include "game/events/GameDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/events/DoorButtonEvent.h"
#include "game/events/GameEvent.h"
#include "game/events/GameSoundEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/utils/SingletonError.h"

namespace umbrakor::game {
namespace {

class Listener : public runtime::LifetimeOwner {
 public:
  void onEvent(GameEvent& event) { heard.push_back(event.type()); }
  // Sends a second event from inside a handler. Its own entry is added after that dispatch
  // returns, so the order in heard shows which delivery finished first.
  void onNested(GameEvent& /*event*/) {
    GameEvent inner("inner");
    GameDispatcher::dispatch(inner);
    heard.emplace_back("after inner");
  }
  std::vector<std::string> heard;
};

class Bus : public ::testing::Test {
 protected:
  // The bus outlives a single test, so it is destroyed here to keep listeners from carrying over.
  void TearDown() override { GameDispatcher::destroyForTests(); }
};

TEST_F(Bus, DispatchMakesTheBusAndAListenerAddedTwiceRunsOnce) {
  GameEvent nobody("nobody");
  GameDispatcher::dispatch(nobody);
  auto& bus = GameDispatcher::getInstance();
  EXPECT_EQ(&bus, &GameDispatcher::getInstance());
  // The bus already exists by now, and constructing another one directly must throw.
  EXPECT_THROW(GameDispatcher(), SingletonError);

  Listener listener;
  GameDispatcher::addListener("noteSave", &listener, &Listener::onEvent);
  GameDispatcher::addListener("noteSave", &listener, &Listener::onEvent);
  GameEvent note(GameEvent::NOTE_SAVE, Record{{"noteName", std::string("s01_list")}});
  GameDispatcher::dispatch(note);
  EXPECT_EQ(listener.heard, std::vector<std::string>{"noteSave"});
  GameDispatcher::removeListener("noteSave", &listener, &Listener::onEvent);
  // Removing a listener that is already gone must do no harm.
  GameDispatcher::removeListener("noteSave", &listener, &Listener::onEvent);
  GameDispatcher::dispatch(note);
  EXPECT_EQ(listener.heard.size(), 1U);
}

TEST_F(Bus, WeakListenersLapseAndStrongOnesKeepTheirOwner) {
  auto weak = std::make_unique<Listener>();
  GameDispatcher::addListener("x", weak.get(), &Listener::onEvent);
  // The owner dies without removing its listener; the bus has to notice this by itself.
  weak.reset();
  GameEvent x("x");
  GameDispatcher::dispatch(x);  // must not reach the destroyed listener

  auto strong = std::make_shared<Listener>();
  std::weak_ptr<Listener> watch = strong;
  GameDispatcher::getInstance().addStrongListener("x", strong, &Listener::onEvent);
  // From here the bus holds the only owning reference, so the object lives until the bus is
  // destroyed.
  strong.reset();
  ASSERT_FALSE(watch.expired());
  GameDispatcher::dispatch(x);
  EXPECT_EQ(watch.lock()->heard.size(), 1U);
  GameDispatcher::destroyForTests();
  EXPECT_TRUE(watch.expired());
}

TEST_F(Bus, DeliveryIsSynchronousAndNestedEventsFinishFirst) {
  Listener listener;
  GameDispatcher::addListener("outer", &listener, &Listener::onNested);
  GameDispatcher::addListener("inner", &listener, &Listener::onEvent);
  GameEvent outer("outer");
  GameDispatcher::dispatch(outer);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"inner", "after inner"}));
  GameSoundEvent sound(GameSoundEvent::PLAY_SOUND, "zasobnik");
  GameDispatcher::dispatch(sound);
  // The answer field keeps its 0 because no sound controller is listening.
  EXPECT_EQ(sound.receivedSoundID, 0) << "nobody plays sounds yet";
  EXPECT_EQ(sound.group, "default");
  EXPECT_EQ(DoorButtonEvent("A", true).type(), "doorSelected");
  const ZoomScreenEvent zoom(ZoomScreenEvent::SHOW_ZOOM_SCREEN, 2);
  EXPECT_EQ(zoom.cutsceneTextName, "");
  EXPECT_EQ(zoom.zoomScreenID, 2);
  EXPECT_EQ(zoom.newScreenID, -1);
}

}  // namespace
}  // namespace umbrakor::game
