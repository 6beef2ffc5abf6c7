#pragma once
// One screen or close-up of the screens description, as the rest of the game sees it.

#include <memory>
#include <string>

namespace umbrakor::game {

class DoorVO;

class IScreenVO {
 public:
  virtual ~IScreenVO() = default;
  virtual void setId(int id) = 0;
  /// A zoom's id is its number within its screen, from 1.
  [[nodiscard]] virtual int id() const = 0;
  /// -1 for a screen, the screen's id for a zoom.
  [[nodiscard]] virtual int masterScreenID() const = 0;
  [[nodiscard]] virtual std::string type() const = 0;
  [[nodiscard]] virtual std::string name() const = 0;
  virtual void setState(const std::string& state) = 0;
  [[nodiscard]] virtual std::string state() const = 0;
  virtual void setPrevState(const std::string& state) = 0;
  [[nodiscard]] virtual std::string prevState() const = 0;
  [[nodiscard]] virtual bool useAccelerometer() const = 0;
  /// The door with exactly that id, null when none.
  [[nodiscard]] virtual std::shared_ptr<DoorVO> getDoor(const std::string& doorID) const = 0;
};

}  // namespace umbrakor::game
