#pragma once
// Where the runtime sends what goes wrong: uncaught exceptions of callbacks, and warnings about
// faulty requests (a missing frame label, an unknown hook) that change nothing.
//
// Every caller-out runs a callback through `guarded`, so an exception ends only that callback.
// The handlers belong to the current RuntimeScope; without one they write to standard error.

#include <exception>
#include <functional>
#include <string>

namespace umbrakor::runtime {

using UncaughtErrorHandler = std::function<void(std::exception_ptr)>;
using WarningHandler = std::function<void(const std::string&)>;

void setUncaughtErrorHandler(UncaughtErrorHandler handler);
void setWarningHandler(WarningHandler handler);
void reportUncaught(std::exception_ptr error);
void reportWarning(const std::string& message);

/// Runs `f`, handing any exception to the uncaught-error handler.
template <class F>
void guarded(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (...) {
    reportUncaught(std::current_exception());
  }
}

}  // namespace umbrakor::runtime
