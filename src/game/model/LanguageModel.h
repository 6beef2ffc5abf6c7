#pragma once
// The twelve languages of the game and the current one. Polish texts stand unqualified in the
// documents; every other language's texts carry that language's namespace.

#include <array>
#include <memory>
#include <string>

#include "game/vobjects/LanguageVO.h"

namespace umbrakor::game {

class LanguageModel {
 public:
  static constexpr const char* BR = "br";
  static constexpr const char* CZ = "cs";
  static constexpr const char* DE = "de";
  static constexpr const char* EN = "en";
  static constexpr const char* ES = "es";
  static constexpr const char* FR = "fr";
  static constexpr const char* HU = "hu";
  static constexpr const char* IT = "it";
  static constexpr const char* PL = "pl";
  static constexpr const char* PT = "pt";
  static constexpr const char* RU = "ru";
  static constexpr const char* TR = "tr";
  /// The base of the language namespaces; the packaged documents declare the same.
  static constexpr const char* NAMESPACE_BASE = "https://umbrakor.example.org/ns";
  static constexpr std::array<const char*, 12> CODES = {PL, EN, FR, IT, ES, DE,
                                                        RU, TR, BR, PT, CZ, HU};

  static inline const LanguageVO* LANGUAGE_PL = nullptr;
  static inline const LanguageVO* LANGUAGE_EN = nullptr;
  static inline const LanguageVO* LANGUAGE_FR = nullptr;
  static inline const LanguageVO* LANGUAGE_IT = nullptr;
  static inline const LanguageVO* LANGUAGE_ES = nullptr;
  static inline const LanguageVO* LANGUAGE_DE = nullptr;
  static inline const LanguageVO* LANGUAGE_RU = nullptr;
  static inline const LanguageVO* LANGUAGE_TR = nullptr;
  static inline const LanguageVO* LANGUAGE_BR = nullptr;
  static inline const LanguageVO* LANGUAGE_PT = nullptr;
  static inline const LanguageVO* LANGUAGE_CS = nullptr;
  static inline const LanguageVO* LANGUAGE_HU = nullptr;

  static XmlNamespace NS_PL() { return {"", ""}; }
  static XmlNamespace NS_EN() { return {"en", std::string(NAMESPACE_BASE) + "/locale/en"}; }

  static LanguageModel& getInstance();
  static void destroyForTests();

  /// The code itself when it is one of the twelve (compared exactly), else "en".
  static std::string getLocaleFor(const std::string& code);

  [[nodiscard]] const std::string& locale() const { return locale_; }
  /// A code outside the twelve is kept as the locale while the language stays as it was.
  void setLocale(const std::string& code);
  [[nodiscard]] const LanguageVO& language() const { return *language_; }
  void setLanguage(const LanguageVO& language);
  [[nodiscard]] const std::array<std::unique_ptr<LanguageVO>, 12>& languages() const {
    return languages_;
  }
  [[nodiscard]] const std::array<std::string, 12>& locales() const { return locales_; }

  LanguageModel();
  ~LanguageModel();
  LanguageModel(const LanguageModel&) = delete;
  LanguageModel& operator=(const LanguageModel&) = delete;

 private:
  std::array<std::unique_ptr<LanguageVO>, 12> languages_;
  std::array<std::string, 12> locales_;
  std::string locale_;
  const LanguageVO* language_ = nullptr;
};

}  // namespace umbrakor::game
