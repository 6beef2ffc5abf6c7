#pragma once
// A small screen for the interaction engine, driven by pointer through the real display root:
// the fixture movie and screens description, the model on them, the clip registry, and
// stand-ins for the shell's handlers and the dialogs controller, which record what they hear.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/GameFixture.h"
#include "game/interaction/ClipsController.h"
#include "game/interfaces/IDialogController.h"
#include "platform/HeadlessHost.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/loading/SymbolData.h"

namespace umbrakor::game::testing {

/// Records the comments and dialogs asked for; shows nothing.
class StandInDialogs : public IDialogController {
 public:
  struct Comment {
    std::string name;
    bool global = false;
  };
  std::vector<Comment> comments;
  std::vector<std::string> dialogs;

  void showDialog(const DialogRef& dialog, Callback, StepCallback, const std::string&, const Value&,
                  bool, bool) override;
  void hideDialog() override {}
  [[nodiscard]] int dialogTextIndex() const override { return 0; }
  [[nodiscard]] ClipPtr dialogCharacterClip() const override { return nullptr; }
  [[nodiscard]] bool isDialogInProgress() const override { return false; }
  [[nodiscard]] bool wasDialogCompleted(const std::string&, const std::string&) const override {
    return false;
  }
  [[nodiscard]] bool wasCurrentDialogCompleted() const override { return false; }
  void removeDialog() override {}
  void resetCompletedDialogs() override {}
  void showComment(const Value& name, bool isGlobal, Callback onFinish, int, double, const Value&,
                   const std::string&, bool) override;
  void setCommentsBlocked(bool) override {}
  [[nodiscard]] bool commentsBlocked() const override { return false; }
  std::string getComment(const Value&, bool, const Value&, int) override { return ""; }
  XmlList getCommentXMLList(const std::string&, const Value&) override { return {}; }
  XmlList getDialogXMLList(const std::string&, const Value&) override { return {}; }
  void stopComment() override {}
  void disposeComment() override {}
  void hideComment() override {}
  void showStockComment(int, Callback, double) override {}
  std::string getStockName(int) override { return ""; }
  void loadDialogsXML(const std::string&, Callback) override {}
  std::string getCutsceneText(const Value&, const Value&) override { return ""; }
  XmlList getExtraTextsXMLList(const std::string&) override { return {}; }
};

/// What the shell does with the engine's requests, as far as the engine relies on it: a found
/// item enters the save store, a used one leaves it (dropping the selection at 0), and opening
/// or leaving a zoom disposes the registry before the request returns.
class StandInShell : public runtime::LifetimeOwner {
 public:
  StandInShell(GameModel& model, ClipsController& registry);

  std::vector<std::string> heard;  ///< "type:detail" of every request, in order
  std::vector<std::string> doors;  ///< ids of "doorSelected"

 private:
  void onStock(runtime::Event& event);
  void onZoom(runtime::Event& event);
  void onDoor(runtime::Event& event);
  void onNote(runtime::Event& event);

  GameModel& model_;
  ClipsController& registry_;
};

class InteractionFixture : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Starts the model on the fixture screens description, on screen 1.
  GameModel& startScreen();
  /// Builds the fixture room on the display, which registers its clips.
  void showRoom();
  /// A press and a release at a point of the design grid, through the host's input.
  void tap(float x, float y);
  void press(float x, float y);
  void release(float x, float y);
  void moveTo(float x, float y);
  /// Runs frames for `seconds` of the virtual clock.
  void runFor(double seconds);
  /// An instance of a fixture symbol.
  std::shared_ptr<runtime::MovieClip> make(const std::string& symbol,
                                           const std::string& instanceName = {});
  template <class T>
  std::shared_ptr<T> roomChild(const std::string& name) const {
    return room->childAs<T>(name);
  }
  /// Log lines of level ERROR written so far.
  [[nodiscard]] std::vector<std::string> errors() const;

  std::unique_ptr<platform::HeadlessHost> host;
  std::shared_ptr<runtime::Stage> stage;
  runtime::MovieDataPtr movie;
  std::shared_ptr<ClipsController> registry;
  std::shared_ptr<StandInDialogs> dialogs;
  std::unique_ptr<StandInShell> shell;
  std::shared_ptr<runtime::MovieClip> room;
  std::vector<std::string> logLines;
  GameModel* model = nullptr;

 private:
  void send(runtime::PointerInput::Kind kind, float x, float y);
};

}  // namespace umbrakor::game::testing
