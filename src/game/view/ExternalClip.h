#pragma once
// A placeholder that shows an external asset: one the screen's asset queue already loaded
// (a placeholder drawn into a screen as "exNN_NAME" shows the asset NAME), or a file of the
// external assets folder that it loads itself, trying the movie and then a ".jpg" picture.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/interaction/IClip.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class ExternalClip : public runtime::MovieClip, public IClip {
 public:
  /// A placeholder made by code. A preloaded one registers with the clip registry on the next
  /// frame, so the screen's change disposes it.
  explicit ExternalClip(const std::string& name = "", bool isPreloaded = true,
                        std::string extension = "movie", bool useFullName = false);
  /// A placeholder drawn into a screen: always preloaded.
  explicit ExternalClip(const runtime::ClipInit& init);
  ~ExternalClip() override;

  [[nodiscard]] std::string name() const override { return DisplayObject::name(); }
  [[nodiscard]] const std::shared_ptr<runtime::DisplayObject>& content() const { return _child; }
  [[nodiscard]] std::shared_ptr<runtime::MovieClip> clip() const;
  /// Calls `handler` with each frame label the content reaches, stopping it at `stopLabels`.
  void watchFrameLabels(std::function<void(const std::string&)> handler,
                        std::vector<std::string> stopLabels = {});
  void dispose() override;

  /// The path a self-loading placeholder of that name tries first, from the assets folder.
  [[nodiscard]] static std::string pathFor(const std::string& name, const std::string& extension,
                                           bool useFullName);

  std::function<void()> onLoadError;
  std::function<void()> onLoaded;

 private:
  void setUp(bool isPreloaded, bool useFullName);
  void takePreloaded();
  void load();
  void onLoadComplete(std::shared_ptr<runtime::DisplayObject> content);
  void onError(const std::string& reason);
  void onContentFrame(runtime::Event& event);
  void removeLoader();

  std::shared_ptr<runtime::DisplayObject> _child;
  std::shared_ptr<runtime::LifetimeOwner> _loader;
  std::string _extension;
  std::string _url;
  bool _useFrameLabels = false;
  std::function<void(const std::string&)> _onFrameLabel;
  std::vector<std::string> _stopOnLabels;
  std::string _lastLabel;
};

}  // namespace umbrakor::game
