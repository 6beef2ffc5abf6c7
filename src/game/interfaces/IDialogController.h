#pragma once
// The dialogs and comments controller: sentences of characters and comments in the bar.

#include <functional>
#include <string>

#include "game/interfaces/DisplayTypes.h"
#include "game/interfaces/Value.h"

namespace umbrakor::game {

/// A dialog by name, or given as its list of sentences.
using DialogRef = std::variant<std::string, XmlList>;
/// Called for every sentence of a dialog with its index.
using StepCallback = std::function<void(int index)>;

class IDialogController {
 public:
  virtual ~IDialogController() = default;
  /// `screenID` is a screen index (-1: the current screen) or a screen id given as text.
  virtual void showDialog(const DialogRef& dialog, Callback onFinish = nullptr,
                          StepCallback onStep = nullptr, const std::string& characterName = "",
                          const Value& screenID = -1.0, bool autoHide = true,
                          bool autoRestoreNavigationTransparency = true) = 0;
  virtual void hideDialog() = 0;
  [[nodiscard]] virtual int dialogTextIndex() const = 0;
  [[nodiscard]] virtual ClipPtr dialogCharacterClip() const = 0;
  [[nodiscard]] virtual bool isDialogInProgress() const = 0;
  [[nodiscard]] virtual bool wasDialogCompleted(const std::string& screenID,
                                                const std::string& name) const = 0;
  [[nodiscard]] virtual bool wasCurrentDialogCompleted() const = 0;
  virtual void removeDialog() = 0;
  virtual void resetCompletedDialogs() = 0;
  virtual void showComment(const Value& commentNameOrID, bool isGlobal = false,
                           Callback onFinish = nullptr, int color = -1, double delay = 0,
                           const Value& screenID = -1.0, const std::string& postfix = "",
                           bool autoStop = false) = 0;
  virtual void setCommentsBlocked(bool blocked) = 0;
  [[nodiscard]] virtual bool commentsBlocked() const = 0;
  virtual std::string getComment(const Value& commentNameOrID, bool isGlobal = false,
                                 const Value& screenID = -1.0, int textID = 0) = 0;
  virtual XmlList getCommentXMLList(const std::string& commentName,
                                    const Value& screenID = -1.0) = 0;
  virtual XmlList getDialogXMLList(const std::string& dialogName, const Value& screenID = -1.0) = 0;
  virtual void stopComment() = 0;
  virtual void disposeComment() = 0;
  virtual void hideComment() = 0;
  virtual void showStockComment(int stockID, Callback onFinish = nullptr, double delay = 0) = 0;
  virtual std::string getStockName(int stockID) = 0;
  virtual void loadDialogsXML(const std::string& locale = "", Callback onLoaded = nullptr) = 0;
  virtual std::string getCutsceneText(const Value& noteNameOrID, const Value& screenID = -1.0) = 0;
  virtual XmlList getExtraTextsXMLList(const std::string& blockName) = 0;
};

}  // namespace umbrakor::game
