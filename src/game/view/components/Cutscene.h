#pragma once
// The overlay that covers every change of screen: a picture, a story text or nothing over a
// backdrop that fills the visible area. It tells the shell, by events on itself, when it is
// ready ("csReady": black, or for a story the player has pressed) and when it is gone
// ("csHidden"). One cutscene serves every change.

#include <memory>
#include <string>

#include "game/interfaces/IDisposable.h"
#include "game/view/components/CutsceneText.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace umbrakor::game {

class Cutscene : public runtime::Sprite, public IDisposable {
 public:
  static constexpr const char* CONTENT_IMAGE = "img";
  static constexpr const char* CONTENT_TEXT = "txt";
  static constexpr const char* CONTENT_NULL = "";

  explicit Cutscene(runtime::EventDispatcher* dispatcher = nullptr);

  /// Starts the cutscene of that kind; -1 as fade-in time means half a second.
  void init(const std::string& kind = CONTENT_IMAGE, double fadeInTime = -1,
            double visibleTime = -1, const std::string& text = "");
  void tweenIn();
  void tweenOut();
  void hide();
  void dispose() override;

  [[nodiscard]] const std::shared_ptr<CutsceneText>& textClip() const { return _textClip; }
  [[nodiscard]] const std::shared_ptr<runtime::Bitmap>& picture() const { return _picture; }

 private:
  void loadPicture(const std::string& name);
  void pictureLoaded(const runtime::ImagePtr& image);
  void backdropComplete();
  void onPress(runtime::Event& event);
  void backdropGone();
  void send(const char* type);

  runtime::EventDispatcher* _dispatcher;
  std::shared_ptr<runtime::Bitmap> _picture;
  /// Lapses the picture load of a cutscene that was disposed meanwhile.
  std::shared_ptr<runtime::LifetimeOwner> _loader;
  double _fadeInTime = 0.5;
  double _fadeOutTime = 0.25;
  std::string _text;
  bool _readyAtBlack = true;
  bool _listening = false;
  std::shared_ptr<CutsceneText> _textClip;
};

}  // namespace umbrakor::game
