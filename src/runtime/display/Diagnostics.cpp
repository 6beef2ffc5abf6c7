/*
 * Passes errors and warnings to the current scope's handlers, or to standard error when there is
 * no scope or handler. Each handler is copied before its call, since it may install a successor
 * while running. A throwing warning handler ends up in reportUncaught, which swallows what its own
 * handler throws, so reporting cannot loop.
 */
#include "runtime/display/Diagnostics.h"

#include <cstdio>

#include "runtime/display/ScopeState.h"

namespace umbrakor::runtime {

void setUncaughtErrorHandler(UncaughtErrorHandler handler) {
  if (auto* s = scopeState()) s->uncaught = std::move(handler);
}

void setWarningHandler(WarningHandler handler) {
  if (auto* s = scopeState()) s->warning = std::move(handler);
}

void reportUncaught(std::exception_ptr error) {
  auto* s = scopeState();
  if (s != nullptr && s->uncaught) {
    // The handler itself may throw (a test failing on purpose); that must not escape a caller-out.
    auto handler = s->uncaught;
    try {
      handler(error);
    } catch (...) {
      std::fputs("umbrakor: the uncaught-error handler threw\n", stderr);
    }
    return;
  }
  try {
    // Rethrowing gives access to the message; the pointer must not be null.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "umbrakor: uncaught error: %s\n", e.what());
  } catch (...) {
    std::fputs("umbrakor: uncaught error of unknown type\n", stderr);
  }
}

void reportWarning(const std::string& message) {
  auto* s = scopeState();
  if (s != nullptr && s->warning) {
    auto handler = s->warning;
    guarded([&] { handler(message); });
    return;
  }
  std::fprintf(stderr, "umbrakor: %s\n", message.c_str());
}

}  // namespace umbrakor::runtime
