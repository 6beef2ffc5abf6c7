#pragma once
// The chapel's pieces on the real display root, built from the game's own movies, with the model
// on the packaged documents standing on screen 2 and the interaction fixture's stand-ins.

#include <memory>
#include <string>

#include "game/interaction/IStateController.h"
#include "game/interaction/InteractionFixture.h"
#include "game/view/ScreenCore.h"

namespace umbrakor::game::testing {

class ChapelFixture : public InteractionFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Starts the model on the packaged documents, on screen 2, with a state already stored.
  void startChapel();
  /// Builds a screen or zoom of the chapel from its movie and starts it on the display.
  std::shared_ptr<ScreenCore> showScreen(const std::string& movieFile, const std::string& symbol);
  void setState(const std::string& name, const std::string& value);
  [[nodiscard]] std::string state(const std::string& name);
  void give(int item, bool select);
  [[nodiscard]] IStateController& states() const { return *model->states(); }
  [[nodiscard]] bool commented(const std::string& name) const;

  std::shared_ptr<ScreenCore> screen;
};

}  // namespace umbrakor::game::testing
