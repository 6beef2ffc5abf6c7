#pragma once
// The player's preferred languages as BCP 47 tags ("pl-PL", "en"), most preferred first.

#include <string>
#include <vector>

namespace umbrakor::platform {

/// From the system (SDL), else from LC_ALL, LC_MESSAGES and LANG; "en" when nothing says.
[[nodiscard]] std::vector<std::string> preferredLanguages();

/// A POSIX locale name ("pt_BR.UTF-8@euro") as a tag ("pt-BR"); empty for "C" and "POSIX".
[[nodiscard]] std::string tagFromPosixLocale(const std::string& locale);

}  // namespace umbrakor::platform
