#pragma once
// The interface kit on a headless display: the game model, the runtime over the headless host
// with the shipped fonts, the interface library loaded, and small stand-ins for the shell's
// screen controller and navigation layer. Input goes through the real hit test.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/interfaces/Geometry.h"
#include "game/interfaces/INavigationContainer.h"
#include "game/interfaces/IScreenController.h"
#include "platform/HeadlessHost.h"
#include "platform/RuntimeSession.h"
#include "runtime/display/Sprite.h"
#include "runtime/loading/LoadQueue.h"

namespace umbrakor::game::testing {

/// The screen controller as far as the interface kit uses it.
class StubScreenController : public IScreenController {
 public:
  void loadExternalAssets(std::shared_ptr<ScreenVO> /*vo*/) override {}
  ContainerPtr getExternalContent(const std::string& name) override {
    const auto found = external.find(name);
    return found == external.end() ? nullptr : found->second;
  }
  SoundPtr getLoadedSound(const std::string& /*name*/) override { return nullptr; }
  void blackout(bool /*block*/, Callback /*onBlack*/, Callback /*onFinish*/,
                double /*time*/) override {}
  void setScreenBlocked(bool value) override { blocked = value; }
  [[nodiscard]] bool screenBlocked() const override { return blocked; }
  [[nodiscard]] ContainerPtr screenParent() const override { return screenLayer; }
  [[nodiscard]] ContainerPtr screenContainer() const override { return screenLayer; }
  [[nodiscard]] ContainerPtr screenDummy() const override { return nullptr; }
  void removeScreenFromContainer(bool /*setParentToNull*/) override {}
  void hideScreenContainer() override {}
  void restoreScreenContainer() override {}
  void animateAccLayers(Point /*to*/, std::optional<Point> /*from*/, Callback /*onComplete*/,
                        double /*time*/, Ease /*ease*/, bool /*autoUnblock*/) override {}

  bool blocked = false;
  ContainerPtr screenLayer;
  std::map<std::string, ContainerPtr> external;
};

/// The navigation layer as the dialogs and the notepad reach it.
class StubNavigation : public runtime::Sprite, public INavigationContainer {
 public:
  void hideNavigation() override {}
  void showNavigation() override {}
  void setNavigationTransparency(double alpha, bool /*animation*/, bool /*all*/) override {
    transparency.push_back(alpha);
  }
  std::vector<double> transparency;
};

class UiFixture : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// The assets folder the host reads; the repository's by default.
  virtual std::filesystem::path assets() const;
  /// The configuration folder the model reads; the packaged one by default.
  virtual std::filesystem::path configFolder() { return {}; }

  /// Lets game time pass, frame by frame.
  void run(double seconds);
  void frame();
  /// The pointer in design coordinates, as a finger: it never hovers before it presses.
  void press(Point at);
  void move(Point at);
  void release(Point at);
  void tap(Point at);
  /// Writes the display as a PNG into the test output folder; returns the file.
  std::filesystem::path shot(const std::string& name);

  runtime::Stage& stage() { return session->stage(); }

  std::unique_ptr<platform::HeadlessHost> host;
  std::unique_ptr<platform::RuntimeSession> session;
  std::unique_ptr<runtime::LoadQueue> loads;
  GameModel* model = nullptr;
  std::shared_ptr<StubScreenController> screens;
  std::shared_ptr<StubNavigation> navigation;
  std::vector<std::string> errors;

 private:
  void pointer(int kind, Point at);
};

}  // namespace umbrakor::game::testing
