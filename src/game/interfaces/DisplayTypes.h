#pragma once
// The runtime's display and sound types as the game's interfaces name them.

#include <functional>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "runtime/audio/Sound.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

using DisplayObjectPtr = std::shared_ptr<runtime::DisplayObject>;
using ContainerPtr = std::shared_ptr<runtime::DisplayObjectContainer>;
using ClipPtr = std::shared_ptr<runtime::MovieClip>;
using SoundPtr = runtime::SoundPtr;
using Callback = std::function<void()>;
/// An ordered list of XML nodes that stay owned by their document.
using XmlList = std::vector<pugi::xml_node>;

}  // namespace umbrakor::game
