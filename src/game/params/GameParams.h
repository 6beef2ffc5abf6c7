#pragma once
// Settings that any part of the game reads without holding the model: the access points, the
// fonts per language, the fade times of cutscenes and the scale flags.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/interfaces/IDeviceParams.h"
#include "game/vobjects/DemoParamsVO.h"

namespace umbrakor::runtime {
class DisplayObject;
class DisplayObjectContainer;
class LoadQueue;
class Stage;
}  // namespace umbrakor::runtime

namespace umbrakor::game {

class IModel;

class GameParams {
 public:
  static constexpr int FONT_TYPE_COMMENT = 0;
  static constexpr int FONT_TYPE_BOOK = 1;
  static constexpr int SCALE_NORMAL = 0;
  static constexpr int SCALE_FULL = 1;
  static constexpr int FONT_SIZE_BOOK = 21;
  static constexpr int FONT_SIZE_CUTSCENE = 24;
  static constexpr int FONT_SIZE_COMMENT = 24;
  static constexpr int FONT_SIZE_DIALOG = 24;
  static constexpr double TIME_BLACKOUT_TEXT_IN = 2;
  static constexpr double TIME_BLACKOUT_TEXT_OUT = 1;
  static constexpr double TIME_CUTSCENE_TEXT_IN = 1;
  static constexpr double TIME_CUTSCENE_TEXT_OUT = 1;
  static constexpr double TIME_CUTSCENE_IN = 0.5;
  static constexpr double TIME_CUTSCENE_OUT = 0.25;

  /// Makes a library clip (the cutscene text, the game text).
  using ClipFactory = std::function<std::shared_ptr<runtime::DisplayObject>()>;

  static inline IModel* model = nullptr;
  static inline runtime::LoadQueue* context = nullptr;
  static inline runtime::Stage* stage = nullptr;
  static inline std::shared_ptr<IDeviceParams> deviceParams;
  static inline bool showFullScreenButton = true;
  static inline bool showCloseButton = true;
  static inline int bookFontLeading = -30;
  static inline std::optional<DemoParamsVO> demoParams;
  static inline bool isScalable = false;
  static inline int scaleMode = 0;
  static inline ClipFactory cutsceneTextClass;
  static inline ClipFactory textClipClass;

  /// Records a font face for the given locales; the earlier registration wins a lookup. The
  /// shell registers the face's file with the text renderer under the same name.
  static void addFont(const std::string& fontName, int type,
                      const std::vector<std::string>& locales);
  /// The font of that type for that locale; nothing when none is registered.
  static std::optional<std::string> getFontName(int type, const std::string& locale);
  static std::optional<std::string> mainFontName();
  static std::optional<std::string> bookFontName();
  /// The container in whose coordinates screens read the pointer: the screen parent while the
  /// model has one, else the display root of `reference`.
  static runtime::DisplayObjectContainer* mouseReference(
      const runtime::DisplayObject* reference = nullptr);
  static void resetForTests();
};

}  // namespace umbrakor::game
