/*
 * Collects the player's languages from SDL and falls back to the environment, then to English, so
 * the list is never empty.
 */
#include "platform/Locales.h"

#include <SDL.h>

#include <cstdlib>

namespace umbrakor::platform {

std::string tagFromPosixLocale(const std::string& locale) {
  std::string name = locale.substr(0, locale.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return "";
  for (char& c : name) {
    if (c == '_') c = '-';
  }
  return name;
}

std::vector<std::string> preferredLanguages() {
  std::vector<std::string> tags;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // An entry with a null language ends the list, and one SDL_free releases the whole of it.
    for (const SDL_Locale* l = locales; l->language != nullptr; ++l) {
      std::string tag = l->language;
      if (l->country != nullptr) tag += std::string("-") + l->country;
      tags.push_back(tag);
    }
    SDL_free(locales);
  }
  if (tags.empty()) {
    // The first variable with a usable name wins. C and POSIX count as unset: LC_ALL=C with
    // LANG=pl_PL.UTF-8 gives pl-PL.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(var);  // NOLINT(concurrency-mt-unsafe): read at start-up
      const std::string tag = value != nullptr ? tagFromPosixLocale(value) : "";
      if (!tag.empty()) {
        tags.push_back(tag);
        break;
      }
    }
  }
  if (tags.empty()) tags.emplace_back("en");
  return tags;
}

}  // namespace umbrakor::platform
