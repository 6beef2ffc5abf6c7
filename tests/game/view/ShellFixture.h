#pragma once
// The whole game on the headless host, over a small screens package of plain screens: start-up,
// changes and the application's life run as they do for the player, on a virtual clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/UmbrakorAndroidDemo.h"
#include "game/control/ScreenController.h"
#include "game/model/GameModel.h"
#include "platform/HeadlessHost.h"
#include "platform/RuntimeSession.h"
#include "runtime/host/Application.h"

namespace umbrakor::game::testing {

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Starts the game on a display of that size, and lets it run until the menu is up.
  void startGame(int width = 1366, int height = 768, bool toMenu = true, bool withIntro = false);
  /// Ends the game as a process end would, keeping the save.
  void stopGame();
  /// Lets game time pass.
  void advance(double seconds);
  /// Runs until the game state is `state` and no change is under way, `limit` seconds at most.
  bool runUntilSettled(int state, double limit = 20);

  [[nodiscard]] GameModel& model() const { return GameModel::getInstance(); }
  [[nodiscard]] CoreView& shell() const;
  [[nodiscard]] ScreenController& screens() const;
  /// How many screens stand in the screen layer's container and whether any is built.
  [[nodiscard]] int screensShown() const;

  std::filesystem::path root;
  std::filesystem::path assets;
  std::unique_ptr<platform::HeadlessHost> host;
  std::unique_ptr<platform::RuntimeSession> session;
  std::unique_ptr<runtime::Application> application;
};

}  // namespace umbrakor::game::testing
