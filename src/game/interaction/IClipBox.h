#pragma once
// A clip configured by the screens description: it runs actions and keeps a saved state.

#include <string>

#include <pugixml.hpp>

#include "game/interaction/IClip.h"
#include "game/interaction/IUseStates.h"
#include "game/interfaces/DisplayTypes.h"

namespace umbrakor::game {

class IModel;

class IClipBox : public IClip, public IUseStates {
 public:
  virtual void screenStarted() = 0;
  virtual void screenReady() = 0;
  virtual void executeActions(const XmlList& list) = 0;
  virtual void execute(const std::string& funcName, const pugi::xml_node& xml = {}) = 0;
  /// Takes the clip's entry, which may be null, and applies the saved state.
  virtual void config(const pugi::xml_node& xml) = 0;
  virtual void remove(bool dispose = true) = 0;
  [[nodiscard]] virtual bool useStates() const = 0;
  [[nodiscard]] virtual bool needsFullConfig() const = 0;
  [[nodiscard]] virtual bool needsMinimumConfig() const = 0;
  virtual void setModel(IModel* value) = 0;
};

}  // namespace umbrakor::game
