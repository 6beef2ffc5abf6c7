#pragma once
// The options panel: twelve language buttons (each named by its locale code and captioned in its
// own language), the music and sound volume sliders, the scale switch and the reset button.
// Every change takes effect at once and goes into the save's settings.

#include <array>
#include <memory>
#include <string>

#include "game/interaction/ClipBox.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/buttons/OverOutButton.h"
#include "game/view/screens/options/Slider.h"

namespace umbrakor::game {

class OptionsClip : public ClipBox {
 public:
  /// The width of one tick step of the volume sliders.
  static constexpr double SOUND_STEP = 0.05;
  static constexpr double BLACKOUT_TIME = 0.5;
  /// The locale codes, which are also the language buttons' instance names.
  static constexpr std::array<const char*, 12> LOCALES = {"en", "de", "fr", "it", "pl", "cs",
                                                          "ru", "es", "br", "pt", "tr", "hu"};

  OptionsClip();
  explicit OptionsClip(const runtime::ClipInit& init);

  void dispose() override;

  /// Shows the locale's button as chosen and the captions in that language ("": the current).
  void showLanguage(const std::string& locale = "");
  /// A volume written the way the settings keep it: two significant digits ("1.0", "0.50").
  [[nodiscard]] static std::string volumeText(double volume);
  /// Whether a move from `last` to `now` crosses a tick step.
  [[nodiscard]] static bool crossesStep(double last, double now);

  [[nodiscard]] const std::shared_ptr<OverOutButton>& selected() const { return selected_; }
  [[nodiscard]] double lastSoundPosition() const { return lastSoundPosition_; }

 protected:
  void onAddedToStage() override;

 private:
  void construct();
  void languageTapped(CoreTapButton& button);
  void musicChanged();
  void soundChanged();
  void tick(double position);
  void switchReleased();
  void resetTapped(CoreTapButton& button);
  void layoutWithoutSwitch();
  static void wireVolume(const std::shared_ptr<Slider>& slider, double position,
                         Slider::Callback onChange);
  [[nodiscard]] std::shared_ptr<OverOutButton> languageButton(const std::string& locale) const;

  std::shared_ptr<runtime::MovieClip> texts_;
  std::shared_ptr<runtime::MovieClip> textFullscreen_;
  std::shared_ptr<Slider> sliderMusic_;
  std::shared_ptr<Slider> sliderSound_;
  std::shared_ptr<Slider> fullscreenSwitcher_;
  std::shared_ptr<CoreTapButton> reset_;
  double lastSoundPosition_ = -1;
  std::shared_ptr<OverOutButton> selected_;
  bool laidOut_ = false;
};

}  // namespace umbrakor::game
