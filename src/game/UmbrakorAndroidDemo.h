#pragma once
// This edition: the Android demo, whose end screen links to the store page of the full game.
// It starts loading the screens package once the preloader is fully shown.

#include "game/UmbrakorAndroid.h"

namespace umbrakor::game {

class UmbrakorAndroidDemo : public UmbrakorAndroid {
 public:
  explicit UmbrakorAndroidDemo(Services services);

 protected:
  void preloaderShowComplete() override;
};

}  // namespace umbrakor::game
