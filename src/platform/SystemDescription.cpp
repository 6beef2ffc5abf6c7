/*
 * Fills in the system details that need no window, from SDL, uname and build macros, using the
 * platform name when uname fails.
 */
#include "platform/SystemDescription.h"

#include <SDL.h>
#include <sys/utsname.h>

namespace umbrakor::platform {

runtime::SystemInfo describeSystem() {
  runtime::SystemInfo info;
  info.manufacturer = SDL_GetPlatform();
  utsname names{};
  info.os =
      uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : info.manufacturer;
#ifdef NDEBUG
  info.debugger = false;
#else
  info.debugger = true;
#endif
  info.version = UMBRAKOR_VERSION;
  return info;
}

}  // namespace umbrakor::platform
