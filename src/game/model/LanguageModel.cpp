/*
 * Builds one record for each entry of CODES and publishes it through a static LANGUAGE_ pointer,
 * so those pointers are null until a model exists and null again once it is destroyed. The current
 * language can be picked by code or by record, and each setter brings the other value along when
 * it finds a match.
 */
#include "game/model/LanguageModel.h"

#include <algorithm>

#include "game/utils/SingletonError.h"

namespace umbrakor::game {

namespace {

std::unique_ptr<LanguageModel>& slot() {
  static std::unique_ptr<LanguageModel> instance;
  return instance;
}

// Kept apart from the slot so that a second model constructed directly is refused too.
bool& constructed() {
  static bool made = false;
  return made;
}

}  // namespace

LanguageModel::LanguageModel() {
  if (constructed()) throw SingletonError("LanguageModel");
  constructed() = true;
  // Must keep the order of CODES, because index i ties code, record and pointer together: i = 10
  // is "cs" and fills LANGUAGE_CS.
  const LanguageVO** records[] = {&LANGUAGE_PL, &LANGUAGE_EN, &LANGUAGE_FR, &LANGUAGE_IT,
                                  &LANGUAGE_ES, &LANGUAGE_DE, &LANGUAGE_RU, &LANGUAGE_TR,
                                  &LANGUAGE_BR, &LANGUAGE_PT, &LANGUAGE_CS, &LANGUAGE_HU};
  for (std::size_t i = 0; i < CODES.size(); ++i) {
    const std::string code = CODES[i];
    const XmlNamespace ns =
        code == PL ? NS_PL() : XmlNamespace{code, std::string(NAMESPACE_BASE) + "/locale/" + code};
    languages_[i] = std::make_unique<LanguageVO>(code, ns, static_cast<int>(i));
    locales_[i] = code;
    *records[i] = languages_[i].get();
  }
  // language_ is still null here, so setLanguage does not return early and also fills locale_.
  setLanguage(*LANGUAGE_EN);
}

LanguageModel::~LanguageModel() {
  for (const LanguageVO** record :
       {&LANGUAGE_PL, &LANGUAGE_EN, &LANGUAGE_FR, &LANGUAGE_IT, &LANGUAGE_ES, &LANGUAGE_DE,
        &LANGUAGE_RU, &LANGUAGE_TR, &LANGUAGE_BR, &LANGUAGE_PT, &LANGUAGE_CS, &LANGUAGE_HU}) {
    *record = nullptr;
  }
}

LanguageModel& LanguageModel::getInstance() {
  if (!slot()) slot() = std::make_unique<LanguageModel>();
  return *slot();
}

void LanguageModel::destroyForTests() {
  slot().reset();
  // The destructor leaves this flag set; without the reset the next getInstance would throw.
  constructed() = false;
}

std::string LanguageModel::getLocaleFor(const std::string& code) {
  const bool listed =
      std::any_of(CODES.begin(), CODES.end(), [&](const char* c) { return code == c; });
  return listed ? code : EN;
}

void LanguageModel::setLocale(const std::string& code) {
  if (code == locale_) return;
  locale_ = code;
  const auto it = std::find(locales_.begin(), locales_.end(), code);
  if (it != locales_.end())
    language_ = languages_[static_cast<std::size_t>(it - locales_.begin())].get();
}

void LanguageModel::setLanguage(const LanguageVO& language) {
  // Compares addresses, not contents; the pointer is kept, so the record must outlive its use
  // here.
  if (&language == language_) return;
  language_ = &language;
  locale_ = language.locale;
}

}  // namespace umbrakor::game
