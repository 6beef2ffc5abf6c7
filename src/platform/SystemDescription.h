#pragma once
// The parts of the system information that both hosts report alike.

#include "runtime/host/Host.h"

namespace umbrakor::platform {

/// Manufacturer, operating system, build kind and version; the caller adds languages, screen
/// and touch.
[[nodiscard]] runtime::SystemInfo describeSystem();

}  // namespace umbrakor::platform
