#pragma once
// The application on Android: shows the preloader while the screens package loads, builds the
// list of screen classes from it, and lays the side covers over the vignette's bands on
// displays wider than 4:3.

#include <memory>
#include <string>

#include "game/UmbrakorMobile.h"
#include "game/interfaces/IModel.h"
#include "runtime/display/Bitmap.h"
#include "runtime/loading/SymbolData.h"

namespace umbrakor::game {

class UmbrakorAndroid : public UmbrakorMobile {
 public:
  static constexpr const char* PACKAGE = "all_demo";
  static constexpr const char* PRELOADER_MOVIE = "preloader.movie";
  static constexpr const char* PRELOADER_SYMBOL = "preloader";
  static constexpr int SLOTS = 201;

  explicit UmbrakorAndroid(Services services);

  /// The class list of the screens package: slot n holds screen n and its zooms.
  [[nodiscard]] static std::vector<ScreenClassEntry> buildScreensList(
      const runtime::MovieDataPtr& package);
  /// A maker of the screen class of that name; a symbol with no class of its own is a plain
  /// screen.
  [[nodiscard]] static ScreenFactory getClass(const runtime::MovieDataPtr& package,
                                              const std::string& name);
  [[nodiscard]] static ScreenClassEntry getClassObject(const runtime::MovieDataPtr& package,
                                                       const std::string& name, int zooms);

 protected:
  bool initGameModel() override;
  void configSize() override;
  void updateFPSEqualizer() override {}
  virtual void preloaderShowComplete() {}
  void loadClasses();

 private:
  void classesLoadedHandler(const runtime::MovieDataPtr& package);
  void hidePreloader();
  void winietaStateChangedHandler();

  std::shared_ptr<runtime::DisplayObject> _preloader;
  std::shared_ptr<runtime::Bitmap> _leftCover;
  std::shared_ptr<runtime::Bitmap> _rightCover;
  std::string _classURL;
};

}  // namespace umbrakor::game
