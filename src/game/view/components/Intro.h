#pragma once
// The story sequence before the first visit to the cell: four pages, each entered and left
// through a black fade — a story text, a movie with a second text, a movie with the hermit's
// warning, and the castle whose seven layers pan slowly while three short texts follow each
// other. It tells its owner when the view is first black ("introReady") and when the last text
// has been tapped away ("introFinished"); both events go out on the intro itself.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/interfaces/DisplayTypes.h"
#include "game/interfaces/Geometry.h"
#include "game/interfaces/IDisposable.h"
#include "game/interfaces/IFrameUpdatable.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::runtime {
class Event;
class Shape;
}  // namespace umbrakor::runtime

namespace umbrakor::game {

class GameText;
class IModel;
class PerspectiveObject;

class Intro : public runtime::Sprite, public IDisposable, public IFrameUpdatable {
 public:
  /// The folder of the intro's movies under the external assets.
  static constexpr const char* ASSETS_URL = "00_intro/";
  static constexpr std::array<const char*, 3> LOADING_ORDER{"intro_00_hero", "intro_01_zeppelin",
                                                            "intro_02_zamek"};
  static constexpr std::array<const char*, 7> LAYER_NAMES{
      "plan_bg",         "plan_skaly_02", "plan_skaly_01", "plan_mgla",
      "zamek_czesc_tyl", "plan_zamek",    "plan_blur"};
  static constexpr std::array<double, 7> LAYER_FACTORS{0, 0.2, 0.4, 0.6, 0.8, 1, 1.2};
  static constexpr double FADE_TO_BLACK = 2;
  static constexpr double FADE_IN = 1;
  static constexpr double PAN_TIME = 15;
  static constexpr double TEXT_FADE = 1;
  static constexpr const char* SCREEN = "intro";
  static constexpr const char* CHARACTER = "pustelnik";

  explicit Intro(IModel* model);
  ~Intro() override;
  Intro(const Intro&) = delete;
  Intro& operator=(const Intro&) = delete;

  /// Starts the sequence; the intro must already be on the display.
  void init();
  void frameUpdate() override;
  void dispose() override;

  /// -1 while fading to black the first time, then 0 to 3.
  [[nodiscard]] int page() const { return page_; }
  /// Whether a tap would do something now.
  [[nodiscard]] bool waitsForTap() const { return static_cast<bool>(tapAction_); }
  [[nodiscard]] int castleText() const { return castleText_; }
  [[nodiscard]] double pan() const { return pan_; }
  [[nodiscard]] const ClipPtr& movie() const { return movie_; }

 private:
  void fadeToBlack();
  void nextPage();
  void pageShown();
  void unloadPage();
  void showPage();
  void fadeIn();
  void shownActions();
  void afterActions();
  void addStoryText(const std::string& name, double bottomMargin);
  void startCastle();
  void panTo();
  void showCastleText(int number);
  void changeCastleText();
  void finish();
  void onTap(runtime::Event& event);
  void onFrame(runtime::Event& event);
  void send(const char* type);
  [[nodiscard]] std::function<void()> guarded(void (Intro::*step)());
  [[nodiscard]] ContainerPtr fadeParent() const;

  IModel* model_;
  int page_ = -1;
  bool disposed_ = false;
  bool started_ = false;
  Rect visible_;
  std::shared_ptr<runtime::Shape> cover_;
  ClipPtr movie_;
  std::shared_ptr<runtime::LifetimeOwner> loader_;
  DisplayObjectPtr storyText_;
  std::function<void()> tapAction_;
  std::shared_ptr<GameText> renderer_;
  ClipPtr castle_;
  ContainerPtr textHolder_;
  int castleText_ = 0;
  std::vector<std::shared_ptr<PerspectiveObject>> layers_;
  double pan_ = 0;
  runtime::TweenPtr panTween_;
  bool ticking_ = false;
  runtime::DisplayObjectContainer* tapSource_ = nullptr;
};

}  // namespace umbrakor::game
