#pragma once
// A full-screen chooser of screens: a picture with a grid of thumbnails slides down over the
// game, a marker ("lapa", the paw) shows the current screen, and a press on a cell asks the shell
// to build that screen. Nothing opens it in this edition; the shell drives it when asked.

#include <memory>
#include <optional>

#include "game/interfaces/Geometry.h"
#include "runtime/display/Sprite.h"
#include "runtime/loading/LoadQueue.h"

namespace umbrakor::runtime {
class Bitmap;
class Event;
class EventDispatcher;
class Shape;
}  // namespace umbrakor::runtime

namespace umbrakor::game {

class CoreButton;
class IModel;

class ScreenIndex : public runtime::Sprite {
 public:
  /// The index picture, counted from the assets folder.
  static constexpr const char* URL_UNBLOCKED = "t5z0x1cc";
  static constexpr int POINTS_X[] = {0, 102, 204, 306, 408, 510, 612, 714, 816, 918, 1024};
  static constexpr int POINTS_Y[] = {-17, 68, 153, 238, 323, 408, 493, 578, 663};
  static constexpr Rect BONUS_RECT{22, 668, 190, 100};
  static constexpr double SLIDE_TIME = 0.5;

  /// `marker` and `closeButton` are the drawn marker and close button; either may be null.
  ScreenIndex(std::shared_ptr<runtime::DisplayObject> marker,
              std::shared_ptr<CoreButton> closeButton);

  void init(IModel* model, runtime::EventDispatcher* dispatcher);
  void show();
  void hide();
  void dispose() override;

  [[nodiscard]] int newIndexID() const { return touchID_; }
  /// The cell of a screen index, empty above the largest selectable one.
  [[nodiscard]] static Rect getThumbRectByID(int index, int maxIndex);
  /// The screen index under a point of the index, or none.
  [[nodiscard]] static std::optional<int> indexAt(Point at, int maxIndex);
  [[nodiscard]] bool blocked() const { return blockButtons_; }
  [[nodiscard]] const std::shared_ptr<runtime::DisplayObject>& marker() const { return lapa_; }
  [[nodiscard]] bool pictureShown() const { return picture_ != nullptr; }

 private:
  void pictureLoaded(const runtime::ImagePtr& image);
  void pictureFailed();
  void slideIn();
  void placeMarker();
  void onPress(runtime::Event& event);
  void select(int index);
  void closeIndex();
  void send(const char* type);
  [[nodiscard]] static int maxIndex();

  IModel* model_ = nullptr;
  runtime::EventDispatcher* dispatcher_ = nullptr;
  std::shared_ptr<runtime::DisplayObject> lapa_;
  std::shared_ptr<CoreButton> closeButton_;
  std::shared_ptr<runtime::Shape> drawing_;
  std::shared_ptr<runtime::Bitmap> picture_;
  std::shared_ptr<runtime::LifetimeOwner> loader_;
  int touchID_ = 0;
  bool showTouchPoint_ = false;
  bool blockButtons_ = false;
  bool listening_ = false;
};

}  // namespace umbrakor::game
