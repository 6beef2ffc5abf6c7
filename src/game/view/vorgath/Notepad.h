#pragma once
// The notepad ("notatnik") panel: a full-screen page with one saved note at a time, newest
// first, and two arrows to page through the notes. It slides down over the screen when opened
// and up out of view when closed, holding only the picture it shows.

#include <memory>
#include <optional>
#include <string>

#include "game/interaction/IStateController.h"
#include "game/interfaces/IDisposable.h"
#include "runtime/display/Sprite.h"
#include "runtime/loading/LoadQueue.h"

namespace umbrakor::game {

class CoreTapButton;
class OverOutButton;

class Notepad : public runtime::Sprite, public IDisposable {
 public:
  static constexpr const char* BG_URL = "assets/notes/fnc8x35w7e";
  static constexpr const char* STATE_NULL = "";
  static constexpr const char* STATE_INIT = "init";
  static constexpr const char* STATE_SHOWING = "showing";
  static constexpr const char* STATE_NOTE = "note";
  static constexpr const char* STATE_HIDING = "hiding";
  static constexpr double TIME_SHOW = 0.25;
  static constexpr double TIME_HIDE = 0.25;
  static constexpr double TIME_FADE_IN = 0.25;
  static constexpr double TIME_FADE_OUT = 0.25;
  static constexpr float ARROW_MARGIN = 30;

  Notepad();
  Notepad(const Notepad&) = delete;
  Notepad& operator=(const Notepad&) = delete;
  Notepad(Notepad&&) = delete;
  Notepad& operator=(Notepad&&) = delete;
  ~Notepad() override;

  /// Opens the panel, or turns a closing one back; otherwise does nothing.
  void show();
  /// Slides up; off its parent and disposed once out of view.
  void hide();
  void dispose() override;

  [[nodiscard]] const std::string& state() const { return state_; }
  [[nodiscard]] int noteIndex() const { return noteIndex_; }
  [[nodiscard]] bool isLoading() const { return isLoading_; }
  [[nodiscard]] const runtime::DisplayObjectPtr& notePicture() const { return noteBitmap_; }
  [[nodiscard]] const std::shared_ptr<OverOutButton>& arrowLeft() const { return arrowLeft_; }
  [[nodiscard]] const std::shared_ptr<OverOutButton>& arrowRight() const { return arrowRight_; }

 private:
  void backgroundLoaded(const runtime::ImagePtr& image);
  void loadNote();
  void startNoteLoad();
  void noteLoaded(runtime::DisplayObjectPtr picture);
  void releaseNote();
  void addArrows();
  std::shared_ptr<OverOutButton> makeArrow(const char* symbol, const char* name, float x);
  void updateArrows();
  void arrowTapped(CoreTapButton& arrow);
  void slidIn();
  void centre(runtime::DisplayObject& picture) const;
  void cancelLoads();
  [[nodiscard]] runtime::LoadQueue* loads() const;
  [[nodiscard]] IStateController* states() const;
  void setScreenVisible(bool visible) const;

  std::optional<runtime::LoadQueue::LoadId> bgLoader_, noteLoader_;
  runtime::DisplayObjectPtr bgBitmap_;
  runtime::DisplayObjectPtr noteBitmap_;
  int noteIndex_ = 0;
  int notesCount_ = 0;
  std::shared_ptr<OverOutButton> arrowLeft_, arrowRight_;
  std::string state_ = STATE_NULL;
  NoteData noteData_;
  bool isLoading_ = false;
};

}  // namespace umbrakor::game
