#pragma once
// Asset path prefixes and the outside links of the game.

#include <string>

namespace umbrakor::game {

class ExternalLinks {
 public:
  static constexpr const char* CONFIG_URL = "assets/config/";
  static inline std::string EXTERNAL_URL_PREFIX = "assets/";
  static inline std::string SOUNDS_URL_PREFIX = "assets/";
  static inline std::string SO_URI;

  static std::string EXTERNAL_URL() { return EXTERNAL_URL_PREFIX + "external/"; }
  static std::string SOUNDS_URL() { return SOUNDS_URL_PREFIX + "sound/"; }

  // The maker's pages; placeholders under a reserved domain until the game has real ones.
  static constexpr const char* FACEBOOK_URL = "https://social.example.com/umbrakor";
  static constexpr const char* TWITTER_URL = "https://short.example.com/umbrakor";
  static constexpr const char* INDIEGOGO_URL = "https://fund.example.com/umbrakor";
  static constexpr const char* STEAM_URL = "https://store.example.com/app/umbrakor";
  static constexpr const char* GAME_URL = "https://umbrakor.example.org/";
  static constexpr const char* MAC_STORE_URL = "https://desktop-store.example.com/umbrakor";
  static constexpr const char* APPSTORE_QUILLOX = "https://apps.example.com/developer/umbrakor";
  static constexpr const char* APPSTORE_ONDREL = "https://apps.example.com/app/umbrakor-tales";
};

}  // namespace umbrakor::game
