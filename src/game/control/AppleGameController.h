#pragma once
// The achievements adapter. This edition has no platform service for achievements, so every one
// is a record in the save store; the adapter also names the storage folder the save lives in.

#include <string>

#include "game/interfaces/IGameCenterController.h"

namespace umbrakor::game {

class IStateController;

class AppleGameController : public IGameCenterController {
 public:
  /// `storagePath` is the application storage folder.
  explicit AppleGameController(std::string storagePath) : storagePath_(std::move(storagePath)) {}

  [[nodiscard]] bool autoSaveToStatesXML() const override { return false; }
  void setAutoSaveToStatesXML(bool /*save*/) override {}
  bool init(const ContainerPtr& /*stage*/) override { return false; }
  [[nodiscard]] bool available() const override { return false; }
  [[nodiscard]] bool ready() const override { return false; }
  bool saveAchievement(const std::string& name) override;
  [[nodiscard]] bool wasAchievementSaved(const std::string& name) const override;
  bool clearAchievement(const std::string& name) override;
  void reset() override {}
  [[nodiscard]] std::string storagePath() const override { return storagePath_; }
  void dispose() override {}

 private:
  /// The model's save store, or null before it exists.
  [[nodiscard]] static IStateController* states();

  std::string storagePath_;
};

}  // namespace umbrakor::game
