#pragma once
// The later close-ups on the real display root, driven by pointer: the fixture movies and
// screens records, a loader for their full-screen animations, and stand-ins for the screen
// controller and the navigation that record what the close-ups ask of them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/interaction/InteractionFixture.h"
#include "game/interfaces/INavigationContainer.h"
#include "game/interfaces/IScreenController.h"
#include "runtime/display/Sprite.h"
#include "runtime/loading/ImageCache.h"
#include "runtime/loading/LoadQueue.h"
#include "runtime/loading/MovieLoader.h"

namespace umbrakor::game::testing {

class LaterScreens : public IScreenController {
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
  [[nodiscard]] ContainerPtr screenParent() const override { return layer; }
  [[nodiscard]] ContainerPtr screenContainer() const override { return layer; }
  [[nodiscard]] ContainerPtr screenDummy() const override { return dummy; }
  void removeScreenFromContainer(bool /*setParentToNull*/) override { ++removals; }
  void hideScreenContainer() override {}
  void restoreScreenContainer() override {}
  void animateAccLayers(Point /*to*/, std::optional<Point> /*from*/, Callback /*onComplete*/,
                        double /*time*/, Ease /*ease*/, bool /*autoUnblock*/) override {}

  bool blocked = false;
  int removals = 0;
  std::map<std::string, ContainerPtr> external;
  ContainerPtr layer = std::make_shared<runtime::Sprite>();
  ContainerPtr dummy = std::make_shared<runtime::Sprite>();
};

class LaterNavigation : public runtime::Sprite, public INavigationContainer {
 public:
  void hideNavigation() override {}
  void showNavigation() override {}
  void setNavigationTransparency(double alpha, bool /*animation*/, bool /*all*/) override {
    alphas.push_back(alpha);
  }
  std::vector<double> alphas;
};

class LaterFixture : public InteractionFixture {
 protected:
  void TearDown() override;

  /// Starts the model on the later screens' records, with the loader and the stand-ins.
  GameModel& startLater();
  /// Gives the player `count` of item `id` and selects it.
  void hold(int id, int count = 1);
  /// The centre of a child, or a point of it, on the design grid.
  [[nodiscard]] runtime::Point where(const runtime::DisplayObject& object,
                                     runtime::Point local = {}) const;
  [[nodiscard]] std::vector<std::string> commentNames() const;
  [[nodiscard]] bool heardHide() const;

  std::shared_ptr<LaterScreens> screens;
  std::shared_ptr<LaterNavigation> navigation;

 private:
  std::unique_ptr<runtime::MovieLoader> movies_;
  std::unique_ptr<runtime::ImageCache> images_;
  std::unique_ptr<runtime::LoadQueue> loads_;
};

}  // namespace umbrakor::game::testing
