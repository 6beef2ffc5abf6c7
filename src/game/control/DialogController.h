#pragma once
// Every text the player reads during play: the dialogs document of the current language, the
// comment bar at the top of the screen, the characters' dialog panel at the bottom, the names and
// finding sentences of items, cutscene texts and extra text lists.
//
// One controller lives for the whole run. The document is loaded from "<locale>.xlg" (zlib
// data), falling back to "<locale>.xml"; while none is held every lookup gives an empty text.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/interfaces/IDialogController.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/Timer.h"
#include "runtime/loading/LoadQueue.h"
#include "runtime/xml/XmlDocument.h"

namespace umbrakor::runtime {
class Event;
class MouseEvent;
}  // namespace umbrakor::runtime

namespace umbrakor::game {

class IModel;
class CommentPanel;
class DialogPanel;

class DialogController : public IDialogController, public runtime::LifetimeOwner {
 public:
  static constexpr int TEXT_CHARS_PER_SEC = 20;
  static constexpr double TIME_COMMENT_SLIDE = 0.5;
  static constexpr double TIME_DIALOG_SLIDE = 0.75;
  static constexpr int TIME_COMMENT_BASE_MS = 500;
  static constexpr int TIME_COMMENT_EXTRA_MS = 1500;
  /// Where the dialogs documents lie, counted from the assets folder like every load.
  static constexpr const char* FOLDER = "config/dialogs/";

  /// `container` is the dialogs layer; `loads` where the documents are loaded (the loader
  /// context of `GameParams` when null).
  DialogController(ContainerPtr container, IModel* model, runtime::LoadQueue* loads = nullptr);
  DialogController(const DialogController&) = delete;
  DialogController& operator=(const DialogController&) = delete;
  DialogController(DialogController&&) = delete;
  DialogController& operator=(DialogController&&) = delete;
  ~DialogController() override;

  // ---- dialogs --------------------------------------------------------------------------------
  void showDialog(const DialogRef& dialog, Callback onFinish = nullptr,
                  StepCallback onStep = nullptr, const std::string& characterName = "",
                  const Value& screenID = -1.0, bool autoHide = true,
                  bool autoRestoreNavigationTransparency = true) override;
  void hideDialog() override;
  [[nodiscard]] int dialogTextIndex() const override { return currentTextIndex_; }
  [[nodiscard]] ClipPtr dialogCharacterClip() const override;
  [[nodiscard]] bool isDialogInProgress() const override { return isDialogInProgress_; }
  [[nodiscard]] bool wasDialogCompleted(const std::string& screenID,
                                        const std::string& name) const override;
  [[nodiscard]] bool wasCurrentDialogCompleted() const override;
  void removeDialog() override;
  void resetCompletedDialogs() override { dialogsCompleted_.clear(); }

  // ---- comments -------------------------------------------------------------------------------
  void showComment(const Value& commentNameOrID, bool isGlobal = false, Callback onFinish = nullptr,
                   int color = -1, double delay = 0, const Value& screenID = -1.0,
                   const std::string& postfix = "", bool autoStop = false) override;
  void setCommentsBlocked(bool blocked) override { commentsBlocked_ = blocked; }
  [[nodiscard]] bool commentsBlocked() const override { return commentsBlocked_; }
  void stopComment() override;
  void disposeComment() override;
  void hideComment() override;
  void showStockComment(int stockID, Callback onFinish = nullptr, double delay = 0) override;

  // ---- lookups --------------------------------------------------------------------------------
  std::string getComment(const Value& commentNameOrID, bool isGlobal = false,
                         const Value& screenID = -1.0, int textID = 0) override;
  XmlList getCommentXMLList(const std::string& commentName, const Value& screenID = -1.0) override;
  XmlList getDialogXMLList(const std::string& dialogName, const Value& screenID = -1.0) override;
  std::string getStockName(int stockID) override;
  std::string getCutsceneText(const Value& noteNameOrID, const Value& screenID = -1.0) override;
  XmlList getExtraTextsXMLList(const std::string& blockName) override;
  void loadDialogsXML(const std::string& locale = "", Callback onLoaded = nullptr) override;

  // ---- for tests and the scripted player ------------------------------------------------------
  [[nodiscard]] bool hasDocument() const { return xml_ != nullptr; }
  [[nodiscard]] const std::shared_ptr<CommentPanel>& commentPanel() const { return notePanel_; }
  [[nodiscard]] const std::shared_ptr<DialogPanel>& dialogPanel() const { return dialogPanel_; }
  [[nodiscard]] bool isCommentInProgress() const { return noteInProgress_; }
  /// The display time of the comment shown, in milliseconds.
  [[nodiscard]] int commentTime() const { return timeoutTime_; }

 private:
  // loading
  void startLoad();
  void binaryLoaded(const runtime::XmlDocumentPtr& doc);
  void binaryFailed();
  void textLoaded(const runtime::XmlDocumentPtr& doc);
  void textFailed();
  void loadCompleted();
  void releaseDocument();
  [[nodiscard]] runtime::LoadQueue* loads() const;
  // lookups
  [[nodiscard]] pugi::xml_node root() const;
  [[nodiscard]] pugi::xml_node screenNode(const Value& screenID) const;
  [[nodiscard]] std::string screenKey(const Value& screenID) const;
  // comments
  bool prepareBar(const std::string& text, int color, double delay, bool autoStop);
  void placeBar();
  void barSlidIn();
  void startHideTimer(int milliseconds);
  void commentHidden();
  void cancelTimers();
  // dialogs
  void showNextSentence();
  void dialogPress(runtime::MouseEvent& event);
  void removeDialogSteps();
  void finishDialog(bool removal);
  void setScreenBlocked(bool blocked);

  bool loadBinary_ = true;
  ContainerPtr container_;
  std::shared_ptr<DialogPanel> dialogPanel_;
  Callback onDialogFinish_;
  StepCallback onDialogStep_;
  std::shared_ptr<CommentPanel> notePanel_;
  Callback onCommentFinish_;
  IModel* model_;
  runtime::LoadQueue* loads_;
  runtime::XmlDocumentPtr xml_;
  std::optional<runtime::LoadQueue::LoadId> loaderXML_, loaderBinary_;
  std::optional<std::string> dialogsLocale_;
  Callback onLoadingCompleted_;
  bool commentAutoStop_ = false;
  runtime::Timer::Handle visibleTimeout_, delayTimeout_;
  int timeoutTime_ = 0;
  bool noteInProgress_ = false;
  bool commentHiding_ = false;
  bool commentsBlocked_ = false;
  int currentTextIndex_ = 0;
  std::vector<std::string> currentDialogSentenceList_;
  bool isDialogTweening_ = false;
  bool dialogAutoHide_ = true;
  bool restoreNavigationTransparency_ = true;
  std::vector<std::string> dialogsCompleted_;
  std::optional<std::string> currentDialogName_, currentDialogScreenID_;
  bool isDialogInProgress_ = false;
  bool pressListening_ = false;
  bool dialogEnding_ = false;
};

}  // namespace umbrakor::game
