/*
 * Reads one group element into parameters, sound nodes and language folders, and builds separate
 * parameters for each request.
 */
#include "game/control/sound/SoundGroup.h"

#include "game/model/LanguageModel.h"
#include "runtime/xml/XmlNamespaces.h"

namespace umbrakor::game {

void SoundGroup::config(const pugi::xml_node& xml) {
  copy_.reset();
  // The nodes in sounds_ are handles into this copy, so they stay valid after the caller's
  // document is gone.
  const auto own = copy_.append_copy(xml);
  name = own.attribute("name").as_string();
  parameters.config(own);
  sounds_.clear();
  for (const auto sound : own.children("sound")) sounds_.push_back(sound);
  urls.clear();
  for (const auto& language : LanguageModel::getInstance().languages()) {
    // The copy lost the declarations of the document root; read them from the original.
    urls.emplace_back(runtime::xml::attribute(xml, "url", language->nameSpace.uri).value());
  }
}

std::shared_ptr<SoundParamsVO> SoundGroup::getSoundParams(const std::string& soundName) const {
  for (const auto& sound : sounds_) {
    if (soundName != sound.attribute("name").as_string()) continue;
    auto params = std::make_shared<SoundParamsVO>();
    params->config(sound, &parameters);
    // A default of 0.5 in a group now at 0.4 starts at 0.2.
    params->volume = params->defaultVolume() * parameters.volume;
    return params;
  }
  return nullptr;
}

}  // namespace umbrakor::game
