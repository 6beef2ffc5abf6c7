#pragma once
// The base of every screen and zoom: the screen controller builds one per visit, gives it the
// model, its record and the screen layer, and drives it through start, started, freeze, restore
// and dispose. It lays the painted background parts of the screen's plans clip ("plany": plans)
// at the back of the screen's clips of the same names, runs a one-time start action once the
// screen is in view, and saves the screen's note on the first visit.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/interfaces/IDisposable.h"
#include "game/interfaces/IFreezable.h"
#include "game/interfaces/IModel.h"
#include "game/vobjects/DoorVO.h"
#include "game/vobjects/ScreenVO.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class ScreenCore : public runtime::MovieClip, public IDisposable, public IFreezable {
 public:
  ScreenCore() = default;
  explicit ScreenCore(const runtime::ClipInit& init) : MovieClip(init) {}

  void setModel(IModel* model) { _model = model; }
  void setScreenVO(std::shared_ptr<ScreenVO> vo) { _screenVO = std::move(vo); }
  void setScreenParent(std::shared_ptr<runtime::DisplayObjectContainer> parent) {
    _screenParent = std::move(parent);
  }
  virtual void init() {}
  void start() override;
  void freeze() override {}
  void restore() override {}
  /// The screen is in view and the change has faded out.
  virtual void screenStarted();
  void dispose() override;
  [[nodiscard]] bool hasPlansClip() const { return _plany != nullptr; }

  /// The door by which the player left the previous screen; may be null.
  std::shared_ptr<DoorVO> doorIn;

  /// The name of the plans asset of a record: "z00_plany" for a screen, "z03_plany" for zoom 3.
  [[nodiscard]] static std::string plansAssetName(const ScreenVO* vo);

 protected:
  void ustawPlany();
  /// Tells listeners on this screen that the subclass finished its own set-up.
  void inited();
  /// The screen layer; this screen itself until the controller sets it.
  [[nodiscard]] runtime::DisplayObjectContainer* screenParent();

  IModel* _model = nullptr;
  std::shared_ptr<ScreenVO> _screenVO;
  std::shared_ptr<runtime::DisplayObjectContainer> _screenParent;
  std::function<void()> _onStart;
  std::function<void()> _elementyUstawioneHandler;
  std::shared_ptr<runtime::DisplayObjectContainer> _plany;

 private:
  void saveNoteIfNew();

  /// The named parts of the plans clip, wherever they lie now.
  std::vector<std::shared_ptr<runtime::DisplayObjectContainer>> _plansParts;
};

}  // namespace umbrakor::game
