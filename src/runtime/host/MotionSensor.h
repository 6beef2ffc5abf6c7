#pragma once
// The device's motion sensor: readings of the acceleration along three axes.
//
// A host offers one only where the device has such a sensor; the desktop and headless hosts
// offer none. A reading is passed to every listener whose owner still lives.

#include <functional>

#include "runtime/core/Lifetime.h"

namespace umbrakor::runtime {

struct MotionReading {
  double x = 0;          ///< in g, along the display's width
  double y = 0;          ///< in g, along the display's height
  double z = 0;          ///< in g, out of the display
  double timestamp = 0;  ///< seconds on the host's clock
};

class MotionSensor {
 public:
  using Listener = std::function<void(const MotionReading&)>;

  virtual ~MotionSensor() = default;
  /// False while the sensor cannot give readings (switched off, denied, broken).
  [[nodiscard]] virtual bool available() const = 0;
  /// Asks for a reading every `milliseconds`; the sensor may deliver less often.
  virtual void setUpdateInterval(double milliseconds) = 0;
  /// One listener per owner: a second call replaces the first. It lapses with its owner.
  virtual void setListener(const LifeToken& owner, Listener listener) = 0;
  virtual void removeListener(const LifeToken& owner) = 0;
};

}  // namespace umbrakor::runtime
