#pragma once
// The achievements service.

#include <string>

#include "game/interfaces/DisplayTypes.h"
#include "game/interfaces/IDisposable.h"

namespace umbrakor::game {

class IGameCenterController : public IDisposable {
 public:
  [[nodiscard]] virtual bool autoSaveToStatesXML() const = 0;
  virtual void setAutoSaveToStatesXML(bool save) = 0;
  virtual bool init(const ContainerPtr& stage) = 0;
  [[nodiscard]] virtual bool available() const = 0;
  [[nodiscard]] virtual bool ready() const = 0;
  /// True when the achievement was recorded now.
  virtual bool saveAchievement(const std::string& name) = 0;
  [[nodiscard]] virtual bool wasAchievementSaved(const std::string& name) const = 0;
  /// True when it was there and is removed.
  virtual bool clearAchievement(const std::string& name) = 0;
  virtual void reset() = 0;
  /// The application storage folder, where the save file lives.
  [[nodiscard]] virtual std::string storagePath() const = 0;
};

}  // namespace umbrakor::game
